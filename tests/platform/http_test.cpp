#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <atomic>
#include <thread>

#include "base/per_run.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace {

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

PerRun<double> fakeNow;
double FakeNow() { return *fakeNow; }

std::string Gzipped(const std::string& bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

class Http : public testing::Test {
 protected:
  Http() {
    server.set_keep_alive_max_count(1);
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Seen", request.get_header_value("X-Sent"));
      response.set_content(request.body, "text/plain");
    });
    server.Get("/file", [](auto&, httplib::Response& response) { response.set_content("picture", "image/png"); });
    server.Get("/away", [](auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const int left = std::stoi(request.matches[1]);
      if (left == 0) return response.set_content("landed", "text/plain");
      response.set_redirect("/hop/" + std::to_string(left - 1));
    });
    // Headers of the given length in all, in pieces shorter than the longest header line that the library takes.
    server.Get("/headers", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t length = std::stoul(request.get_param_value("length"));
      for (std::size_t piece = 0; piece < 4; ++piece) {
        response.set_header("X-Pad" + std::to_string(piece), std::string(length / 4 + (piece < length % 4), 'a'));
      }
      response.set_content("whole", "text/plain");
    });
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Http() override {
    server.stop();
    thread.join();
  }

  HttpTransfer Run(HttpRequest request) {
    const auto transfer = client.Start(std::move(request));
    EXPECT_FALSE(transfer->isDone);
    while (client.InFlight() > 0) client.WaitForProgress(std::chrono::milliseconds(50));
    EXPECT_TRUE(transfer->isDone);
    return *transfer;
  }

  httplib::Server server;
  std::thread thread;
  std::string base;
  HttpClient& client = HttpClient::Current();
};

TEST_F(Http, PostsAnEncodedFormWithHeaders) {
  const auto answer =
      Run({.url = base + "/echo", .form = HttpFields{{"a[]", "1 &é"}, {"a[]", ""}}, .headers = {{"X-Sent", "yes"}}});
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.body, "a%5B%5D=1%20%26%C3%A9&a%5B%5D=");
  EXPECT_EQ(answer.Header("x-seen"), "yes");
}

TEST_F(Http, DownloadsAFileOnlyWhenItSucceeds) {
  const auto file = Paths::Data() / "a/b.png";
  EXPECT_EQ(Run({.url = base + "/missing", .downloadTo = file}).status, 404);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Run({.url = base + "/file", .downloadTo = file}).progress, 1);
  EXPECT_EQ(ReadAllBytes(file), "picture");
}

TEST_F(Http, ReportsFailuresAndSpeaksOnlyHttp) {
  for (const std::string& url : {base + "/missing", base + "/away", std::string("file:///etc/passwd"),
                                 std::string("http://127.0.0.1:1/"), std::string()}) {
    const auto answer = Run({.url = url});
    EXPECT_NE(answer.error, "") << url;
    EXPECT_EQ(answer.body, "") << url;
  }
}

// At most eight redirections, and 256 KB of headers: each at its bound, and one past it.
TEST_F(Http, AnAnswerThatLeadsOnTooOftenOrWhoseHeadersGoOnTooLongFails) {
  EXPECT_EQ(Run({.url = base + "/hop/8"}).body, "landed");
  EXPECT_NE(Run({.url = base + "/hop/9"}).error, "");

  const HttpTransfer probe = Run({.url = base + "/headers?length=4000"});
  ASSERT_EQ(probe.body, "whole");
  // The status line without its end, each header as it was sent, and the blank line.
  std::size_t sent = probe.statusLine.size() + 2;
  for (const auto& [name, value] : probe.headers) sent += name.size() + value.size() + 4;
  const std::size_t most = 4000 + (256 * 1024 - sent);
  EXPECT_EQ(Run({.url = base + "/headers?length=" + std::to_string(most)}).body, "whole");
  const HttpTransfer over = Run({.url = base + "/headers?length=" + std::to_string(most + 1)});
  EXPECT_EQ(over.error, "The answer's headers go on too long");
  EXPECT_EQ(over.body, "");
}

// A redirect is followed only to the request's own scheme, host and port, with its form where a 307 or a 308 sends it
// again; one that may lead anywhere, as a web page may, follows it elsewhere too. Of every kind of transfer.
TEST_F(Http, ARedirectLeadsOnlyWhereTheRequestMayGo) {
  httplib::Server other;
  std::atomic<int> reached = 0;
  other.Post("/catch",
             [&](auto&, httplib::Response& response) { ++reached, response.set_content("caught", "text/plain"); });
  other.Get("/catch",
            [&](auto&, httplib::Response& response) { ++reached, response.set_content("caught", "text/plain"); });
  const std::string elsewhere = "http://127.0.0.1:" + std::to_string(other.bind_to_any_port("127.0.0.1"));
  std::thread otherThread([&] { other.listen_after_bind(); });
  while (!other.is_running()) std::this_thread::yield();
  const auto leadTo = [&](const std::string& path, const std::string& target) {
    server.Post(path + R"(/(\d+))", [target](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(target, std::stoi(request.matches[1]));
    });
    server.Get(path + R"(/(\d+))", [target](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(target, std::stoi(request.matches[1]));
    });
  };
  leadTo("/away", elsewhere + "/catch");
  leadTo("/home", "/echo");

  for (const int status : {301, 302, 303, 307, 308}) {
    for (const HttpKind kind : EnumValues<HttpKind>()) {
      const HttpTransfer led =
          Run({.url = base + "/away/" + std::to_string(status), .form = HttpFields{{"_sign", "s"}}, .kind = kind});
      EXPECT_EQ(led.error, "Led to another origin") << status << " " << EnumName(kind);
      EXPECT_EQ(led.body, "") << status;
    }
    const HttpTransfer file =
        Run({.url = base + "/away/" + std::to_string(status), .downloadTo = Paths::Data() / "led.png"});
    EXPECT_NE(file.error, "") << status;
    EXPECT_FALSE(std::filesystem::exists(Paths::Data() / "led.png")) << status;
  }
  EXPECT_EQ(reached, 0);

  const HttpTransfer again = Run({.url = base + "/home/307", .form = HttpFields{{"a", "1"}}});
  EXPECT_EQ(again.body, "a=1");
  EXPECT_EQ(again.redirectedTo, base + "/echo");
  EXPECT_EQ(Run({.url = base + "/home/303", .form = HttpFields{{"a", "1"}}}).status, 404) << "no form: a GET";

  const HttpTransfer page = Run({.url = base + "/away/302", .kind = HttpKind::Page, .followsAnyOrigin = true});
  EXPECT_EQ(page.body, "caught");
  EXPECT_EQ(page.redirectedTo, elsewhere + "/catch");
  EXPECT_EQ(reached, 1);
  other.stop();
  otherThread.join();
}

// A transfer past what its kind may bring or take fails as a broken one does, and keeps nothing of what came.
class HttpLimitsTest : public Http {
 protected:
  HttpLimitsTest() {
    HttpClient::UseClock(&FakeNow);
    HttpClient::SetLimits(HttpKind::Picture, {.maxBytes = MEGABYTE, .deadlineSeconds = 60, .stallSeconds = 10});
    // 8 KB that become 8 MB.
    for (const std::size_t size : {MEGABYTE / 2, MEGABYTE, MEGABYTE + 1, 8 * MEGABYTE}) {
      server.Get("/packed/" + std::to_string(size),
                 [packed = Gzipped(std::string(size, 'a'))](auto&, httplib::Response& response) {
                   response.set_header("Content-Encoding", "gzip");
                   response.set_content(packed, "image/png");
                 });
    }
    for (const std::size_t size : {MEGABYTE, MEGABYTE + 1}) {
      server.Get("/plain/" + std::to_string(size), [size](auto&, httplib::Response& response) {
        response.set_content(std::string(size, 'a'), "image/png");
      });
    }
    // What the request asked to have its body packed in.
    server.Get("/encodings", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Accept-Encoding"), "text/plain");
    });
    // Bytes that never stop coming: fast, or one every few milliseconds.
    server.Get("/endless", [this](const httplib::Request& request, httplib::Response& response) {
      const bool trickles = request.has_param("slowly");
      response.set_chunked_content_provider("image/png", [this, trickles](std::size_t, httplib::DataSink& sink) {
        if (trickles) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !released && sink.write(std::string(trickles ? 1 : 64 * 1024, 'a').data(), trickles ? 1 : 64 * 1024);
      });
    });
    server.Get("/silent", [this](auto&, httplib::Response& response) {
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.set_content("late", "image/png");
    });
  }

  ~HttpLimitsTest() override { released = true; }

  // Moves the clock a second with every poll.
  HttpTransfer RunTimed(HttpRequest request) {
    request.kind = HttpKind::Picture;
    const auto transfer = client.Start(std::move(request));
    for (int second = 0; second < 1000 && !transfer->isDone; ++second) {
      client.WaitForProgress(std::chrono::milliseconds(20));
      *fakeNow += 1;
    }
    EXPECT_TRUE(transfer->isDone);
    return *transfer;
  }

  std::atomic<bool> released = false;
};

// No body is asked for packed, and one sent packed all the same is taken as it travels: inflating it on the frames'
// thread, a few kilobytes became a picture's limit and took a frame of a third of a second.
TEST_F(HttpLimitsTest, ABodyIsTakenAsItTravels) {
  EXPECT_EQ(RunTimed({.url = base + "/encodings"}).body, "");
  for (const std::string& path : {"/packed/1048577", "/packed/8388608"}) {
    const HttpTransfer answer = RunTimed({.url = base + path});
    EXPECT_EQ(answer.error, "") << path;
    EXPECT_LT(answer.body.size(), 16u << 10) << path;
    EXPECT_EQ(answer.body.substr(0, 2), "\x1f\x8b") << path;
  }
  // At the bound, and a byte past it.
  EXPECT_EQ(RunTimed({.url = base + "/plain/1048576"}).body.size(), MEGABYTE);
  for (const std::string& path : {"/plain/1048577", "/endless"}) {
    const HttpTransfer answer = RunTimed({.url = base + path});
    EXPECT_EQ(answer.error, "The answer is larger than 1048576 bytes") << path;
    EXPECT_TRUE(answer.body.empty()) << path;
  }
  const auto file = Paths::Data() / "big.png";
  EXPECT_NE(RunTimed({.url = base + "/endless", .downloadTo = file}).error, "");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Transfers that share an allowance take no more in all than it has, whatever each may take, failed ones included.
TEST_F(HttpLimitsTest, TransfersThatShareAnAllowanceTakeNoMoreThanItHas) {
  const auto allowance = std::make_shared<HttpAllowance>(HttpAllowance{.bytes = MEGABYTE + MEGABYTE / 2});
  const auto first = client.Start({.url = base + "/plain/1048576", .kind = HttpKind::Picture, .allowance = allowance});
  const HttpTransfer second = RunTimed({.url = base + "/plain/1048576", .allowance = allowance});
  while (!first->isDone) client.WaitForProgress(std::chrono::milliseconds(20));
  const bool isFirstWhole = first->error.empty();
  EXPECT_NE(isFirstWhole, second.error.empty()) << "one of them, whichever came first";
  EXPECT_EQ((isFirstWhole ? second.error : first->error), "The answers together are larger than they may be");
  EXPECT_LE(allowance->bytes, MEGABYTE / 2);
  EXPECT_TRUE(allowance->isSpent);

  const auto exact = std::make_shared<HttpAllowance>(HttpAllowance{.bytes = MEGABYTE});
  EXPECT_EQ(RunTimed({.url = base + "/plain/1048576", .allowance = exact}).body.size(), MEGABYTE) << "at the bound";
  EXPECT_EQ(exact->bytes, 0u);
  EXPECT_FALSE(exact->isSpent);
  EXPECT_NE(RunTimed({.url = base + "/file", .allowance = exact}).error, "") << "past it";
}

TEST_F(HttpLimitsTest, ATransferThatStallsOrNeverEndsIsGivenUp) {
  const HttpTransfer silent = RunTimed({.url = base + "/silent"});
  EXPECT_EQ(silent.error, "Nothing arrived for 10 s");
  EXPECT_LE(*fakeNow, 12);
  const HttpTransfer trickling = RunTimed({.url = base + "/endless?slowly"});
  EXPECT_EQ(trickling.error, "No whole answer within 60 s");
  EXPECT_LT(trickling.receivedBytes, MEGABYTE);
  EXPECT_EQ(client.InFlight(), 0);
}

// A picture that comes a byte a piece arrives whole, and is checked once, when it has all arrived; pieces that come too
// slowly are given up at the deadline, as any trickle is.
TEST_F(HttpLimitsTest, APictureThatComesAByteAPieceIsCheckedOnceWhole) {
  const std::string picture = Bitmap(48, 48, {40, 90, 200, 255}).EncodePng();
  server.Get("/pieces", [picture](auto&, httplib::Response& response) {
    response.set_chunked_content_provider("image/png",
                                          [picture, at = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
                                            if (at == picture.size()) {
                                              sink.done();
                                              return true;
                                            }
                                            return sink.write(picture.data() + at++, 1);
                                          });
  });
  const auto checks = std::make_shared<std::atomic<int>>(0);
  const HttpTransfer answer = RunTimed({.url = base + "/pieces", .check = [checks](std::string_view body) {
                                          ++*checks;
                                          return Bitmap::IsWhole(body) ? std::string() : std::string("bogus");
                                        }});
  EXPECT_EQ(answer.error, "");
  EXPECT_EQ(answer.body, picture);
  EXPECT_EQ(answer.receivedBytes, picture.size());
  EXPECT_EQ(*checks, 1);
}

// A body that has all arrived has brought all it had to: a check that takes longer than the limits of its transfer
// fails it on neither, as a large picture's decoding would on a loaded phone.
TEST_F(HttpLimitsTest, ABodyBeingCheckedIsNeitherStalledNorLate) {
  // Shared with the check, which may outlive the test.
  const auto isHeld = std::make_shared<std::atomic<bool>>(true);
  const auto slow = [isHeld](std::string_view) {
    while (*isHeld) std::this_thread::yield();
    return std::string();
  };
  const auto checked = client.Start({.url = base + "/file", .kind = HttpKind::Picture, .check = slow});
  for (int second = 0; second < 120; ++second) {
    client.WaitForProgress(std::chrono::milliseconds(2));
    *fakeNow += 1;
  }
  EXPECT_FALSE(checked->isDone) << checked->error;
  *isHeld = false;
  while (!checked->isDone) client.WaitForProgress(std::chrono::milliseconds(2));
  EXPECT_EQ(checked->error, "");
  EXPECT_EQ(checked->body, "picture");
}

// A body that has all arrived is checked apart from the frames: the transfer is done only once its check has answered,
// with the body it accepted or the error it gave and no body. One dropped meanwhile is dropped with its check.
TEST_F(Http, ATransferWithACheckIsDoneOnceItsBodyHasBeenChecked) {
  // Shared with the checks, which may outlive the test.
  const auto isHeld = std::make_shared<std::atomic<bool>>(true);
  const auto refusing = [isHeld](std::string_view body) {
    while (*isHeld) std::this_thread::yield();
    return body == "picture" ? std::string("not whole") : std::string();
  };
  const auto held = client.Start({.url = base + "/file", .check = refusing});
  for (int poll = 0; poll < 100; ++poll) client.WaitForProgress(std::chrono::milliseconds(2));
  EXPECT_FALSE(held->isDone);
  EXPECT_EQ(client.InFlight(), 1);
  *isHeld = false;
  while (client.InFlight() > 0) client.WaitForProgress(std::chrono::milliseconds(2));
  EXPECT_TRUE(held->isDone);
  EXPECT_EQ(held->error, "not whole");
  EXPECT_EQ(held->body, "");

  const auto accepting = [](std::string_view body) { return body.size() == 7 ? std::string() : std::string("cut"); };
  const HttpTransfer accepted = Run({.url = base + "/file", .check = accepting});
  EXPECT_EQ(accepted.error, "");
  EXPECT_EQ(accepted.body, "picture");

  *isHeld = true;
  auto dropped = client.Start({.url = base + "/file", .check = refusing});
  for (int poll = 0; poll < 20; ++poll) client.WaitForProgress(std::chrono::milliseconds(2));
  dropped.reset();
  client.Poll();
  EXPECT_EQ(client.InFlight(), 0);
  *isHeld = false;
}

TEST_F(Http, DroppingATransferCancelsIt) {
  auto transfer = client.Get(base + "/file", HttpKind::Picture);
  client.Poll();
  transfer.reset();
  EXPECT_EQ(client.InFlight(), 0);
  client.Poll();
}

}  // namespace
}  // namespace olvane
