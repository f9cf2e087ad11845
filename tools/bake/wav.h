#pragma once

#include <string>
#include <vector>

namespace olvane::bake {

// A file is padded with silence to a multiple of this many samples.
constexpr std::size_t kWavBlockSamples = 121;

// A mono WAV file in IMA ADPCM, a quarter of the size of plain samples.
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace olvane::bake
