#include "server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace olvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kSocketHeader = "Olvane-Socket";
constexpr int kSocketTimeoutSeconds = 5;
constexpr int kDefaultHttpPort = 80;
constexpr std::size_t kLongestReportedPath = 200;
constexpr std::string_view kTurnedAway =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Set while the accepting thread hands a connection over that no worker can take.
thread_local bool isTurningAway = false;

// A fixed number of workers and a bounded line of connections that wait for one. Held polls take a worker each, so
// there are many more workers than a client holds polls.
class WorkerPool : public httplib::TaskQueue {
 public:
  WorkerPool() {
    for (int i = 0; i < HttpListener::kWorkers; ++i) workers.emplace_back([this] { Work(); });
  }

  void enqueue(std::function<void()> task) override {
    std::unique_lock lock(mutex);
    if (waiting.size() >= HttpListener::kWaitingConnections) {
      lock.unlock();
      isTurningAway = true;
      task();
      isTurningAway = false;
      return;
    }
    waiting.push_back(std::move(task));
    // The worker that went idle last takes it, so that the work of a moment stays with the few workers it needs, and
    // so does the memory that the allocator keeps aside for each thread that has freed some. Woken in turn, all the
    // workers would come to hold such memory.
    if (!idle.empty()) {
      idle.back()->notify_one();
      idle.pop_back();
    }
  }

  // Serves what is waiting, then ends the workers.
  void shutdown() override {
    {
      const std::scoped_lock lock(mutex);
      isShuttingDown = true;
      for (std::condition_variable* worker : idle) worker->notify_one();
      idle.clear();
    }
    for (std::thread& worker : workers) worker.join();
    workers.clear();
  }

 private:
  void Work() {
    std::condition_variable wake;
    for (;;) {
      std::unique_lock lock(mutex);
      while (!isShuttingDown && waiting.empty()) {
        idle.push_back(&wake);
        wake.wait(lock);
        std::erase(idle, &wake);  // when woken otherwise than by a task
      }
      if (waiting.empty()) return;
      std::function<void()> task = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      task();
    }
  }

  std::mutex mutex;
  std::deque<std::function<void()>> waiting;
  std::vector<std::condition_variable*> idle;  // the one that went idle last at the back
  std::vector<std::thread> workers;
  bool isShuttingDown = false;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool IsLoopbackName(std::string_view name) {
  if (name == "localhost" || name.ends_with(".localhost") || name == "[::1]") return true;
  // 127.0.0.0/8, written as four numbers.
  if (!name.starts_with("127.")) return false;
  int parts = 0;
  for (std::string_view rest = name; !rest.empty(); ++parts) {
    const std::size_t dot = rest.find('.');
    const std::string_view part = rest.substr(0, dot);
    int number = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || part.size() > 3 || error != std::errc() || end != part.data() + part.size() || number > 255) {
      return false;
    }
    rest = dot == rest.npos ? std::string_view() : rest.substr(dot + 1);
    if (dot != std::string_view::npos && rest.empty()) return false;
  }
  return parts == 4;
}

// "name[:port]" of this server.
bool IsOwnAuthority(std::string_view authority, int port) {
  const std::string lower = Lower(authority);
  std::string_view name = lower;
  int named = kDefaultHttpPort;
  const std::size_t colon = name.rfind(':');
  if (colon != name.npos && name.find(']', colon) == name.npos) {
    const std::string_view digits = name.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), named);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
    name = name.substr(0, colon);
  }
  return named == port && IsLoopbackName(name);
}

}  // namespace

std::string RefusalOf(std::string_view host, std::string_view origin, std::string_view fetchSite, int port) {
  if (!IsOwnAuthority(host, port)) return fmt::format("refused the host \"{}\"", host);
  constexpr std::string_view kHttp = "http://";
  const bool isOwnOrigin = origin.starts_with(kHttp) && IsOwnAuthority(origin.substr(kHttp.size()), port);
  if (!origin.empty() && !isOwnOrigin) return fmt::format("refused a request of a page of \"{}\"", origin);
  if (!fetchSite.empty() && fetchSite != "same-origin" && fetchSite != "none") {
    return fmt::format("refused a request of a page of another site ({})", fetchSite);
  }
  return "";
}

bool Peer::HasHungUp() const {
  pollfd state{.fd = socket, .events = POLLRDHUP, .revents = 0};
  return poll(&state, 1, 0) > 0;
}

class HttpListener::Impl : public httplib::Server {
 public:
  Impl(int wantedPort, HttpListener::Handler callHandler, HttpListener::Reporter reporter)
      : handler(std::move(callHandler)), report(std::move(reporter)) {
    new_task_queue = [] { return new WorkerPool; };
    set_tcp_nodelay(true);
    set_payload_max_length(kLongestBody);
    // The library answers a body or an address beyond its limits by itself.
    set_logger([this](const httplib::Request& request, const httplib::Response& response) {
      if (response.status == 413 || response.status == 414) {
        report(fmt::format("{}: refused with {}: the body is longer than {} bytes, or the address too long",
                           request.path.substr(0, kLongestReportedPath), response.status, kLongestBody));
      }
    });
    // The library's default would also let a second server share the port.
    set_socket_options([](socket_t listening) {
      const int on = 1;
      setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    AddCatchAllRoutes();
    port = wantedPort == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
    ::listen(svr_sock_, SOMAXCONN);  // the library's backlog of 5 stalls a burst of downloads
    acceptor = std::thread([this] {
      listen_after_bind();
      if (!isStopping) {
        hasStopped = true;
        report(fmt::format("stopped listening on port {}", port));
      }
    });
    while (!is_running() && !hasStopped) std::this_thread::yield();
  }

  ~Impl() override {
    isStopping = true;
    stop();
    acceptor.join();
  }

  int port = 0;
  std::atomic<bool> hasStopped = false;

 private:
  void AddCatchAllRoutes() {
    Get(".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, "", response); });
    // Reading the body ourselves keeps repeated fields. One sent in chunks is counted here.
    Post(".*",
         [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
           std::string body;
           bool isTooLong = false;
           const bool isWhole = read([&](const char* bytes, std::size_t size) {
             isTooLong = body.size() + size > kLongestBody;
             if (!isTooLong) body.append(bytes, size);
             return !isTooLong;
           });
           if (!isWhole) {
             report(fmt::format("{}: the body broke off or is longer than {} bytes", request.path, kLongestBody));
             response.status = isTooLong ? 413 : 400;
             return;
           }
           Serve(request, body, response);
         });
  }

  // One request for each connection, so that stopping never waits for an idle one; the handler learns its socket.
  bool process_and_close_socket(socket_t socket) override {
    if (isTurningAway) {
      ::send(socket, kTurnedAway.data(), kTurnedAway.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      close(socket);
      report(fmt::format("turned a connection away: {} are waiting already", kWaitingConnections));
      return false;
    }
    const bool served = httplib::detail::process_client_socket(
        socket, kSocketTimeoutSeconds, 0, kSocketTimeoutSeconds, 0, [&](httplib::Stream& stream) {
          bool closed = false;
          return process_request(stream, true, closed, [&](httplib::Request& request) {
            request.headers.erase(kSocketHeader);
            request.set_header(kSocketHeader, std::to_string(socket));
          });
        });
    close(socket);
    return served;
  }

  void Serve(const httplib::Request& request, std::string_view body, httplib::Response& response) {
    const std::string refusal = RefusalOf(request.get_header_value("Host"), request.get_header_value("Origin"),
                                          request.get_header_value("Sec-Fetch-Site"), port);
    if (!refusal.empty()) {
      report(fmt::format("{}: {}", request.path, refusal));
      response.status = 403;
      return response.set_content(refusal, "text/plain; charset=utf-8");
    }
    try {
      Answer(request, body, response);
    } catch (const std::exception& error) {
      // The library would answer 500 by itself and tell nobody.
      report(fmt::format("{}: {}", request.path, error.what()));
      response.status = 500;
      response.set_content("", "text/plain; charset=utf-8");
    }
  }

  void Answer(const httplib::Request& request, std::string_view body, httplib::Response& response) {
    const auto start = std::chrono::steady_clock::now();
    const Peer peer{std::stoi(request.get_header_value(kSocketHeader))};
    Reply reply = handler(Call::Parse(request.method, request.target, body), peer);
    const std::chrono::duration<double> runtime = std::chrono::steady_clock::now() - start;

    response.status = reply.status;
    response.set_header("X-Runtime", fmt::format("{:.3f}", runtime.count()));
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    // An answer without a body, as a redirect, has no half way through which to break: it breaks before it starts.
    const bool isCutBeforeItStarts = reply.delivery == Reply::Delivery::Cut && reply.body.empty();
    if (reply.delivery == Reply::Delivery::Dropped || isCutBeforeItStarts) ::shutdown(peer.socket, SHUT_RDWR);
    if (reply.delivery != Reply::Delivery::Cut) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [bytes = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(bytes.data(), bytes.size() / 2);
                                    return false;
                                  });
  }

  HttpListener::Handler handler;
  HttpListener::Reporter report;
  std::thread acceptor;
  std::atomic<bool> isStopping = false;
};

HttpListener::HttpListener(int port, Handler handler, Reporter report)
    : impl(std::make_unique<Impl>(port, std::move(handler), std::move(report))) {}
HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl->port; }
bool HttpListener::IsListening() const { return !impl->hasStopped; }

}  // namespace olvane::server
