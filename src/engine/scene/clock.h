#pragma once

#include <cstdint>

// Frame time, in seconds. It moves only with `World::Step`, so tests own it.
namespace olvane::Clock {

// Game time, which the time scale governs.
double Time();
float DeltaTime();

double RealTime();
float RealDeltaTime();
// Real time in which the screen was in sight: a frame that stood long (a page building, a loaded machine) counts as
// one short frame, so that what must stand for a while before a tap goes on is not taken past by a tap made through it.
double SeenTime();

std::int64_t FrameCount();
// The CPU time that this thread has spent since the frame began, whatever else the machine does; or, once
// `CountWorkInPieces` has been called, the pieces of work that the frame has taken up so far.
double FrameWorkSeconds();
// For a driver that must play the same frames again however busy the machine is: a frame's work is then counted as
// `secondsEach` for each piece that a routine has taken up (`NotePiece`), not by the CPU time it took, which a busy
// machine stretches. Holds for every run after it.
void CountWorkInPieces(double secondsEach);
// A routine has taken up one more piece of its work in this frame.
void NotePiece();

float TimeScale();
void SetTimeScale(float scale);

// For `World::Step`.
void BeginFrame(float realSeconds);

}  // namespace olvane::Clock
