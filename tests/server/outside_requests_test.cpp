// What the server does with requests that none of the game's own clients would send.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "server/codec.h"
#include "server/http_listener.h"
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

// Peers that send a byte now and then, more of them than there are workers, hold none of them: the game's requests are
// served while they go on, and each is closed at its deadline however it paces its bytes.
TEST(HttpListenerTest, PeersThatSendSlowlyNeitherStopServiceNorOutlastTheirDeadline) {
  std::mutex mutex;
  std::vector<std::string> problems;
  const HttpListener::Deadlines deadlines{.head = std::chrono::seconds(2), .request = std::chrono::seconds(3)};
  HttpListener listener(
      0, [&](const Call&, Peer) { return Reply{.body = "served"}; },
      [&](const std::string& problem) {
        const std::scoped_lock lock(mutex);
        problems.push_back(problem);
      },
      deadlines);
  const int port = listener.Port();
  const std::string head = Head(port);
  const std::string body(64, 'b');
  const std::string post =
      fmt::format("POST /web/x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", port,
                  body.size());

  constexpr int kSlowPeers = 2 * HttpListener::kWorkers;
  std::atomic<bool> stop = false;
  std::atomic<int> givenUp = 0;
  std::atomic<int> sent = 0;
  std::vector<std::thread> peers;
  for (int peer = 0; peer < kSlowPeers; ++peer) {
    // Half are slow with the head, half with the body of a request whose head came at once.
    const bool slowBody = peer % 2 == 1;
    const int socket = ConnectTo(port);
    if (slowBody) ::send(socket, post.data(), post.size(), MSG_NOSIGNAL);
    peers.emplace_back([&, socket, slowBody] {
      const Trickled trickled = Trickle(socket, slowBody ? body : head, std::chrono::milliseconds(500), stop);
      if (trickled == Trickled::GivenUpByServer) ++givenUp;
      if (trickled == Trickled::Sent) ++sent;
      close(socket);
    });
  }
  for (int request = 0; request < 5; ++request) {
    EXPECT_THAT(Exchange(port, head), HasSubstr("served")) << "while the slow peers go on";
  }
  EXPECT_EQ(sent, 0) << "served only once slow peers had sent all";

  // Either takes well over its deadline to send, at a byte every half a second.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (givenUp < kSlowPeers && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  stop = true;
  for (std::thread& peer : peers) peer.join();
  EXPECT_EQ(givenUp, kSlowPeers);
  EXPECT_THAT(Exchange(port, head), HasSubstr("served"));
  const std::scoped_lock lock(mutex);
  EXPECT_THAT(problems, testing::Contains(HasSubstr("had not come within 2 s")));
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

}  // namespace
}  // namespace olvane::server
