/*
 * Packs float samples into a WAV file of fixed-size IMA ADPCM blocks. Each block opens with one
 * exact sample and the current step index, followed by 120 samples as four-bit codes. One Coder
 * runs through the whole file and follows the decoder's state, so samples must be encoded once
 * each and in order.
 */
#include "tools/bake/wav.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace olvane::bake {
namespace {

// Four bytes of header and 120 codes at two to a byte make 64 bytes.
constexpr std::size_t kBlockBytes = 4 + (kWavBlockSamples - 1) / 2;

// The format's quantiser steps, and how each code moves through them.
constexpr std::array<int, 89> kSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by a code without its sign bit: small changes make the next step finer, large ones make
// it coarser.
constexpr std::array<int, 8> kStepMoves{-1, -1, -1, -1, 2, 4, 6, 8};

struct Coder {
  int Predicted = 0, StepIndex = 0;

  // The three bits stand for a whole, a half and a quarter step. From 0 with a step of 7, a sample
  // of 10 takes the first two (7 + 3), giving code 6, a prediction of 10 and step index 6.
  int Encode(int sample) {
    int step = kSteps[StepIndex], rest = std::abs(sample - Predicted), change = step >> 3, code = 0;
    for (int bit = 4; bit > 0; bit >>= 1, step >>= 1) {
      if (rest < step) continue;
      code |= bit;
      rest -= step;
      change += step;
    }
    const bool falls = sample < Predicted;
    // The prediction moves by the quantised change and not to the true sample, because the decoder
    // knows only the codes. This keeps errors from building up.
    Predicted = std::clamp(Predicted + (falls ? -change : change), -32768, 32767);
    StepIndex = std::clamp<int>(StepIndex + kStepMoves[code], 0, kSteps.size() - 1);
    return falls ? code | 8 : code;
  }
};

std::string LittleEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& body) {
  // RIFF wants a padding byte after a body of odd length. The bodies built here are all even, so
  // none is added.
  return name + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const auto sampleAt = [&](std::size_t index) {
    const float sample = index < samples.size() ? std::clamp(samples[index], -1.0f, 1.0f) : 0;
    return static_cast<int>(std::lround(sample * 32767));
  };
  std::string data;
  Coder coder;
  for (std::size_t first = 0; first < samples.size(); first += kWavBlockSamples) {
    coder.Predicted = sampleAt(first);
    data += LittleEndian(coder.Predicted, 2) + LittleEndian(coder.StepIndex, 2);
    for (std::size_t i = 1; i < kWavBlockSamples; i += 2) {
      // The earlier sample goes into the low half of the byte. It has its own statement because
      // the order of two Encode calls within one expression would be unspecified.
      const int low = coder.Encode(sampleAt(first + i));
      data += static_cast<char>(low | coder.Encode(sampleAt(first + i + 1)) << 4);
    }
  }
  constexpr int kImaAdpcm = 0x11, kChannels = 1, kBitsPerSample = 4, kExtraBytes = 2;
  const std::string format = LittleEndian(kImaAdpcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(sampleRate, 4) +
                             LittleEndian(sampleRate * kBlockBytes / kWavBlockSamples, 4) +
                             LittleEndian(kBlockBytes, 2) + LittleEndian(kBitsPerSample, 2) +
                             LittleEndian(kExtraBytes, 2) + LittleEndian(kWavBlockSamples, 2);
  return Chunk("RIFF",
               "WAVE" + Chunk("fmt ", format) + Chunk("fact", LittleEndian(samples.size(), 4)) + Chunk("data", data));
}

}  // namespace olvane::bake
