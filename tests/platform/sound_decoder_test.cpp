#include "platform/sound_decoder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/paths.h"

namespace olvane {
namespace {

std::string LittleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(std::string_view name, const std::string& body) {
  return std::string(name) + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body +
         (body.size() % 2 ? "\0" : "");
}

// IMA ADPCM with codes from a seeded noise, whose samples swing over the whole range and so meet both clamps.
std::string ImaWav(int channels, int blockBytes, int blocks, std::uint32_t factSamples, std::uint32_t seed) {
  std::string data;
  for (int block = 0; block < blocks; ++block) {
    for (int channel = 0; channel < channels; ++channel) {
      data += LittleEndian(seed >> 8, 2) + static_cast<char>((seed >> 3) % 89) + '\0';
      seed = seed * 1664525 + 1013904223;
    }
    for (int i = 4 * channels; i < blockBytes; ++i, seed = seed * 1664525 + 1013904223)
      data += static_cast<char>(seed >> 24);
  }
  const int perBlock = (blockBytes - 4 * channels) * 2 / channels + 1;
  const std::string format = LittleEndian(0x11, 2) + LittleEndian(channels, 2) + LittleEndian(22050, 4) +
                             LittleEndian(22050 * blockBytes / perBlock, 4) + LittleEndian(blockBytes, 2) +
                             LittleEndian(4, 2) + LittleEndian(2, 2) + LittleEndian(perBlock, 2);
  return Chunk("RIFF",
               "WAVE" + Chunk("fmt ", format) + Chunk("fact", LittleEndian(factSamples, 4)) + Chunk("data", data));
}

// What SDL makes of the file, for comparison; as the decoder does, nothing for no samples.
std::optional<Pcm> SdlDecode(const std::string& bytes) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &size)) {
    return std::nullopt;
  }
  Pcm pcm{.rate = spec.freq, .channels = spec.channels, .values = std::vector<std::int16_t>(size / 2)};
  if (size > 0) std::memcpy(pcm.values.data(), data, size);
  SDL_FreeWAV(data);
  if (pcm.values.empty()) return std::nullopt;
  return pcm;
}

void ExpectSameAsSdl(const std::string& bytes, const std::string& what) {
  const std::optional<Pcm> ours = DecodeSound(bytes), sdl = SdlDecode(bytes);
  ASSERT_EQ(ours.has_value(), sdl.has_value()) << what;
  if (!ours) return;
  EXPECT_EQ(ours->rate, sdl->rate) << what;
  EXPECT_EQ(ours->channels, sdl->channels) << what;
  ASSERT_EQ(ours->values.size(), sdl->values.size()) << what;
  EXPECT_TRUE(ours->values == sdl->values) << what;
}

TEST(SoundDecoder, ImaAdpcmGivesTheSamplesThatSdlGives) {
  for (const int channels : {1, 2}) {
    for (const int blockBytes : {64, 1024}) {
      ExpectSameAsSdl(ImaWav(channels, blockBytes, 7, 100, 17u * channels + blockBytes),
                      fmt::format("{} channels, {} bytes a block", channels, blockBytes));
    }
  }
  std::ostringstream baked;
  baked << std::ifstream(Paths::Baked() / "builtin/bgm_01.wav", std::ios::binary).rdbuf();
  ASSERT_GT(baked.view().size(), 1000u);
  ExpectSameAsSdl(baked.str(), "the title music");

  // A cut block, an unknown step and a block size that does not fit its channels are left to SDL.
  std::string cut = ImaWav(1, 64, 3, 0, 5);
  cut.resize(cut.size() - 10);
  cut.replace(4, 4, LittleEndian(static_cast<std::uint32_t>(cut.size() - 8), 4));
  std::string badStep = ImaWav(2, 64, 3, 0, 9);
  badStep[badStep.find("data") + 8 + 2] = '\x60';
  for (const auto& [bytes, what] : {std::pair(cut, "a cut block"), std::pair(badStep, "an unknown step"),
                                    std::pair(ImaWav(2, 68, 2, 0, 3), "an odd block")}) {
    ExpectSameAsSdl(bytes, what);
  }
}

// The largest block allocated while it is watched.
std::atomic<std::size_t>* largestAllocation = nullptr;

void WatchAllocation(const volatile void*, std::size_t size) {
  if (const auto largest = largestAllocation) *largest = std::max(largest->load(), size);
}

// A data chunk that names more bytes than the file holds is read as it is cut, and no room is made for the rest.
TEST(SoundDecoder, ACutChunkIsReadAsItIsCut) {
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(&WatchAllocation, [](const volatile void*) {});
  ASSERT_TRUE(installed);
  std::string cut =
      Chunk("RIFF", "WAVE" +
                        Chunk("fmt ", LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(8000, 4) +
                                          LittleEndian(16000, 4) + LittleEndian(2, 2) + LittleEndian(16, 2)) +
                        "data" + LittleEndian(0xFF000000, 4) + LittleEndian(7, 2) + LittleEndian(9, 2));

  std::atomic<std::size_t> largest = 0;
  largestAllocation = &largest;
  const std::optional<Pcm> pcm = DecodeSound(cut);
  largestAllocation = nullptr;
  EXPECT_LT(largest, 1u << 20);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->values, (std::vector<std::int16_t>{7, 9}));
}

// A chunk that names more than its file holds, whichever chunk it is, makes room for no more than the file.
TEST(SoundDecoder, AChunkThatClaimsMoreThanItsFileHoldsReservesNoMore) {
  const std::string pcm = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(8000, 4) + LittleEndian(16000, 4) +
                          LittleEndian(2, 2) + LittleEndian(16, 2);
  const std::string samples(100, '\x20'), huge = LittleEndian(0x7FFFFFF0, 4);
  std::string ima = ImaWav(1, 64, 3, 0, 5);
  ima.replace(ima.find("data") + 4, 4, huge);
  const std::tuple<std::string, bool, const char*> cases[] = {
      {ima, true, "blocks"},
      {Chunk("RIFF", "WAVE" + Chunk("fmt ", pcm) + "fact" + huge + samples + Chunk("data", samples)), false,
       "a count that swallows the samples"},
      {Chunk("RIFF", "WAVE" + ("fmt " + huge + pcm) + Chunk("data", samples)), false, "a format"},
  };
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(&WatchAllocation, [](const volatile void*) {});
  ASSERT_TRUE(installed);
  for (const auto& [bytes, decodes, what] : cases) {
    std::atomic<std::size_t> largest = 0;
    largestAllocation = &largest;
    const std::optional<Pcm> pcm = DecodeSound(bytes);
    largestAllocation = nullptr;
    EXPECT_EQ(pcm.has_value(), decodes) << what;
    EXPECT_LT(largest, 1u << 20) << what;
  }
}

// Ten minutes of stereo at 48 kHz, as values, by the reader of whole IMA ADPCM blocks and by SDL's of plain 8-bit
// samples: a file at the bound decodes, and one past it is refused before any room is made for its samples, which
// would have taken four times a sound's whole transfer for IMA's four bits a sample.
TEST(SoundDecoder, AWavLongerThanAnySoundOfTheGameIsRefusedBeforeItsSamplesAreMade) {
  constexpr std::size_t MOST_VALUES = std::size_t{10} * 60 * 48000 * 2;
  // 2,041 samples a block of 1,024 bytes.
  constexpr int IMA_BLOCKS = MOST_VALUES / 2041;
  const auto plain = [](std::size_t samples) {
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(48000, 4) +
                               LittleEndian(48000, 4) + LittleEndian(1, 2) + LittleEndian(8, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", std::string(samples, '\x90')));
  };
  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(&WatchAllocation, [](const volatile void*) {});
  ASSERT_TRUE(installed);
  // A data chunk that claims a block more than the file holds is cut, and left to SDL, which decodes what is there.
  std::string cutIma = ImaWav(1, 1024, IMA_BLOCKS + 1, 0, 3);
  const std::size_t dataSize = cutIma.find("data") + 4;
  cutIma.replace(dataSize, 4, LittleEndian((IMA_BLOCKS + 2) * 1024, 4));
  const std::tuple<std::string, std::size_t, const char*> cases[] = {
      {ImaWav(1, 1024, IMA_BLOCKS, 0, 3), std::size_t{IMA_BLOCKS} * 2041, "IMA ADPCM at the bound"},
      {ImaWav(1, 1024, IMA_BLOCKS + 1, 0, 3), 0, "IMA ADPCM a block past it"},
      {cutIma, 0, "IMA ADPCM a block past it, in a data chunk that runs past the file's end"},
      {plain(MOST_VALUES), MOST_VALUES, "8-bit samples at the bound"},
      {plain(MOST_VALUES + 1), 0, "8-bit samples one past it"},
  };
  for (const auto& [bytes, values, what] : cases) {
    std::atomic<std::size_t> largest = 0;
    largestAllocation = &largest;
    const std::optional<Pcm> pcm = DecodeSound(bytes);
    largestAllocation = nullptr;
    ASSERT_EQ(pcm.has_value(), values > 0) << what;
    if (pcm) {
      EXPECT_EQ(pcm->values.size(), values) << what;
    } else {
      EXPECT_LT(largest, 1u << 20) << what;
    }
  }
}

// Silent MP3 frames of 96 bytes (MPEG-1 layer III, 32 kbit/s, 48 kHz, stereo), each of which decodes to 1,152 samples
// for each channel: a download within the size of a sound would fill gigabytes.
std::string SilentMp3(std::size_t frames) {
  std::string frame("\xFF\xFB\x14\x00", 4);
  frame.resize(96, '\0');
  std::string stream;
  stream.reserve(frames * frame.size());
  for (std::size_t i = 0; i < frames; ++i) stream += frame;
  return stream;
}

TEST(SoundDecoder, AnMp3LongerThanAnySoundOfTheGameIsRefused) {
  const std::optional<Pcm> brief = DecodeSound(SilentMp3(100));
  ASSERT_TRUE(brief);
  EXPECT_EQ(brief->rate, 48000);
  EXPECT_GT(brief->values.size(), 90u * 1152 * 2);
  // At most ten minutes of stereo at 48 kHz: at the bound, and a frame past it.
  constexpr std::size_t TEN_MINUTES = 10 * 60 * 48000 / 1152;
  const std::optional<Pcm> longest = DecodeSound(SilentMp3(TEN_MINUTES));
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->values.size(), TEN_MINUTES * 1152 * 2);
  EXPECT_FALSE(DecodeSound(SilentMp3(TEN_MINUTES + 1)));
}

// A rate of up to 384 kHz, by the reader of IMA ADPCM and by the reader of other WAVs alike.
TEST(SoundDecoder, ARateBeyondAnyDeviceIsRefused) {
  const auto plain = [](std::uint32_t rate) {
    const std::string format = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
                               LittleEndian(rate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", std::string(64, '\x10')));
  };
  const auto ima = [](std::uint32_t rate) {
    std::string wav = ImaWav(1, 64, 3, 0, 5);
    wav.replace(wav.find("fmt ") + 12, 4, LittleEndian(rate, 4));
    return wav;
  };
  for (const auto& make : {std::function<std::string(std::uint32_t)>(plain), std::function(ima)}) {
    const std::optional<Pcm> fastest = DecodeSound(make(384000));
    ASSERT_TRUE(fastest);
    EXPECT_EQ(fastest->rate, 384000);
    EXPECT_FALSE(DecodeSound(make(384001)));
  }
}

}  // namespace
}  // namespace olvane
