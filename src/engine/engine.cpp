#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/input/app_events.h"
#include "engine/render/entry_pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "platform/http.h"
#include "platform/memory.h"

namespace olvane {
namespace {

using Pace = std::chrono::steady_clock;

constexpr Pace::duration SECOND = std::chrono::seconds(1);
// After a stall the game goes on from where it was, and does not leap.
constexpr float LONGEST_STEP = 1.0f / 3;

float SecondsOf(Pace::duration span) { return std::chrono::duration<float>(span).count(); }

double ThreadWorkSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// A transfer has several legs, and would otherwise take a frame for each.
void AdvanceTransfersUntil(Pace::time_point due) {
  HttpClient& http = HttpClient::Current();
  while (http.InFlight() > 0) {
    const auto left = std::chrono::floor<std::chrono::milliseconds>(due - Pace::now());
    if (left.count() <= 0) return;
    http.WaitForProgress(left);
  }
}

}  // namespace

Engine::Engine(Window& window) : window(window), input(window) {
  ReturnLargeBlocksWhenFreed();
  Font::Load();
  // A transfer's deadline moves with the frames, as every other wait of the game does.
  HttpClient::UseClock(&Clock::RealTime);
}

Engine::RunScope::~RunScope() { EndRun(); }

void Engine::Step(float seconds) {
  HttpClient::Current().Poll();
  try {
    input.Dispatch();
  } catch (...) {
    Log::Error(ErrorText(std::current_exception()) + " in the handling of input");
  }
  if (AppEvents::IsPaused()) return;
  World::Step(seconds);
}

void Engine::Draw() {
  try {
    const PixelSize size = window.Size();
    if (!window.ShowsFrames()) {
      window.Present(Renderer::Get().Draw(size));
      return;
    }
    window.Present(EntryPictures::Draw([size]() -> const DrawList& { return Renderer::Get().Draw(size); }));
    EntryPictures::FrameShown();
  } catch (...) {
    Log::Error(ErrorText(std::current_exception()) + " in drawing");
  }
}

double Engine::Run() {
  const Pace::time_point began = Pace::now();
  Pace::time_point last = began, due = began;
  double workedUntil = ThreadWorkSeconds();
  std::int64_t frames = 0;
  while (!AppEvents::IsQuitRequested()) {
    const Pace::time_point now = Pace::now();
    const double worked = ThreadWorkSeconds();
    const float step = secondsPerWorkSecond > 0 ? static_cast<float>((worked - workedUntil) * secondsPerWorkSecond)
                                                : SecondsOf(now - last);
    workedUntil = worked;
    Step(std::min(step, LONGEST_STEP));
    HttpClient::Current().Poll();  // What this frame has asked for travels while it is drawn.
    if (!AppEvents::IsPaused()) Draw();
    FrameRate::NoteLast(
        {.sinceLastSeconds = frames > 0 ? SecondsOf(now - last) : 0, .workSeconds = SecondsOf(Pace::now() - now)});
    last = now;
    ++frames;
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + SECOND / FrameRate::Target(), Pace::now());
    AdvanceTransfersUntil(due);
    std::this_thread::sleep_until(due);
  }
  return static_cast<double>(frames) / SecondsOf(Pace::now() - began);
}

void Engine::Quit() {
  AppEvents::SetPaused(true);
  AppEvents::Quit()();
}

}  // namespace olvane
