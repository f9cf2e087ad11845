#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/wall_clock.h"
#include "net/api.h"
#include "tests/support/frame_watch.h"
#include "tests/support/server_watch.h"
#include "tests/support/test_server.h"

namespace olvane {

// What requests have done to the screens, which a `RoadTest` does without.
struct RoadScreens {
  // In order: "alert TEXT", "update TEXT", "title", "restart", "maintenance URL", "open URL", "hide web view".
  // Every dialog is closed in the next frame, by its decide button.
  std::vector<std::string> events;
  int blockers = 0;
  // The holds of the indicator.
  int loadings = 0;
  bool inReview = false;
  bool restoreEnabled = false;
};

// The request road, the tables and the local server, without screens. The device starts with the key of the
// scenario's player and empty tables.
class RoadTest : public testing::Test {
 protected:
  struct FormCase {
    Request request;
    // "path", then "?name=value&name=value" without escapes and without the fields that every request has.
    std::string expected;
  };

  explicit RoadTest(const TestServer::Options& options = {});
  ~RoadTest() override;

  // Loads all tables and gets a session, as the title screen does. Gives the answer that carried the tables.
  Data SignIn();
  // Runs frames until the request has ended, and gives its value.
  Data Await(const Request& request);
  void RunUntil(const std::function<bool()>& condition);
  // Time stands still while the server works on an answer.
  void RunFrame();
  // Only the data folder and the server survive.
  void Restart();

  // Checks what each operation sends; no handler runs.
  //
  //   ExpectForms({{MyApi::PresentLogs(2, std::nullopt), "my/present_logs?page=2"}, ...});
  void ExpectForms(std::initializer_list<FormCase> cases);

  ManualWallClock clock;
  TestServer server;
  RoadScreens screens;
  float frameSeconds = 1.0f / 60;

 private:
  void StartClient();

  std::optional<ServerWatch> watch;
  // A frame that never ends fails the test too, with where it stood.
  std::atomic<std::int64_t> framesEnded = 0;
  FrameWatch frameWatch{[this] { return FramesInProcess(framesEnded); }};
};

}  // namespace olvane
