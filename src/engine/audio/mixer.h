#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/speakers.h"

namespace olvane {

class AudioChannel;

// Sums all channels for the speakers. Until it is given some it is silent, and the frames move the channels on.
class Mixer {
 public:
  static Mixer& Get();

  // Null leaves it silent.
  void Connect(std::unique_ptr<Speakers> device);
  bool IsSilent() const { return !speakers; }
  void SetPaused(bool paused);

  void Add(std::shared_ptr<AudioChannel> channel);
  void Remove(const std::shared_ptr<AudioChannel>& channel);

 private:
  void Fill(std::span<float> output);

  std::mutex mutex;
  std::vector<std::shared_ptr<AudioChannel>> channels;
  // Last, so that its thread ends before what it reads.
  std::unique_ptr<Speakers> speakers;
};

}  // namespace olvane
