#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace {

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

TEST_F(Http, DroppingATransferCancelsIt) {
  auto transfer = client.Get(base + "/file");
  client.Poll();
  transfer.reset();
  EXPECT_EQ(client.InFlight(), 0);
  client.Poll();
}

}  // namespace
}  // namespace olvane
