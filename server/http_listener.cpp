#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "server/worker_pool.h"

namespace olvane::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kSocketHeader = "Olvane-Socket";
// The longest single wait for a peer.
constexpr int kSocketTimeoutSeconds = 5;
constexpr int kDefaultHttpPort = 80;
constexpr std::size_t kLongestReportedPath = 200;
constexpr std::string_view kTurnedAway =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

using SteadyClock = std::chrono::steady_clock;

// Set while the accepting thread hands a connection over that no worker can take.
thread_local bool isTurningAway = false;

void TurnAway(int socket) {
  ::send(socket, kTurnedAway.data(), kTurnedAway.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  close(socket);
}

// Whether `head` holds the blank line that ends a request's head; `from` is where the bytes last added begin.
bool EndsItsHead(std::string_view head, std::size_t from) {
  const std::size_t start = from < 3 ? 0 : from - 3;
  return head.find("\r\n\r\n", start) != head.npos || head.find("\n\n", start) != head.npos;
}

// Waits until the socket is ready for `events`, no later than `deadline` and no longer than the longest single wait.
bool WaitFor(int socket, short events, SteadyClock::time_point deadline) {
  for (;;) {
    const auto left =
        std::min<SteadyClock::duration>(deadline - SteadyClock::now(), std::chrono::seconds(kSocketTimeoutSeconds));
    const auto milliseconds = std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
    pollfd state{.fd = socket, .events = events, .revents = 0};
    const int ready = poll(&state, 1, static_cast<int>(milliseconds));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

std::pair<std::string, int> AddressOf(int socket, bool isPeer) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  const int got = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                         : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  if (got != 0 || address.sin_family != AF_INET) return {"", 0};
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return {text, ntohs(address.sin_port)};
}

// The socket of one request. It is read only until the request's deadline, whatever the peer sends meanwhile, and the
// reply is written only until a deadline of its own that starts with its first byte, so that a peer that sends or
// takes a byte now and then cannot keep a worker for long.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int socket, std::string received, SteadyClock::time_point readDeadline,
                 SteadyClock::duration replyTime)
      : socket_(socket), buffer(std::move(received)), readDeadline(readDeadline), replyTime(replyTime) {}

  bool is_readable() const override { return taken < buffer.size() || WaitFor(socket_, POLLIN, readDeadline); }
  bool is_writable() const override { return WaitFor(socket_, POLLOUT, WriteDeadline()); }

  ssize_t read(char* into, size_t size) override {
    if (taken == buffer.size()) {
      if (!WaitFor(socket_, POLLIN, readDeadline)) return -1;
      buffer.resize(kReadRoom);
      ssize_t got;
      do got = ::recv(socket_, buffer.data(), buffer.size(), 0);
      while (got < 0 && errno == EINTR);
      buffer.resize(std::max<ssize_t>(got, 0));
      taken = 0;
      if (got <= 0) return got;
    }
    const std::size_t count = std::min(size, buffer.size() - taken);
    std::memcpy(into, buffer.data() + taken, count);
    taken += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    for (;;) {
      if (!WaitFor(socket_, POLLOUT, WriteDeadline())) return -1;
      const ssize_t sent = ::send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      return sent;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = AddressOf(socket_, true);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = AddressOf(socket_, false);
  }
  socket_t socket() const override { return socket_; }

 private:
  static constexpr std::size_t kReadRoom = 16 << 10;

  SteadyClock::time_point WriteDeadline() const {
    if (!writeDeadline) writeDeadline = SteadyClock::now() + replyTime;
    return *writeDeadline;
  }

  int socket_;
  std::string buffer;
  std::size_t taken = 0;
  SteadyClock::time_point readDeadline;
  SteadyClock::duration replyTime;
  mutable std::optional<SteadyClock::time_point> writeDeadline;
};

// Connections whose request head has not arrived whole. One thread watches them all and reads what they send, and a
// connection goes to a worker only with its head, so peers that send slowly, or not at all, take no worker from the
// game. One whose head has not come by its deadline is closed.
class Lobby {
 public:
  using OnHead = std::function<void(int socket, std::string received, SteadyClock::time_point since)>;

  Lobby(OnHead onHead, HttpListener::Reporter report, SteadyClock::duration headTime)
      : onHead(std::move(onHead)), report(std::move(report)), headTime(headTime) {
    if (pipe2(wakeUp, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make the lobby's pipe");
    watcher = std::thread([this] { Watch(); });
  }

  ~Lobby() {
    Stop();
    close(wakeUp[0]);
    close(wakeUp[1]);
  }

  // Takes the connection over, or turns it away when too many wait.
  void Add(int socket) {
    {
      const std::scoped_lock lock(mutex);
      if (!isStopped && count < HttpListener::kWaitingConnections) {
        ++count;
        arrived.push_back({.socket = socket, .since = SteadyClock::now()});
        socket = -1;
      }
    }
    if (socket >= 0) {
      TurnAway(socket);
      return report(fmt::format("turned a connection away: {} are waiting already", HttpListener::kWaitingConnections));
    }
    Wake();
  }

  // Closes what waits; what arrives afterwards is turned away.
  void Stop() {
    {
      const std::scoped_lock lock(mutex);
      if (isStopped) return;
      isStopped = true;
    }
    Wake();
    watcher.join();
  }

 private:
  struct Waiting {
    int socket;
    SteadyClock::time_point since;
    std::string received;
  };

  void Wake() { (void)!::write(wakeUp[1], "", 1); }

  void Watch() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> states;
    for (;;) {
      {
        const std::scoped_lock lock(mutex);
        if (isStopped) break;
        for (Waiting& each : arrived) waiting.push_back(std::move(each));
        arrived.clear();
      }
      states.assign(1, pollfd{.fd = wakeUp[0], .events = POLLIN, .revents = 0});
      SteadyClock::time_point nextDeadline = SteadyClock::now() + std::chrono::seconds(1);
      for (const Waiting& each : waiting) {
        states.push_back({.fd = each.socket, .events = POLLIN, .revents = 0});
        nextDeadline = std::min(nextDeadline, each.since + headTime);
      }
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextDeadline - SteadyClock::now());
      if (poll(states.data(), states.size(), static_cast<int>(std::max<std::int64_t>(0, wait.count()))) < 0 &&
          errno != EINTR) {
        report(fmt::format("the lobby cannot wait for connections: {}", std::strerror(errno)));
      }
      char drained[64];
      while (::read(wakeUp[0], drained, sizeof drained) > 0) {
      }
      std::size_t kept = 0;
      const SteadyClock::time_point now = SteadyClock::now();
      for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (Settle(waiting[i], states[i + 1].revents != 0, now)) continue;
        if (kept != i) waiting[kept] = std::move(waiting[i]);
        ++kept;
      }
      Leave(waiting.size() - kept);
      waiting.resize(kept);
    }
    for (const Waiting& each : waiting) close(each.socket);
    const std::scoped_lock lock(mutex);
    for (const Waiting& each : arrived) close(each.socket);
  }

  // True when the connection leaves the lobby: to a worker, or closed.
  bool Settle(Waiting& each, bool isReady, SteadyClock::time_point now) {
    if (isReady) {
      const std::size_t from = each.received.size();
      each.received.resize(std::min(from + kReadRoom, kLongestHead));
      const ssize_t got = ::recv(each.socket, each.received.data() + from, each.received.size() - from, MSG_DONTWAIT);
      each.received.resize(from + std::max<ssize_t>(got, 0));
      const bool isWaiting = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
      if (got == 0 || (got < 0 && !isWaiting)) {
        close(each.socket);
        return true;
      }
      // A head longer than any the library takes is its to refuse.
      if (EndsItsHead(each.received, from) || each.received.size() >= kLongestHead) {
        onHead(each.socket, std::move(each.received), each.since);
        return true;
      }
    }
    if (now < each.since + headTime) return false;
    close(each.socket);
    report(fmt::format("closed a connection whose request had not come within {} s",
                       std::chrono::duration<double>(headTime).count()));
    return true;
  }

  void Leave(std::size_t left) {
    const std::scoped_lock lock(mutex);
    count -= left;
  }

  static constexpr std::size_t kReadRoom = 4 << 10;
  static constexpr std::size_t kLongestHead = 64 << 10;

  OnHead onHead;
  HttpListener::Reporter report;
  SteadyClock::duration headTime;
  std::mutex mutex;
  std::vector<Waiting> arrived;
  std::size_t count = 0;  // arrived and waiting
  bool isStopped = false;
  int wakeUp[2] = {-1, -1};
  std::thread watcher;
};

// The library's queue of connections, on our pool. The lobby goes before the pool, which it hands connections to.
class PoolQueue : public httplib::TaskQueue {
 public:
  PoolQueue(WorkerPool& pool, Lobby& lobby) : pool(pool), lobby(lobby) {}

  void enqueue(std::function<void()> task) override {
    if (pool.Run(task)) return;
    isTurningAway = true;
    task();
    isTurningAway = false;
  }

  void shutdown() override { lobby.Stop(); }

 private:
  WorkerPool& pool;
  Lobby& lobby;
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
  Impl(int wantedPort, HttpListener::Handler callHandler, HttpListener::Reporter reporter,
       HttpListener::Deadlines given)
      : handler(std::move(callHandler)),
        report(std::move(reporter)),
        deadlines(given),
        lobby(std::make_unique<Lobby>(
            [this](int socket, std::string received, SteadyClock::time_point since) {
              OnHead(socket, std::move(received), since);
            },
            report, deadlines.head)),
        pool(std::make_unique<WorkerPool>(kWorkers, kWaitingConnections)) {
    new_task_queue = [this] { return new PoolQueue(*pool, *lobby); };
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
  // The connection waits in the lobby until its request's head has come, and is then served by a worker. Each serves
  // one request, so that stopping never waits for an idle connection; the handler learns its socket.
  bool process_and_close_socket(socket_t socket) override {
    if (isTurningAway) {
      TurnAway(socket);
      report(fmt::format("turned a connection away: {} are waiting already", kWaitingConnections));
      return false;
    }
    lobby->Add(socket);
    return true;
  }

  void OnHead(int socket, std::string received, SteadyClock::time_point since) {
    const bool isTaken = pool->Run([this, socket, received = std::move(received), since] {
      DeadlineStream stream(socket, received, since + deadlines.request, deadlines.reply);
      bool closed = false;
      process_request(stream, true, closed, [&](httplib::Request& request) {
        request.headers.erase(kSocketHeader);
        request.set_header(kSocketHeader, std::to_string(socket));
      });
      close(socket);
    });
    if (isTaken) return;
    TurnAway(socket);
    report(fmt::format("turned a connection away: {} are waiting already", kWaitingConnections));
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
  HttpListener::Deadlines deadlines;
  // The pool goes first, and its workers may still hand connections to the lobby meanwhile.
  std::unique_ptr<Lobby> lobby;
  std::unique_ptr<WorkerPool> pool;
  std::thread acceptor;
  std::atomic<bool> isStopping = false;
};

HttpListener::HttpListener(int port, Handler handler, Reporter report, Deadlines deadlines)
    : impl(std::make_unique<Impl>(port, std::move(handler), std::move(report), deadlines)) {}
HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl->port; }
bool HttpListener::IsListening() const { return !impl->hasStopped; }

}  // namespace olvane::server
