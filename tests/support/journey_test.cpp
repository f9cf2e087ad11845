#include "tests/support/journey_test.h"

#include <chrono>
#include <stdexcept>

#include "app/app.h"
#include "base/random.h"
#include "platform/http.h"
#include "tests/support/downloads.h"
#include "tests/support/test_clock.h"

namespace olvane {

using namespace std::chrono_literals;

JourneyTest::JourneyTest(const std::string& scenario) : clock(TestClock::Start()), server({.scenario = scenario}) {}

JourneyTest::~JourneyTest() = default;

void JourneyTest::Launch() {
  if (app) return;
  if (launches == 0 && startsDownloaded) InstallDownloads(server);
  Random::Seed(++launches);
  app = std::make_unique<App>(window, server.ClientSettings() + "\n" + settings);
  OnLaunched();
}

void JourneyTest::Quit() { app.reset(); }

void JourneyTest::Restart() {
  Quit();
  Launch();
}

void JourneyTest::SkipTime(TimeSpan span) {
  clock.Advance(span);
  server.SetNow(TestServer::kStart + clock.Elapsed().TotalSeconds());
}

void JourneyTest::RunFrame() {
  Launch();
  SkipTime(TestClock::FRAME);
  AwaitServer();
  app->GetEngine().Step(Engine::FRAME_SECONDS);
}

void JourneyTest::Draw() {
  Launch();
  app->GetEngine().Draw();
}

// An answer takes no game time, however busy the machine is, unless the server holds it on purpose.
void JourneyTest::AwaitServer() {
  const auto limit = std::chrono::steady_clock::now() + 120s;
  HttpClient& http = HttpClient::Current();
  while (http.InFlight() > server.Holding()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the server does not answer");
    http.WaitForProgress(2ms);
  }
}

}  // namespace olvane
