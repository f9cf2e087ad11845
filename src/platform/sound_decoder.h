#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace olvane {

// Decoded sound at the file's own rate: mono, or interleaved stereo.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> values;
};

// Decodes WAV or MP3, told apart by content. Needs no audio device. Nothing for other or damaged bytes, nor for a
// sound longer than any of the game's.
std::optional<Pcm> DecodeSound(std::string_view bytes);

}  // namespace olvane
