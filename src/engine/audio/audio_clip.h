#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/sound_decoder.h"

namespace olvane {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A decoded sound. Lengths and positions count samples at the rate of its file.
class AudioClip {
 public:
  explicit AudioClip(Pcm pcm) : pcm(std::move(pcm)) {}

  // WAV or MP3, whatever the file is called. Null when it is missing, holds more than `maxBytes` or cannot be decoded.
  static AudioClipPtr Decode(std::string_view bytes);
  static AudioClipPtr Load(const std::filesystem::path& file, std::size_t maxBytes = MOST_READ_BYTES);

  int Samples() const { return static_cast<int>(pcm.values.size()) / pcm.channels; }
  int Frequency() const { return pcm.rate; }
  float Length() const { return static_cast<float>(Samples()) / static_cast<float>(pcm.rate); }

  // From -1 to 1; side 0 is left and 1 is right.
  float Value(int sample, int side) const {
    return static_cast<float>(pcm.values[pcm.channels == 1 ? sample : 2 * sample + side]) / 32768.0f;
  }

 private:
  Pcm pcm;
};

}  // namespace olvane
