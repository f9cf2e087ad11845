#include "engine/scene/clock.h"

#include <algorithm>
#include <ctime>

#include "base/per_run.h"

namespace olvane::Clock {
namespace {

// After a stall the game goes on from where it was, and does not leap.
constexpr float LONGEST_FRAME = 1.0f / 3;
// The most of a frame that counts as seen.
constexpr float LONGEST_FRAME_SEEN = 1.0f / 10;

double ThreadCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

struct State {
  double time = 0;
  double realTime = 0;
  double seenTime = 0;
  float deltaTime = 0;
  float realDeltaTime = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  double frameCpuStart = 0;
  int piecesThisFrame = 0;
};
PerRun<State> state;

// Not a PerRun: the driver's choice holds across the restarts of its game. Zero measures by CPU time.
double secondsEachPiece = 0;

}  // namespace

double Time() { return state->time; }
float DeltaTime() { return state->deltaTime; }
double RealTime() { return state->realTime; }
float RealDeltaTime() { return state->realDeltaTime; }
double SeenTime() { return state->seenTime; }
std::int64_t FrameCount() { return state->frameCount; }
double FrameWorkSeconds() {
  if (secondsEachPiece > 0) return state->piecesThisFrame * secondsEachPiece;
  return ThreadCpuSeconds() - state->frameCpuStart;
}
void CountWorkInPieces(double secondsEach) { secondsEachPiece = secondsEach; }
void NotePiece() { ++state->piecesThisFrame; }
float TimeScale() { return state->timeScale; }
void SetTimeScale(float scale) { state->timeScale = std::max(scale, 0.0f); }

void BeginFrame(float realSeconds) {
  ++state->frameCount;
  state->frameCpuStart = ThreadCpuSeconds();
  state->piecesThisFrame = 0;
  state->realDeltaTime = realSeconds;
  state->deltaTime = std::min(realSeconds, LONGEST_FRAME) * state->timeScale;
  state->realTime += realSeconds;
  state->seenTime += std::min(realSeconds, LONGEST_FRAME_SEEN);
  state->time += state->deltaTime;
}

}  // namespace olvane::Clock
