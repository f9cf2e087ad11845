#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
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
constexpr int kDefaultHttpPort = 80;
constexpr std::size_t kLongestReportedPath = 200;
constexpr std::string_view kTurnedAway =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

using SteadyClock = std::chrono::steady_clock;

void TurnAway(int socket) {
  ::send(socket, kTurnedAway.data(), kTurnedAway.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  close(socket);
}

// Closes the connection at once, dropping what the system still holds to send on it: a peer that takes nothing would
// otherwise keep that for as long as it stays.
void Abort(int socket) {
  const linger now{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  close(socket);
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

// A request that has come whole, read from memory, and its reply, written to memory: the worker that serves it never
// waits for the peer, however slowly that sends or takes its bytes.
class BufferedStream final : public httplib::Stream {
 public:
  BufferedStream(int socket, std::string request) : socket_(socket), request(std::move(request)) {}

  bool is_readable() const override { return taken < request.size(); }
  bool is_writable() const override { return true; }

  ssize_t read(char* into, size_t size) override {
    const std::size_t count = std::min(size, request.size() - taken);
    std::memcpy(into, request.data() + taken, count);
    taken += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    reply.append(bytes, size);
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = AddressOf(socket_, true);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    std::tie(ip, port) = AddressOf(socket_, false);
  }
  socket_t socket() const override { return socket_; }

  std::string TakeReply() { return std::move(reply); }

 private:
  int socket_;
  std::string request;
  std::size_t taken = 0;
  std::string reply;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Where the bytes of a request end, as far as the lobby needs to know to hand it over whole. Whatever it cannot make
// sense of it hands over as it is, for the library to refuse: the library then reads no more than what came.
class Arrival {
 public:
  enum class State { Waiting, Whole };

  // Looks at what has come so far; `from` is where the bytes last added begin.
  State Look(std::string_view bytes, std::size_t from) {
    if (!bodyAt) {
      const std::size_t start = from < 3 ? 0 : from - 3;
      const std::size_t crlf = bytes.find("\r\n\r\n", start);
      const std::size_t lf = bytes.find("\n\n", start);
      if (crlf == bytes.npos && lf == bytes.npos) return State::Waiting;
      bodyAt = std::min(crlf == bytes.npos ? bytes.npos : crlf + 4, lf == bytes.npos ? bytes.npos : lf + 2);
      ReadHead(bytes.substr(0, *bodyAt));
      chunkAt = *bodyAt;
    }
    if (isChunked) return LookAtChunks(bytes);
    if (!length) return State::Whole;
    return bytes.size() - *bodyAt >= *length ? State::Whole : State::Waiting;
  }

  bool HasHead() const { return bodyAt.has_value(); }
  // Handed over before its body had come, for the library to refuse: the peer may still be sending it.
  bool IsCutShort() const { return isCutShort; }
  // The bytes of the whole request, once its head has given its body's length.
  std::optional<std::size_t> WholeSize() const {
    if (!bodyAt || isChunked) return std::nullopt;
    return *bodyAt + length.value_or(0);
  }
  // Asked to answer before its body is sent, and that body is to be read.
  bool WaitsToContinue() const { return expectsToContinue && (isChunked || length.value_or(0) > 0); }
  // The head's line that asks so, which the library must not see once it has been answered.
  std::pair<std::size_t, std::size_t> ContinueLine() const { return continueLine; }

 private:
  void ReadHead(std::string_view head) {
    bool hasLength = false;
    for (std::size_t at = head.find('\n'); at != head.npos && at + 1 < head.size();) {
      const std::size_t end = head.find('\n', at + 1);
      const std::string_view line = head.substr(at + 1, end == head.npos ? head.npos : end - at - 1);
      const std::size_t colon = line.find(':');
      if (colon != line.npos) {
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (EqualsIgnoringCase(name, "Content-Length") && !hasLength) {
          hasLength = true;
          std::uint64_t number = 0;
          const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
          // One it cannot read, or beyond the body's limit, the library refuses without reading on.
          if (error == std::errc() && stop == value.data() + value.size() && number <= HttpListener::kLongestBody) {
            length = number;
          } else {
            isCutShort = true;
          }
        }
        if (EqualsIgnoringCase(name, "Transfer-Encoding")) isChunked = EqualsIgnoringCase(value, "chunked");
        if (EqualsIgnoringCase(name, "Expect") && EqualsIgnoringCase(value, "100-continue")) {
          expectsToContinue = true;
          continueLine = {at + 1, end == head.npos ? head.size() : end + 1};
        }
      }
      at = end;
    }
  }

  // A chunk is its size in hexadecimal, perhaps with extensions, a line end, its bytes and a line end; the last has
  // size 0 and is followed by trailing lines up to an empty one.
  State LookAtChunks(std::string_view bytes) {
    for (;;) {
      if (isInTrailer) {
        const std::size_t end = bytes.find('\n', chunkAt);
        if (end == bytes.npos) return State::Waiting;
        const bool isEmpty = Trimmed(bytes.substr(chunkAt, end - chunkAt)).empty();
        chunkAt = end + 1;
        if (isEmpty) return State::Whole;
        continue;
      }
      const std::size_t end = bytes.find('\n', chunkAt);
      if (end == bytes.npos) return State::Waiting;
      const std::string_view line = Trimmed(bytes.substr(chunkAt, end - chunkAt));
      std::uint64_t size = 0;
      const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
      bodyBytes += size;
      if (error != std::errc() || stop == line.data() || size > HttpListener::kLongestBody ||
          bodyBytes > HttpListener::kLongestBody) {
        isCutShort = true;
        return State::Whole;
      }
      if (size == 0) {
        isInTrailer = true;
        chunkAt = end + 1;
        continue;
      }
      if (bytes.size() < end + 1 + size + 2) return State::Waiting;
      chunkAt = end + 1 + size + 2;
    }
  }

  std::optional<std::size_t> bodyAt;
  std::optional<std::uint64_t> length;
  bool isChunked = false;
  bool expectsToContinue = false;
  std::pair<std::size_t, std::size_t> continueLine;
  std::size_t chunkAt = 0;
  std::uint64_t bodyBytes = 0;
  bool isInTrailer = false;
  bool isCutShort = false;
};

// Connections while their request comes and while their reply goes. One thread watches them all and moves their
// bytes, and a connection is with a worker only while its handler runs, so peers that send or take their bytes slowly,
// or not at all, take no worker from the game. One whose head, request or reply has not passed by its deadline is
// closed.
//
// It has a fixed number of places and holds a bounded number of bytes in all. When a connection comes beyond the
// places, the one that has waited longest gives up its place: the game's requests come whole at once and its replies
// are taken as they go, so that one keeps its place for nothing. Beyond the bytes, the one that holds most goes.
class Lobby {
 public:
  // `isCutShort` when the request went before it had come whole, so that the peer may still be sending.
  using OnRequest = std::function<void(int socket, std::string request, bool isCutShort)>;

  Lobby(OnRequest onRequest, HttpListener::Reporter report, HttpListener::Limits limits)
      : onRequest(std::move(onRequest)), report(std::move(report)), limits(limits) {
    if (pipe2(wakeUp, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot make the lobby's pipe");
    watcher = std::thread([this] { Watch(); });
  }

  ~Lobby() {
    Stop();
    close(wakeUp[0]);
    close(wakeUp[1]);
  }

  // Takes a new connection over, to read its request.
  void Add(int socket) { Enter({.socket = socket, .since = SteadyClock::now()}); }

  // Takes a connection back from its worker, to write what the system does not take of its reply at once, and close
  // it. One whose request was cut short is closed only once its peer has stopped sending: closed with bytes unread,
  // the system would answer them with a reset, which can reach the peer before it has read the reply.
  void Send(int socket, std::string reply, bool isCutShort) {
    Connection connection{.socket = socket,
                          .since = SteadyClock::now(),
                          .bytes = std::move(reply),
                          .isReply = true,
                          .drainsAfterReply = isCutShort};
    if (!SendSome(connection)) Enter(std::move(connection));
  }

  // Closes what waits; what arrives afterwards is closed at once.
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
  struct Connection {
    int socket;
    // When it came, or when its reply was handed over.
    SteadyClock::time_point since;
    // What came of its request, or its reply.
    std::string bytes;
    bool isReply = false;
    std::size_t sent = 0;
    Arrival arrival;
    bool isToldToContinue = false;
    // Once its reply has gone: reads what its peer still sends, and throws it away, until the peer closes.
    bool drainsAfterReply = false;
    bool isDraining = false;
    std::size_t drained = 0;
  };

  void Enter(Connection connection) {
    {
      const std::scoped_lock lock(mutex);
      if (!isStopped) {
        arrived.push_back(std::move(connection));
        connection.socket = -1;
      }
    }
    if (connection.socket >= 0) return (void)close(connection.socket);
    Wake();
  }

  void Wake() { (void)!::write(wakeUp[1], "", 1); }

  SteadyClock::time_point DeadlineOf(const Connection& each) const {
    if (each.isDraining) return each.since + kDrainTime;
    if (each.isReply) return each.since + limits.reply;
    return each.since + (each.arrival.HasHead() ? limits.request : limits.head);
  }

  void Watch() {
    std::vector<Connection> open;
    std::vector<pollfd> states;
    for (;;) {
      {
        const std::scoped_lock lock(mutex);
        if (isStopped) break;
        for (Connection& each : arrived) open.push_back(std::move(each));
        arrived.clear();
      }
      ShedWhileOver(open);
      states.assign(1, pollfd{.fd = wakeUp[0], .events = POLLIN, .revents = 0});
      SteadyClock::time_point nextDeadline = SteadyClock::now() + std::chrono::seconds(1);
      for (const Connection& each : open) {
        states.push_back({.fd = each.socket,
                          .events = static_cast<short>(each.isReply && !each.isDraining ? POLLOUT : POLLIN),
                          .revents = 0});
        nextDeadline = std::min(nextDeadline, DeadlineOf(each));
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
      for (std::size_t i = 0; i < open.size(); ++i) {
        if (Settle(open[i], states[i + 1].revents != 0, now)) continue;
        if (kept != i) open[kept] = std::move(open[i]);
        ++kept;
      }
      open.resize(kept);
    }
    for (const Connection& each : open) close(each.socket);
    const std::scoped_lock lock(mutex);
    for (const Connection& each : arrived) close(each.socket);
  }

  // Closes the connection that has waited longest while more are open than there are places, and the one that holds
  // most while they hold more bytes than the lobby may; the one that came last stays.
  void ShedWhileOver(std::vector<Connection>& open) {
    // What the connection's buffer takes, sent or not.
    const auto heldBy = [](const Connection& each) { return each.bytes.capacity(); };
    std::size_t held = 0;
    for (const Connection& each : open) held += heldBy(each);
    for (;;) {
      const bool isCrowded = open.size() > HttpListener::kWaitingConnections;
      if (open.size() < 2 || (!isCrowded && held <= limits.mostHeldBytes)) return;
      const auto shed = isCrowded ? std::ranges::min_element(open.begin(), open.end() - 1, {}, &Connection::since)
                                  : std::ranges::max_element(open.begin(), open.end() - 1, {}, heldBy);
      held -= heldBy(*shed);
      // Told first, so that whoever sees the connection closed finds it told.
      report(fmt::format("closed a connection {:.1f} s old that held {} bytes, to make room: {} are open",
                         std::chrono::duration<double>(SteadyClock::now() - shed->since).count(), heldBy(*shed),
                         open.size()));
      Abort(shed->socket);
      open.erase(shed);
    }
  }

  // True when the connection leaves the lobby: to a worker, or closed.
  bool Settle(Connection& each, bool isReady, SteadyClock::time_point now) {
    if (isReady && (each.isDraining ? DrainSome(each) : each.isReply ? SendSome(each) : ReadSome(each))) return true;
    if (now < DeadlineOf(each)) return false;
    if (each.isDraining) {
      Abort(each.socket);
      return true;
    }
    if (each.isReply) {
      report(fmt::format("cut a reply that had not been taken within {} s", SecondsOf(limits.reply)));
    } else {
      report(fmt::format("closed a connection whose request had not come within {} s",
                         SecondsOf(each.arrival.HasHead() ? limits.request : limits.head)));
    }
    Abort(each.socket);
    return true;
  }

  static double SecondsOf(std::chrono::milliseconds time) { return std::chrono::duration<double>(time).count(); }

  // True when the reply has gone, or cannot go, and the connection is closed.
  static bool SendSome(Connection& each) {
    for (;;) {
      const ssize_t sent = ::send(each.socket, each.bytes.data() + each.sent, each.bytes.size() - each.sent,
                                  MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
      if (sent > 0) each.sent += static_cast<std::size_t>(sent);
      if (sent > 0 && each.sent < each.bytes.size()) continue;
      if (sent < 0 || !each.drainsAfterReply) {
        close(each.socket);
        return true;
      }
      // The reply has gone whole: the peer is told that nothing more comes, and what it still sends is read.
      ::shutdown(each.socket, SHUT_WR);
      each.isDraining = true;
      each.since = SteadyClock::now();
      std::string().swap(each.bytes);
      return DrainSome(each);
    }
  }

  // True when the peer has closed its side, or has sent more than any request holds, and the connection is closed.
  static bool DrainSome(Connection& each) {
    char scratch[16 << 10];
    for (;;) {
      const ssize_t got = ::recv(each.socket, scratch, sizeof scratch, MSG_DONTWAIT);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
      if (got <= 0) {
        close(each.socket);
        return true;
      }
      each.drained += static_cast<std::size_t>(got);
      if (each.drained > kLongestRequest) {
        Abort(each.socket);
        return true;
      }
    }
  }

  // True when the request has come whole and has gone to a worker, or the connection was closed.
  bool ReadSome(Connection& each) {
    const std::size_t from = each.bytes.size();
    // Room for exactly what a request of a known length brings, so that the buffer takes no more than it holds.
    const std::optional<std::size_t> known = each.arrival.WholeSize();
    const std::size_t whole = known && *known > from ? std::min(*known, kLongestRequest) : kLongestRequest;
    if (known && each.bytes.capacity() < whole) each.bytes.reserve(whole);
    each.bytes.resize(std::min(from + kReadRoom, whole));
    const ssize_t got = ::recv(each.socket, each.bytes.data() + from, each.bytes.size() - from, MSG_DONTWAIT);
    each.bytes.resize(from + std::max<ssize_t>(got, 0));
    const bool isWaiting = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    if (got == 0 || (got < 0 && !isWaiting)) {
      close(each.socket);
      return true;
    }
    const Arrival::State state = each.arrival.Look(each.bytes, from);
    // A head or a request longer than any the library takes is its to refuse.
    const bool isWhole = state == Arrival::State::Whole || each.bytes.size() >= kLongestRequest ||
                         (!each.arrival.HasHead() && each.bytes.size() >= kLongestHead);
    if (!isWhole && each.arrival.WaitsToContinue() && !each.isToldToContinue) {
      each.isToldToContinue = true;
      ::send(each.socket, kContinue.data(), kContinue.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    if (!isWhole) return false;
    if (each.isToldToContinue) {
      const auto [start, end] = each.arrival.ContinueLine();
      each.bytes.erase(start, end - start);
    }
    onRequest(each.socket, std::move(each.bytes), state != Arrival::State::Whole || each.arrival.IsCutShort());
    return true;
  }

  static constexpr std::size_t kReadRoom = 16 << 10;
  // How long a peer whose request was cut short may go on sending after its reply.
  static constexpr auto kDrainTime = std::chrono::seconds(2);
  static constexpr std::size_t kLongestHead = HttpListener::kLongestHead;
  // A body sent in chunks of a byte takes several times its length.
  static constexpr std::size_t kLongestRequest = kLongestHead + 4 * HttpListener::kLongestBody;
  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

  OnRequest onRequest;
  HttpListener::Reporter report;
  HttpListener::Limits limits;
  std::mutex mutex;
  std::vector<Connection> arrived;
  bool isStopped = false;
  int wakeUp[2] = {-1, -1};
  std::thread watcher;
};

// The library's queue of connections: each goes to the lobby at once. The lobby goes before the pool, which hands
// replies to it.
class LobbyQueue : public httplib::TaskQueue {
 public:
  explicit LobbyQueue(Lobby& lobby) : lobby(lobby) {}

  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override { lobby.Stop(); }

 private:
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

// The lobby's places and the workers' need more descriptors than the usual soft limit of 1024 allows: past it the
// port would take no connection until one closed, however idle those open are.
void AllowEnoughDescriptors() {
  constexpr rlim_t kNeeded = 2 * HttpListener::kWaitingConnections + 4 * HttpListener::kWorkers;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kNeeded) return;
  limit.rlim_cur = std::min<rlim_t>(std::max<rlim_t>(kNeeded, limit.rlim_cur), limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
}

class HttpListener::Impl : public httplib::Server {
 public:
  Impl(int wantedPort, HttpListener::Handler callHandler, HttpListener::Reporter reporter, HttpListener::Limits given)
      : handler(std::move(callHandler)),
        report(std::move(reporter)),
        limits(given),
        lobby(std::make_unique<Lobby>([this](int socket, std::string request,
                                             bool isCutShort) { OnRequest(socket, std::move(request), isCutShort); },
                                      report, limits)),
        pool(std::make_unique<WorkerPool>(kWorkers, kWaitingConnections)) {
    new_task_queue = [this] { return new LobbyQueue(*lobby); };
    AllowEnoughDescriptors();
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

  // The connection waits in the lobby until its request has come whole, is served by a worker from memory, and goes
  // back to the lobby with its reply. One request for each connection, so that stopping never waits for an idle one;
  // the handler learns its socket.
  bool process_and_close_socket(socket_t socket) override {
    lobby->Add(socket);
    return true;
  }

  void OnRequest(int socket, std::string request, bool isCutShort) {
    const bool isTaken = pool->Run([this, socket, isCutShort, request = std::move(request)]() mutable {
      BufferedStream stream(socket, std::move(request));
      bool closed = false;
      process_request(stream, true, closed, [&](httplib::Request& parsed) {
        parsed.headers.erase(kSocketHeader);
        parsed.set_header(kSocketHeader, std::to_string(socket));
      });
      lobby->Send(socket, stream.TakeReply(), isCutShort);
    });
    if (isTaken) return;
    report(fmt::format("turned a connection away: {} are waiting already", kWaitingConnections));
    TurnAway(socket);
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
  HttpListener::Limits limits;
  // The pool goes first, and its workers may still hand connections to the lobby meanwhile.
  std::unique_ptr<Lobby> lobby;
  std::unique_ptr<WorkerPool> pool;
  std::thread acceptor;
  std::atomic<bool> isStopping = false;
};

HttpListener::HttpListener(int port, Handler handler, Reporter report, Limits limits)
    : impl(std::make_unique<Impl>(port, std::move(handler), std::move(report), limits)) {}
HttpListener::~HttpListener() = default;

int HttpListener::Port() const { return impl->port; }
bool HttpListener::IsListening() const { return !impl->hasStopped; }

}  // namespace olvane::server
