#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "base/per_run.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/http.h"

namespace olvane {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr int MAX_ROUNDS_PER_POLL = 4;
constexpr const char* PROTOCOLS = "http,https";
// Of all the header lines of one answer, redirections apart.
constexpr std::size_t MAX_HEADER_BYTES = 256 * 1024;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
  return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string EncodeForm(const HttpFields& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + "=" + PercentEncode(value);
  }
  return body;
}

bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// Scheme, host and port as the library reads them, which is where it would connect; empty for what it cannot read.
std::string OriginOf(const std::string& url) {
  CURLU* const parsed = curl_url();
  std::string origin;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char *scheme = nullptr, *host = nullptr, *port = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = ToLower(fmt::format("{}://{}:{}", scheme, host, port));
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(parsed);
  return origin;
}

bool IsRedirection(int status) { return status >= 300 && status <= 399; }

// The check of a body that has all arrived, shared with the thread that asks it.
struct BodyCheck {
  std::function<std::string(std::string_view)> check;
  std::string body;
  std::string error;
  std::atomic<bool> isDone = false;
  // Once its transfer has been dropped, nobody waits for it.
  std::atomic<bool> isDropped = false;
};

// Bodies are checked in the order they came on a few threads, of every client and every run, that end once none
// waits: a check may decode a large picture, which takes a second of a core for the first start's files, while the
// frames keep a core of a phone's four.
class BodyChecks {
 public:
  static constexpr int THREADS = 3;

  static void Add(std::shared_ptr<BodyCheck> check) {
    static State& state = *new State;
    const std::scoped_lock lock(state.mutex);
    state.waiting.push_back(std::move(check));
    if (state.working == THREADS) return;
    ++state.working;
    std::thread([] { Work(state); }).detach();
  }

 private:
  struct State {
    std::mutex mutex;
    std::deque<std::shared_ptr<BodyCheck>> waiting;
    int working = 0;
  };

  static void Work(State& state) {
    for (;;) {
      std::shared_ptr<BodyCheck> check;
      {
        const std::scoped_lock lock(state.mutex);
        if (state.waiting.empty()) {
          --state.working;
          return;
        }
        check = std::move(state.waiting.front());
        state.waiting.pop_front();
      }
      if (!check->isDropped) {
        try {
          check->error = check->check(check->body);
        } catch (const std::exception& error) {
          check->error = error.what();
        }
      }
      check->isDone = true;
    }
  }
};

// The library's side of one transfer.
class Job {
 public:
  Job(CURLM* multi, HttpRequest request, std::weak_ptr<HttpTransfer> transfer, double now)
      : multi(multi),
        downloadTo(std::move(request.downloadTo)),
        limits(HttpClient::Limits(request.kind)),
        allowance(std::move(request.allowance)),
        url(request.url),
        followsAnyOrigin(request.followsAnyOrigin),
        check(std::move(request.check)),
        isHttps(request.url.starts_with("https:")),
        transfer(std::move(transfer)),
        startedAt(now),
        progressedAt(now) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects are followed here, each checked as the first request was.
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_NOSIGNAL, 1L);
    // A body is never asked for packed, nor unpacked here: the transfers advance on the frames' thread, and a few
    // kilobytes that inflate to a picture's limit each took a frame of a third of a second.
    Set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    headers = curl_slist_append(headers, "Expect:");  // A long form need not wait for "100 Continue".
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Job::OnHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Job::OnBody>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PRIVATE, this);
    curl_multi_add_handle(multi, easy);
  }

  ~Job() {
    if (checking) checking->isDropped = true;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  bool IsRunning() const { return !transfer.expired(); }

  // A transfer past its deadline, or one that has long brought nothing, is given up; one whose body is being checked
  // has brought all it had to.
  void Check(double now) {
    if (checking) return;
    if (std::exchange(seenBytes, arrivedBytes) != arrivedBytes) progressedAt = now;
    if (now - startedAt > limits.deadlineSeconds) {
      Fail(fmt::format("No whole answer within {} s", limits.deadlineSeconds));
    } else if (now - progressedAt > limits.stallSeconds) {
      Fail(fmt::format("Nothing arrived for {} s", limits.stallSeconds));
    }
  }

  void Finish(CURLcode result) {
    if (const auto answer = transfer.lock(); answer && result == CURLE_OK && answer->error.empty()) {
      const char* target = nullptr;
      curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
      if (IsRedirection(answer->status) && target) return Follow(*answer, target);
    }
    const auto answer = transfer.lock();
    if (!answer) return;
    if (!answer->error.empty()) return End(*answer);
    if (result != CURLE_OK) {
      answer->error = curl_easy_strerror(result);
    } else if (answer->status < 200 || answer->status > 299) {
      answer->error = answer->statusLine;
    } else if (!downloadTo.empty()) {
      try {
        File().Commit();
      } catch (const std::exception& error) {
        answer->error = error.what();
      }
    } else if (check) {
      checking = std::make_shared<BodyCheck>();
      checking->check = std::move(check);
      checking->body = std::move(answer->body);
      BodyChecks::Add(checking);
      return;
    }
    End(*answer);
  }

  // The transfer is done once its body's check has answered.
  void TakeChecked() {
    if (!checking || !checking->isDone) return;
    const std::shared_ptr<BodyCheck> checked = std::exchange(checking, nullptr);
    const auto answer = transfer.lock();
    if (!answer) return;
    if (checked->error.empty()) {
      answer->body = std::move(checked->body);
    } else {
      answer->error = std::move(checked->error);
    }
    End(*answer);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy, option, value);
  }

  // No exception may cross the library; returning 0 makes it give the transfer up.
  template <void (Job::*Handle)(HttpTransfer&, std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* user) {
    Job& job = *static_cast<Job*>(user);
    const auto answer = job.transfer.lock();
    if (!answer) return 0;
    try {
      (job.*Handle)(*answer, {bytes, count});
      return count;
    } catch (const std::exception& error) {
      answer->error = error.what();
      return 0;
    }
  }

  void OnHeader(HttpTransfer& answer, std::string_view line) {
    arrivedBytes += line.size();
    headerBytes += line.size();
    line = Trimmed(line);
    if (line.starts_with("HTTP/")) {
      headerBytes = line.size();
      answer.statusLine = line;
      answer.headers.clear();  // Those so far belonged to a redirection.
      const std::string_view code = line.substr(line.find(' ') + 1);
      std::from_chars(code.data(), code.data() + code.size(), answer.status);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      answer.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    if (headerBytes > MAX_HEADER_BYTES) throw std::length_error("The answer's headers go on too long");
  }

  // As it travels, which is what it takes in memory or on the disk.
  void OnBody(HttpTransfer& answer, std::string_view bytes) {
    arrivedBytes += bytes.size();
    // What leads elsewhere says nothing to keep.
    if (IsRedirection(answer.status) && answer.Header("Location")) return;
    if (answer.receivedBytes + bytes.size() > limits.maxBytes) {
      answer.body = {};
      throw std::length_error(fmt::format("The answer is larger than {} bytes", limits.maxBytes));
    }
    if (allowance && bytes.size() > allowance->bytes) {
      answer.body = {};
      allowance->isSpent = true;
      throw std::length_error("The answers together are larger than they may be");
    }
    if (allowance) allowance->bytes -= bytes.size();
    if (downloadTo.empty()) {
      answer.body += bytes;
    } else {
      File().Append(bytes);
    }
    answer.receivedBytes += bytes.size();
    curl_off_t total = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    if (total > 0) answer.progress = static_cast<float>(received) / static_cast<float>(total);
  }

  // The game's own requests carry its session, its signature and its forms: none goes to another origin, however it
  // is led there. A secure one stays secure.
  void Follow(HttpTransfer& answer, std::string target) {
    if (++redirects > MAX_REDIRECTS) return Fail(fmt::format("Led on more than {} times", MAX_REDIRECTS));
    const std::string scheme = ToLower(std::string_view(target).substr(0, target.find(':')));
    if (scheme != "https" && (isHttps || scheme != "http")) return Fail("Led to a scheme that is not followed");
    if (!followsAnyOrigin && OriginOf(target) != OriginOf(url)) return Fail("Led to another origin");
    curl_multi_remove_handle(multi, easy);
    // As browsers do: only 307 and 308 send a form again.
    if (answer.status != 307 && answer.status != 308) Set(CURLOPT_HTTPGET, 1L);
    url = std::move(target);
    Set(CURLOPT_URL, url.c_str());
    answer.redirectedTo = url;
    answer.status = 0;
    answer.statusLine.clear();
    answer.headers.clear();
    answer.body.clear();
    curl_multi_add_handle(multi, easy);
  }

  void End(HttpTransfer& answer) {
    transfer = {};
    answer.isDone = true;
    answer.progress = 1;
  }

  void Fail(std::string error) {
    const auto answer = std::exchange(transfer, {}).lock();
    if (!answer) return;
    answer->isDone = true;
    answer->progress = 1;
    answer->error = std::move(error);
    answer->body = {};
  }

  AtomicFile& File() { return file ? *file : file.emplace(downloadTo); }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::filesystem::path downloadTo;
  std::optional<AtomicFile> file;
  HttpLimits limits;
  std::shared_ptr<HttpAllowance> allowance;
  // Where the transfer stands now, redirects followed.
  std::string url;
  bool followsAnyOrigin;
  std::function<std::string(std::string_view)> check;
  std::shared_ptr<BodyCheck> checking;
  bool isHttps;
  long redirects = 0;
  std::weak_ptr<HttpTransfer> transfer;
  double startedAt;
  double progressedAt;
  // Header and body bytes alike, as they arrived and as `Check` saw them last.
  std::size_t arrivedBytes = 0;
  std::size_t seenBytes = 0;
  std::size_t headerBytes = 0;
};

class CurlClient final : public HttpClient {
 public:
  CurlClient() = default;
  CurlClient(const CurlClient&) = delete;
  CurlClient& operator=(const CurlClient&) = delete;

  ~CurlClient() override {
    jobs.clear();
    curl_multi_cleanup(multi);
  }

  std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
    auto transfer = std::make_shared<HttpTransfer>();
    jobs.emplace_back(multi, std::move(request), transfer, Now());
    return transfer;
  }

  void Poll() override {
    DropEndedJobs();
    if (jobs.empty()) return;
    int count = 0;
    curl_multi_perform(multi, &count);
    // One round may only connect, and leave the request unsent until the next frame.
    for (int round = 1; round < MAX_ROUNDS_PER_POLL && IsAnySocketReady(); ++round) curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      void* job = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
      if (message->msg == CURLMSG_DONE) static_cast<Job*>(job)->Finish(message->data.result);
    }
    const double now = Now();
    for (Job& job : jobs) {
      job.TakeChecked();
      job.Check(now);
    }
    DropEndedJobs();
  }

  int InFlight() const override { return static_cast<int>(std::ranges::count_if(jobs, &Job::IsRunning)); }

  void WaitForProgress(std::chrono::milliseconds limit) override {
    if (InFlight() > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
    Poll();
  }

 private:
  bool IsAnySocketReady() {
    int ready = 0;
    curl_multi_wait(multi, nullptr, 0, 0, &ready);
    return ready > 0;
  }

  void DropEndedJobs() {
    jobs.remove_if([](const Job& job) { return !job.IsRunning(); });
  }

  static CURLM* NewMulti() {
    [[maybe_unused]] static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  CURLM* multi = NewMulti();
  std::list<Job> jobs;
};

PerRun<std::unique_ptr<HttpClient>> current;

}  // namespace

HttpClient& HttpClient::Current() {
  if (!*current) *current = Desktop();
  return **current;
}

void HttpClient::Use(std::unique_ptr<HttpClient> client) { *current = std::move(client); }

std::unique_ptr<HttpClient> HttpClient::Desktop() { return std::make_unique<CurlClient>(); }

}  // namespace olvane
