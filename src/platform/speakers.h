#pragma once

#include <functional>
#include <memory>
#include <span>

namespace olvane {

// The audio device. It pulls sound on a thread of its own until it is destroyed.
class Speakers {
 public:
  static constexpr int RATE = 44100;

  // Writes interleaved stereo at RATE, each value from -1 to 1.
  using Source = std::function<void(std::span<float>)>;

  virtual ~Speakers() = default;

  virtual void Start(Source source) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// The desktop's default device, or null when there is none.
std::unique_ptr<Speakers> OpenDesktopSpeakers();

}  // namespace olvane
