// What the server does with requests that none of the game's own clients would send.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <mutex>
#include <set>
#include <thread>

#include "server/codec.h"
#include "server/http_listener.h"
#include "server/local_server.h"
#include "server/rewards.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

int ThreadCount() {
  const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

int ConnectTo(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "refused";
  return socket;
}

// The socket of this process that listens on `port`.
int ListeningSocket(int port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int socket = std::stoi(entry.path().filename());
    int listens = 0;
    socklen_t size = sizeof listens;
    sockaddr_in address{};
    socklen_t addressSize = sizeof address;
    if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listens, &size) != 0 || !listens) continue;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) != 0) continue;
    if (address.sin_family == AF_INET && ntohs(address.sin_port) == port) return socket;
  }
  return -1;
}

int PortOf(const TestServer& server) {
  const std::string url = server.Url();
  return std::stoi(url.substr(url.rfind(':') + 1));
}

TEST(RefusalOfTest, ServesOnlyItsOwnLoopbackAddressAndNoPageOfAnotherSite) {
  constexpr int kPort = 8750;
  struct Case {
    const char* host;
    const char* origin;
    const char* fetchSite;
    bool isServed;
  };
  for (const Case& each : std::vector<Case>{
           {"127.0.0.1:8750", "", "", true},
           {"localhost:8750", "", "", true},
           {"LocalHost:8750", "", "", true},
           {"chat.localhost:8750", "", "", true},
           {"[::1]:8750", "", "", true},
           {"127.1.2.3:8750", "", "", true},
           {"127.0.0.1:8750", "http://localhost:8750", "same-origin", true},
           {"127.0.0.1:8750", "", "none", true},
           {"127.0.0.1", "", "", false},
           {"127.0.0.1:8751", "", "", false},
           {"127.0.0.1:87500", "", "", false},
           {"127.0.0.1:", "", "", false},
           {"", "", "", false},
           {"attacker.example:8750", "", "", false},
           {"127.0.0.1.attacker.example:8750", "", "", false},
           {"localhost.attacker.example:8750", "", "", false},
           {"127.0.0.256:8750", "", "", false},
           {"127.0.0:8750", "", "", false},
           {"127.0.0.1:8750", "http://attacker.example", "", false},
           {"127.0.0.1:8750", "null", "", false},
           {"127.0.0.1:8750", "http://127.0.0.1:3000", "", false},
           {"127.0.0.1:8750", "https://127.0.0.1:8750", "", false},
           {"127.0.0.1:8750", "", "cross-site", false},
           {"127.0.0.1:8750", "", "same-site", false},
       }) {
    EXPECT_EQ(RefusalOf(each.host, each.origin, each.fetchSite, kPort).empty(), each.isServed)
        << each.host << " " << each.origin << " " << each.fetchSite;
  }
}

class OutsideRequestsTest : public testing::Test {
 protected:
  PlainClient::Response GetWith(const std::string& target, const std::string& header) {
    PlainClient browser(server);
    browser.headers = {header};
    return browser.Get(target);
  }

  TestServer server;
  PlainClient client{server};
};

TEST_F(OutsideRequestsTest, RefusesAnotherHostAndAPageOfAnotherSite) {
  const int port = PortOf(server);
  for (const std::string& header :
       {"Host: attacker.example:" + std::to_string(port), std::string("Host: 127.0.0.1"),
        std::string("Sec-Fetch-Site: cross-site"), std::string("Origin: http://attacker.example")}) {
    const PlainClient::Response response = GetWith("home/init?@=dev-player-1", header);
    EXPECT_EQ(response.status, 403) << header;
    EXPECT_THAT(response.body, Not(HasSubstr("_reloads"))) << header;
  }
  EXPECT_EQ(server.Count("home/init"), 0);
  EXPECT_EQ(server.TakeProblems().size(), 4);
  EXPECT_EQ(GetWith("web/refused", "Host: localhost:" + std::to_string(port)).status, 200);
}

TEST_F(OutsideRequestsTest, RefusesABodyBeyondItsLimitAndStaysUp) {
  const std::string most(HttpListener::kLongestBody, 'a');
  EXPECT_THAT(client.Send("my/update_caption?@=dev-player-1", &most).status, Not(testing::AnyOf(400, 413)))
      << "a body at the bound";
  EXPECT_THAT(server.TakeProblems(), testing::Each(Not(HasSubstr("longer than"))));
  const std::string longest(HttpListener::kLongestBody + 1, 'a');
  EXPECT_THAT(client.Send("my/update_caption?@=dev-player-1", &longest).status, testing::AnyOf(400, 413));
  PlainClient chunked(server);
  chunked.headers = {"Transfer-Encoding: chunked"};
  EXPECT_THAT(chunked.Send("my/update_caption?@=dev-player-1", &longest).status, testing::AnyOf(400, 413));
  const std::string longPath = "web/" + std::string(8'000, 'a');
  EXPECT_EQ(client.Get(longPath).status, 404);
  const std::vector<std::string> problems = server.TakeProblems();
  EXPECT_THAT(problems, Not(IsEmpty()));
  EXPECT_THAT(problems, testing::Each(HasSubstr("longer than")));
  EXPECT_EQ(client.Get("web/refused").status, 200);
}

// A peer still sending a body too long to be read is refused, and can send on to its body's end and read the refusal:
// the server stops reading at the bound, and a connection closed with bytes unread would be reset, failing the peer's
// sending before it looks for the answer.
TEST_F(OutsideRequestsTest, APeerStillSendingATooLongBodyReadsItsRefusal) {
  const int port = PortOf(server);
  const std::string part(256 << 10, 'a');
  constexpr std::size_t kSent = 3 * HttpListener::kLongestBody;
  for (const std::string& framing :
       {fmt::format("Content-Length: {}\r\n", kSent), std::string("Transfer-Encoding: chunked\r\n")}) {
    const bool isChunked = framing.starts_with("Transfer");
    const std::string chunk = isChunked ? fmt::format("{:x}\r\n{}\r\n", part.size(), part) : part;
    const int socket = ConnectTo(port);
    const std::string head =
        fmt::format("POST /my/update_caption?@=dev-player-1 HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}\r\n", port, framing);
    ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    // Past the bound at once, then on after the server has had time to refuse.
    std::size_t sent = 0;
    int failure = 0;
    while (sent < kSent) {
      const ssize_t now = ::send(socket, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      if (now <= 0) {
        failure = errno;
        break;
      }
      sent += static_cast<std::size_t>(now);
      if (sent > 2 * HttpListener::kLongestBody) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (isChunked) ::send(socket, "0\r\n\r\n", 5, MSG_NOSIGNAL);
    ::shutdown(socket, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    ::close(socket);
    EXPECT_GE(sent, kSent) << framing << ": the sending failed: " << std::strerror(failure);
    EXPECT_THAT(answer, testing::AnyOf(testing::StartsWith("HTTP/1.1 400"), testing::StartsWith("HTTP/1.1 413")))
        << framing;
  }
  server.TakeProblems();
  EXPECT_EQ(client.Get("web/refused").status, 200);
}

// A request whose line and headers, the empty line that ends them included, come to the bound is served; one a byte
// longer is refused, and the server stays up.
TEST_F(OutsideRequestsTest, ServesAHeadAtItsBoundAndRefusesOneAByteLonger) {
  const int port = PortOf(server);
  const auto statusOf = [&](std::size_t length) {
    const std::string start = fmt::format("GET /web/refused HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n", port);
    std::string head = start;
    // Headers of a kilobyte, as many as it takes, the last cut to fit.
    for (int header = 0; head.size() + 4 < length; ++header) {
      const std::string name = fmt::format("X-Pad-{}: ", header);
      const std::size_t room = std::min<std::size_t>(1000, length - head.size() - 4);
      head += name + std::string(room > name.size() ? room - name.size() : 1, 'a') + "\r\n";
    }
    head += "\r\n";
    EXPECT_EQ(head.size(), length);
    const int socket = ConnectTo(port);
    for (std::size_t sent = 0; sent < head.size();) {
      const ssize_t now = ::send(socket, head.data() + sent, head.size() - sent, MSG_NOSIGNAL);
      if (now <= 0) break;
      sent += static_cast<std::size_t>(now);
    }
    std::string reply(64, '\0');
    pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
    const ssize_t got = ::poll(&ready, 1, 20'000) > 0 ? ::recv(socket, reply.data(), reply.size(), 0) : 0;
    ::close(socket);
    reply.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0;
  };
  EXPECT_EQ(statusOf(HttpListener::kLongestHead), 200);
  EXPECT_NE(statusOf(HttpListener::kLongestHead + 1), 200);
  server.TakeProblems();
  EXPECT_EQ(client.Get("web/refused").status, 200);
}

// What a client sends as JSON, and the state file, are read to a depth of 64, the outermost at depth 0, and refused
// past it.
TEST(ServerJson, IsReadToItsDepthAndRefusedPastIt) {
  const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  EXPECT_NO_THROW(FromJson(nested(65)));
  EXPECT_THAT([&] { FromJson(nested(66)); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("deeper than 64")));
}

TEST_F(OutsideRequestsTest, AFloodOfConnectionsTakesNoMoreThreadsThanThePoolHas) {
  const int before = ThreadCount();
  std::vector<int> idle;
  for (int i = 0; i < 3 * HttpListener::kWorkers; ++i) idle.push_back(ConnectTo(PortOf(server)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LE(ThreadCount(), std::max(before, HttpListener::kWorkers + 8));
  for (const int socket : idle) close(socket);
  EXPECT_EQ(client.Get("web/refused").status, 200);
}

enum class Trickled { Sent, GivenUpByServer, Stopped };

// Sends the bytes one at a time, one every `pause`, until all are sent, or the server answers or closes the connection
// before it has the whole request.
Trickled Trickle(int socket, std::string_view bytes, std::chrono::milliseconds pause, const std::atomic<bool>& stop) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (stop) return Trickled::Stopped;
    if (::send(socket, &bytes[at], 1, MSG_NOSIGNAL) != 1) return Trickled::GivenUpByServer;
    if (at + 1 == bytes.size()) break;
    pollfd state{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    if (poll(&state, 1, static_cast<int>(pause.count())) > 0) return Trickled::GivenUpByServer;
  }
  return Trickled::Sent;
}

std::string Head(int port, std::string_view extra = "") {
  return fmt::format("GET /web/x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}Connection: close\r\n\r\n", port, extra);
}

std::string Exchange(int port, const std::string& request) {
  const int socket = ConnectTo(port);
  ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
  close(socket);
  return answer;
}

// A listener whose handler answers "served", or a reply of `kLargeReply` bytes at /large, and whose problems are kept.
class Listener {
 public:
  static constexpr std::size_t kLargeReply = 8 << 20;

  explicit Listener(HttpListener::Limits limits = {}, std::function<void()> onCall = {})
      : listener(
            0,
            [onCall](const Call& call, Peer) {
              if (onCall) onCall();
              return Reply{.body = call.path == "large" ? std::string(kLargeReply, 'l') : "served"};
            },
            [this](const std::string& problem) {
              const std::scoped_lock lock(mutex);
              problems.push_back(problem);
            },
            limits) {}

  int Port() const { return listener.Port(); }
  std::vector<std::string> Problems() {
    const std::scoped_lock lock(mutex);
    return problems;
  }

 private:
  std::mutex mutex;
  std::vector<std::string> problems;
  HttpListener listener;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Peers that send a byte now and then, and peers that take a reply a few bytes at a time, more of each than there are
// workers, hold none of them: the game's requests are served at once while they go on, and each is closed at its
// deadline however it paces its bytes.
TEST(HttpListenerTest, PeersThatSendOrTakeSlowlyNeitherDelayServiceNorOutlastTheirDeadline) {
  Listener listener(
      {.head = std::chrono::seconds(3), .request = std::chrono::seconds(4), .reply = std::chrono::seconds(4)});
  const int port = listener.Port();
  const std::string head = Head(port);
  const std::string body(64, 'b');
  const std::string post =
      fmt::format("POST /web/x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", port,
                  body.size());

  // A third are slow with the head, a third with the body of a request whose head came at once, and a third take no
  // more of a large reply than a small window holds.
  constexpr int kSlowPeers = 3 * (HttpListener::kWorkers + 8);
  std::atomic<bool> stop = false;
  std::atomic<int> givenUp = 0;
  std::atomic<int> sent = 0;
  std::atomic<int> replying = 0;
  std::vector<std::thread> peers;
  for (int peer = 0; peer < kSlowPeers; ++peer) {
    const int kind = peer % 3;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int window = 4096;
    if (kind == 2) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (kind == 1) ::send(socket, post.data(), post.size(), MSG_NOSIGNAL);
    peers.emplace_back([&, socket, kind] {
      if (kind == 2) {
        const std::string large = fmt::format("GET /large HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port);
        ::send(socket, large.data(), large.size(), MSG_NOSIGNAL);
        std::size_t taken = 0;
        char room[64];
        for (ssize_t got = 1; got > 0 && !stop;) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          got = ::recv(socket, room, sizeof room, 0);
          if (taken == 0 && got > 0) ++replying;
          taken += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
        }
        if (taken < Listener::kLargeReply && !stop) ++givenUp;

        if (taken >= Listener::kLargeReply) ++sent;
      } else {
        const Trickled trickled = Trickle(socket, kind == 1 ? body : head, std::chrono::milliseconds(500), stop);
        if (trickled == Trickled::GivenUpByServer) ++givenUp;
        if (trickled == Trickled::Sent) ++sent;
      }
      close(socket);
    });
  }
  // Once the large replies have been made, which a busy machine takes a while to do.
  const auto made = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (replying < kSlowPeers / 3 && std::chrono::steady_clock::now() < made) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (int request = 0; request < 5; ++request) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Exchange(port, head), HasSubstr("served")) << "while the slow peers go on";
    EXPECT_LT(SecondsSince(start), 1.0) << "the game's request waited for the slow peers";
  }
  EXPECT_EQ(sent, 0) << "served only once slow peers had sent or taken all";

  // Each takes well over its deadline, at a byte every half a second or 640 bytes a second.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (givenUp < kSlowPeers && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stop = true;
  for (std::thread& peer : peers) peer.join();
  EXPECT_EQ(givenUp, kSlowPeers);
  EXPECT_THAT(Exchange(port, head), HasSubstr("served"));
  EXPECT_THAT(listener.Problems(),
              testing::IsSupersetOf({HasSubstr("had not come within 3 s"), HasSubstr("had not come within 4 s"),
                                     HasSubstr("not been taken within 4 s")}));
}

// Whether the peer's end of the connection has been closed, waiting no longer than `wait` to see.
bool IsClosedByServer(int socket, std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
  pollfd state{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
  return poll(&state, 1, static_cast<int>(wait.count())) > 0;
}

// Idle connections fill the places that connections have apart from the workers. One more closes the one that has
// waited longest, so however many idle peers connect, the game's requests are served.
TEST(HttpListenerTest, AConnectionBeyondThePlacesClosesTheOneThatHasWaitedLongest) {
  Listener listener;
  const int port = listener.Port();
  std::vector<int> idle;
  for (std::size_t i = 0; i < HttpListener::kWaitingConnections; ++i) idle.push_back(ConnectTo(port));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(std::ranges::count_if(idle, [](int socket) { return IsClosedByServer(socket); }), 0) << "at the bound";
  EXPECT_THAT(listener.Problems(), IsEmpty());

  idle.push_back(ConnectTo(port));
  EXPECT_TRUE(IsClosedByServer(idle[0], std::chrono::seconds(5))) << "past the bound";
  EXPECT_EQ(std::ranges::count_if(idle, [](int socket) { return IsClosedByServer(socket); }), 1);
  EXPECT_THAT(listener.Problems(), testing::ElementsAre(HasSubstr("to make room")));

  // Idle peers that keep connecting anew as the server closes them.
  std::atomic<bool> stop = false;
  std::thread flood([&] {
    while (!stop) {
      for (int& socket : idle) {
        if (!IsClosedByServer(socket)) continue;
        close(socket);
        socket = ConnectTo(port);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  for (int request = 0; request < 10; ++request) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(Exchange(port, Head(port)), HasSubstr("served")) << "request " << request;
    EXPECT_LT(SecondsSince(start), 1.0);
    idle.push_back(ConnectTo(port));
  }
  stop = true;
  flood.join();
  for (const int socket : idle) close(socket);
}

// The connections whose requests are still coming hold no more bytes in all than the listener's bound: at the bound
// every one is kept, and a byte past it the one that holds most is closed, though not the one that came last. Each
// makes room for its request's whole length once its head has told it, as the sum counts.
TEST(HttpListenerTest, ConnectionsHoldUpToTheirBoundOfBytesAndThenTheOneHoldingMostIsClosed) {
  // Each past what a connection's first read makes room for, so that it makes room for its length exactly.
  constexpr std::array<std::size_t, 3> kHolds = {40'000, 60'000, 50'000};
  constexpr std::size_t kBound = kHolds[0] + kHolds[1] + kHolds[2];
  for (const std::size_t extra : {0, 1}) {
    SCOPED_TRACE(extra ? "a byte past the bound" : "at the bound");
    Listener listener({.mostHeldBytes = kBound - extra});
    const int port = listener.Port();
    std::vector<int> peers;
    for (const std::size_t holds : kHolds) {
      const auto headOf = [port](std::size_t length) {
        return fmt::format("POST /x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {:06}\r\n\r\n", port, length);
      };
      const std::string head = headOf(holds - headOf(0).size());
      peers.push_back(ConnectTo(port));
      ::send(peers.back(), head.data(), head.size(), MSG_NOSIGNAL);
      // The next bytes find their length known.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::send(peers.back(), "0123456789", 10, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(IsClosedByServer(peers[1], std::chrono::seconds(2)), extra == 1);
    EXPECT_FALSE(IsClosedByServer(peers[0]));
    EXPECT_FALSE(IsClosedByServer(peers[2]));
    EXPECT_EQ(listener.Problems().size(), extra);
    for (const int socket : peers) close(socket);
  }
}

// What a peer reads of its exchange within `seconds`: each part sent a moment after the last, and whether the server
// then closed the connection.
struct Exchanged {
  std::string answer;
  bool isClosed = false;
};

Exchanged ExchangeInParts(int port, const std::vector<std::string>& parts, int seconds, int window = 0) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (window > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "refused";
  for (const std::string& part : parts) {
    if (&part != &parts.front()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::send(socket, part.data(), part.size(), MSG_NOSIGNAL);
  }
  // A small window is taken slowly at first, so that the server finds it full.
  if (window > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Exchanged exchanged;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[16 << 10];
  while (std::chrono::steady_clock::now() < end) {
    pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&ready, 1, 50) <= 0) continue;
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) {
      exchanged.isClosed = true;
      break;
    }
    exchanged.answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(socket);
  return exchanged;
}

int OpenFiles() {
  const auto files = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<int>(std::distance(begin(files), end(files)));
}

// However a request frames its body, it goes to its handler once it has come whole and not before, and is refused at
// once when its framing cannot be read; each reply goes whole, however slowly the peer takes it, and then the
// connection is closed, leaving no socket open behind it.
TEST(HttpListenerTest, ARequestIsAnsweredWhenItsFramingSaysItHasComeAndTheConnectionThenCloses) {
  constexpr int kPatience = 10;
  std::atomic<int> calls = 0;
  Listener listener(
      {.head = std::chrono::seconds(30), .request = std::chrono::seconds(30), .reply = std::chrono::seconds(30)},
      [&] { ++calls; });
  const int port = listener.Port();
  const auto post = [&](std::string_view framing, std::string_view body = "") {
    return fmt::format("POST /web/x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n{}Connection: close\r\n\r\n{}", port, framing,
                       body);
  };
  const std::string chunked = "Transfer-Encoding: chunked\r\n";
  const struct {
    std::vector<std::string> parts;
    const char* answer;
    const char* what;
  } cases[] = {
      {{post("Content-Length: 5\r\n", "hel"), "lo"}, "served", "a body of its length, in two parts"},
      {{post(chunked, "5\r\nhello\r\n0\r\n\r\n")}, "served", "chunks"},
      {{post(chunked, "5\r\nhello\r\n0\r\nX-Sum: 1\r\n"), "\r\n"},
       "HTTP/1.1 ",
       "chunks and a trailer, its end apart, which the library refuses"},
      {{post(chunked, "2\r\n\r\n\r\n"), "0\r\n\r\n"}, "served", "a chunk of an empty line, the last chunk apart"},
      {{post("Content-Length: 12abc\r\n")}, "HTTP/1.1 400", "a length that cannot be read"},
      {{post("Content-Length: 99999999999\r\n")}, "HTTP/1.1 4", "a length past the bound"},
  };
  const int before = OpenFiles();
  for (const auto& c : cases) {
    const Exchanged exchanged = ExchangeInParts(port, c.parts, kPatience);
    EXPECT_THAT(exchanged.answer, HasSubstr(c.answer)) << c.what;
    EXPECT_TRUE(exchanged.isClosed) << c.what << ": the connection stayed open";
  }
  const std::string large = fmt::format("GET /large HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", port);
  const Exchanged taken = ExchangeInParts(port, {large}, 3 * kPatience, 4096);
  EXPECT_TRUE(taken.isClosed) << "the large reply's connection stayed open";
  const std::size_t body = taken.answer.find("\r\n\r\n");
  EXPECT_EQ(body == std::string::npos ? 0 : taken.answer.size() - body - 4, Listener::kLargeReply)
      << "the large reply was cut or sent twice over";
  // A peer that goes without taking its reply. The server may take its connection only after the peer has gone, so
  // the count of sockets is read once its request has come.
  const int callsBefore = calls;
  ExchangeInParts(port, {large}, 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kPatience);
  while (calls == callsBefore && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GT(calls, callsBefore) << "the request of a peer that went was never served";
  // What the server holds of each goes once it has closed.
  while (OpenFiles() > before && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(OpenFiles(), before) << "sockets left open";
  // Nothing waited for its deadline.
  EXPECT_THAT(listener.Problems(), testing::Each(Not(HasSubstr(" within "))));
}

// Requests that wait for a worker wait in a line of a bounded length: those beyond it are answered 503 at once, and
// those in it are served once the workers are free.
TEST(HttpListenerTest, RequestsWaitForAWorkerInALineOfItsLength) {
  std::promise<void> opening;
  const std::shared_future<void> open = opening.get_future().share();
  std::atomic<int> calls = 0;
  Listener listener({}, [&] {
    ++calls;
    open.wait();
  });
  const int port = listener.Port();
  const std::string head = Head(port);
  std::vector<int> waiting;
  for (std::size_t i = 0; i < HttpListener::kWorkers + HttpListener::kWaitingConnections; ++i) {
    waiting.push_back(ConnectTo(port));
    ::send(waiting.back(), head.data(), head.size(), MSG_NOSIGNAL);
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (calls < HttpListener::kWorkers && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_THAT(listener.Problems(), IsEmpty()) << "at the bound";

  EXPECT_THAT(Exchange(port, head), HasSubstr("503")) << "past the bound";
  EXPECT_THAT(listener.Problems(), testing::ElementsAre(HasSubstr("turned a connection away")));
  opening.set_value();
  int served = 0;
  for (const int socket : waiting) {
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    served += answer.find("served") != answer.npos ? 1 : 0;
    close(socket);
  }
  EXPECT_EQ(served, waiting.size());
}

// A long poll holds a worker until a push comes, and anybody may poll a channel that never has one: beyond a bound,
// each ends the one held longest, so that polls never take the workers that the game's requests need.
TEST_F(OutsideRequestsTest, PollsBeyondTheirBoundEndTheOneHeldLongest) {
  const int port = PortOf(server);
  std::vector<int> polls;
  for (int poll = 0; poll < HttpListener::kWorkers; ++poll) {
    polls.push_back(ConnectTo(port));
    const std::string head =
        fmt::format("GET /sub/nobody{} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n\r\n", poll, port);
    ::send(polls.back(), head.data(), head.size(), MSG_NOSIGNAL);
    if (poll + 1 == LocalServer::kMostHeldPolls) {
      const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (server.Holding() < LocalServer::kMostHeldPolls && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_EQ(server.Holding(), LocalServer::kMostHeldPolls) << "at the bound";
      EXPECT_THAT(server.TakeProblems(), IsEmpty());
    }
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client.Get("web/refused").status, 200);
  EXPECT_LT(SecondsSince(start), 5.0);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::ranges::count_if(polls, [](int socket) { return IsClosedByServer(socket); }) <
             HttpListener::kWorkers - LocalServer::kMostHeldPolls &&
         std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (std::size_t poll = 0; poll < polls.size(); ++poll) {
    EXPECT_EQ(IsClosedByServer(polls[poll]), std::cmp_less(poll, HttpListener::kWorkers - LocalServer::kMostHeldPolls))
        << "poll " << poll;
  }
  EXPECT_EQ(server.Holding(), LocalServer::kMostHeldPolls);
  EXPECT_THAT(server.TakeProblems(), testing::Each(HasSubstr("to make room")));
  for (const int socket : polls) close(socket);
}

TEST_F(OutsideRequestsTest, APortThatStopsTakingConnectionsIsAProblem) {
  ::shutdown(ListeningSocket(PortOf(server)), SHUT_RDWR);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<std::string> problems;
  while (problems.empty() && std::chrono::steady_clock::now() < limit) {
    problems = server.TakeProblems();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_THAT(problems, testing::ElementsAre(HasSubstr("stopped listening")));
}

TEST_F(OutsideRequestsTest, APlayerActsOnlyWithTheSessionThatTheServerIssued) {
  client.signsIn = false;
  EXPECT_FALSE(client.Post("my/update_caption", {{"caption", "nobody signed in"}})["_session_expired"].IsNull());
  EXPECT_FALSE(
      client.Post("init/register_user_label_and_invite_code", {{"label", "乗っ取り"}})["_session_expired"].IsNull());
  const auto seasonRewards = [&] {
    return FromMessagePack(client.Get("home/accept_mission_rewards?@=dev-player-1").body);
  };
  EXPECT_FALSE(seasonRewards()["_session_expired"].IsNull()) << "a GET before any session";

  // What the game sends on its way to a session.
  EXPECT_TRUE(client.Post("init/agree_tos", {{"version", "1"}})["_errors"].IsNull());
  client.Post("init/session_reissue");
  EXPECT_TRUE(seasonRewards()["_session_expired"].IsNull());
  EXPECT_TRUE(client.Post("my/update_caption", {{"caption", "本人"}})["_session_expired"].IsNull());
  EXPECT_EQ(server.Me()["caption"], "本人");
  EXPECT_NE(server.Me()["label"], "乗っ取り");
}

TEST_F(OutsideRequestsTest, APagesFormActsOnlyWithTheSessionThatItCarries) {
  const auto sent = [&] { return server["inquiries"].Count({{"user_id", 1}}); };
  const std::string create = "web/inqueries/create?@=dev-player-1&body=hello";
  EXPECT_THAT(client.Get(create).body, HasSubstr("セッション"));
  EXPECT_EQ(sent(), 0) << "with the key alone";

  client.Post("init/session_reissue");
  EXPECT_EQ(client.Get(create + "&_session=guessed").status, 200);
  EXPECT_EQ(sent(), 0) << "with another session";
  const std::string form = client.Get("web/inqueries/index?@=dev-player-1").body;
  EXPECT_THAT(form, HasSubstr(fmt::format("name=\"_session\" value=\"{}\"", client.session)));
  EXPECT_EQ(client.Get(create + "&_session=" + client.session).status, 302);
  EXPECT_EQ(sent(), 1);

  // The link that issues the code with which anybody can take the account over.
  const std::string code = "web/transfer/code?@=dev-player-1";
  const std::string refused = client.Get(code).body;
  EXPECT_THAT(refused, HasSubstr("セッション"));
  EXPECT_THAT(refused, Not(HasSubstr("さんのコード")));
  EXPECT_EQ(server["transfer_codes"].Count({{"user_id", 1}}), 0) << "with the key alone";
  EXPECT_THAT(client.Get("web/transfer/index?@=dev-player-1").body, HasSubstr("_session=" + client.session));
  EXPECT_THAT(client.Get(code + "&_session=" + client.session).body, HasSubstr("さんのコード"));
  EXPECT_EQ(server["transfer_codes"].Count({{"user_id", 1}}), 1);
  EXPECT_THAT(server.TakeProblems(), IsEmpty());
}

TEST_F(OutsideRequestsTest, TheWorldsSerialCodeGivesItsPresentOnce) {
  client.Post("init/session_reissue");
  const std::string redeem = "web/campaigns/redeem?@=dev-player-1&_session=" + client.session + "&code=";
  const auto presents = [&] {
    return server["presents"].Count({{"user_id", 1}, {"reason", "シリアルコードの特典です。"}});
  };
  EXPECT_THAT(client.Get(redeem + "NOSUCHCODE").body, HasSubstr("シリアルコードが正しくありません。"));
  EXPECT_EQ(client.Get(redeem + "OLVANE2026").status, 302);
  EXPECT_THAT(client.Get(redeem + "OLVANE2026").body, HasSubstr("このコードは受け取り済みです。"));
  EXPECT_EQ(presents(), 1);
}

// The field reports what the player gained, and the server takes it as it comes: however large, a request is answered
// at once, the levels match the exp, and no figure runs past its range into less than none.
TEST_F(OutsideRequestsTest, GainsAsLargeAsANumberHoldsAreTakenAtOnceAndNeverWrap) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const auto gain = [&](const std::string& exp, const std::string& gachap) {
    return client.Post("home/get_items", {{"slime_p", "0"}, {"gachap", gachap}, {"penny", "0"}, {"exp", exp}});
  };
  server.Me()["level"] = 1;
  server.Me()["exp"] = 0;
  const auto start = std::chrono::steady_clock::now();
  struct Case {
    std::string exp;
    std::int64_t level;
  };
  for (const Case& each : std::vector<Case>{{"99", 1},
                                            {"1", 2},
                                            {"10000000000000000", 14142136},
                                            {"4611686018427387904", 304029144},
                                            {"4611686018427387904", 429496730}}) {
    SCOPED_TRACE(each.exp);
    EXPECT_THAT(gain(each.exp, "4611686018427387904")["_errors"].Items(), IsEmpty());
    const Row& me = server.Me();
    EXPECT_EQ(me["level"].Int(), each.level);
    EXPECT_LE(me["prev_level_exp"].Int(), me["exp"].Int());
    // The start of the level after the last that 64 bits reach is beyond them, and is named as their end.
    EXPECT_GT(me["next_level_exp"].Int(), std::min(me["exp"].Int(), kMost - 1));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(server.Me()["exp"].Int(), kMost);
  EXPECT_EQ(server["user_items"].Where({{"user_id", 1}, {"item_id", item::kGachap}}).begin()->get()["amount"].Int(),
            kMost);
  EXPECT_THAT(server.TakeProblems(), IsEmpty());
}

}  // namespace
}  // namespace olvane::server
