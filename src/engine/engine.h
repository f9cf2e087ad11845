#pragma once

#include "engine/frame_rate.h"
#include "engine/input/input_queue.h"
#include "engine/scene/callback.h"

namespace olvane {

// The frame loop of one run of the game in a window. Destroying it ends the run.
class Engine {
 public:
  static constexpr int FRAME_RATE = FrameRate::DEFAULT;
  static constexpr float FRAME_SECONDS = 1.0f / FRAME_RATE;

  // Throws with one line for the player when the font is missing.
  explicit Engine(Window& window);

  // Transfers, input and the world's step, without drawing.
  void Step(float seconds);
  void Draw();
  // Steps and draws at the frame rate, sleeping in between, until the app is to quit. Returns the rate that it kept.
  double Run();
  // From then on, each step of Run lasts so many seconds of the game for each second that the frames' thread worked
  // since the last, in place of the real time between them: a driver outside the game that counts time by that work
  // sees every wait and presentation of the game last as long however busy the machine is. Zero paces by real time.
  void PaceByWork(double gameSecondsPerWorkSecond) { secondsPerWorkSecond = gameSecondsPerWorkSecond; }
  // Pauses the app and tells it that it ends.
  void Quit();

 private:
  // Declared first, so that the run ends after the input has let go of it.
  struct RunScope {
    ~RunScope();
  } runScope;
  Window& window;
  InputQueue input;
  double secondsPerWorkSecond = 0;
};

}  // namespace olvane
