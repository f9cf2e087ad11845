#include "platform/sound_decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace olvane {
namespace {

constexpr int MAX_RATE = 384000;
// Ten minutes of stereo at 48 kHz, longer than any sound of the game. A few bytes of MP3 make a frame of over a
// thousand samples, so a download within its size could otherwise decode to gigabytes.
constexpr std::size_t MAX_VALUES = std::size_t{10} * 60 * 48000 * 2;

std::uint32_t LittleEndian32(std::string_view bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return SDL_SwapLE32(value);
}

bool IsWav(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
}

bool IsMp3(std::string_view bytes) {
  const bool startsWithFrame = bytes.size() >= 2 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
  return startsWithFrame || bytes.starts_with("ID3");
}

std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                               << 8);
}

// IMA ADPCM codes each sample in four bits: a change by a fraction of the current step, and a move to the next step.
struct ImaCode {
  int change = 0;
  int nextStep = 0;
};
constexpr int IMA_STEP_COUNT = 89;
using ImaCodes = std::array<std::array<ImaCode, 16>, IMA_STEP_COUNT>;

// Each code at each step, worked out as the format does it, in shifts that drop the same bits.
constexpr ImaCodes MakeImaCodes() {
  constexpr std::array<int, IMA_STEP_COUNT> STEPS{
      7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
      31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
      130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
      544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
      2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
      9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
  constexpr std::array<int, 8> MOVES{-1, -1, -1, -1, 2, 4, 6, 8};
  ImaCodes codes{};
  for (int step = 0; step < IMA_STEP_COUNT; ++step) {
    const int size = STEPS[step];
    for (unsigned code = 0; code < 16; ++code) {
      int change = size >> 3;
      if (code & 4) change += size;
      if (code & 2) change += size >> 1;
      if (code & 1) change += size >> 2;
      codes[step][code] = {code & 8 ? -change : change, std::clamp(step + MOVES[code & 7], 0, IMA_STEP_COUNT - 1)};
    }
  }
  return codes;
}
constexpr ImaCodes IMA_CODES = MakeImaCodes();

// Each block starts every channel at a stated sample and step.
class ImaChannel {
 public:
  // False for a step that the format does not have.
  bool Start(std::string_view header) {
    sample = static_cast<std::int16_t>(LittleEndian16(header, 0));
    step = static_cast<std::uint8_t>(header[2]);
    return step < IMA_STEP_COUNT;
  }

  std::int16_t Sample() const { return static_cast<std::int16_t>(sample); }

  std::int16_t Next(unsigned code) {
    const ImaCode& coded = IMA_CODES[step][code];
    sample = std::clamp(sample + coded.change, -32768, 32767);
    step = coded.nextStep;
    return static_cast<std::int16_t>(sample);
  }

 private:
  int sample = 0;
  int step = 0;
};

// The chunks of a RIFF file that a decoder reads. Empty where a chunk is missing or runs past the file's end.
struct WavChunks {
  static constexpr std::size_t HEAD = 8;

  std::string_view format, data;
  // Of the longest data chunk, and of the format chunks, whichever a reader takes.
  std::size_t mostDataBytes = 0;
  int formats = 0;
  // The header of the chunk that runs past the file's end, if one does.
  std::optional<std::size_t> cutAt;

  explicit WavChunks(std::string_view bytes) {
    for (std::size_t at = 12; at + HEAD <= bytes.size();) {
      const std::size_t size = LittleEndian32(bytes.substr(at + 4));
      if (size > bytes.size() - at - HEAD) {
        cutAt = at;
        return;
      }
      const std::string_view body = bytes.substr(at + HEAD, size);
      if (bytes.substr(at, 4) == "fmt ") {
        format = body;
        ++formats;
      }
      if (bytes.substr(at, 4) == "data") {
        data = body;
        mostDataBytes = std::max(mostDataBytes, size);
      }
      at += HEAD + size + size % 2;
    }
  }
};

// The game's own sounds are IMA ADPCM in whole blocks, which this decodes many times faster than SDL does, and to
// the same samples. Empty for any other kind of WAV, which SDL decodes.
std::optional<Pcm> DecodeWholeImaBlocks(const WavChunks& chunks) {
  constexpr int IMA_ADPCM = 0x11, FORMAT_BYTES = 20, CHANNEL_HEADER = 4;
  const std::string_view format = chunks.format, data = chunks.data;
  if (format.size() < FORMAT_BYTES || LittleEndian16(format, 0) != IMA_ADPCM || LittleEndian16(format, 14) != 4) {
    return std::nullopt;
  }
  const int channels = LittleEndian16(format, 2);
  const std::uint32_t rate = LittleEndian32(format.substr(4));
  const std::size_t blockBytes = LittleEndian16(format, 12), perBlock = LittleEndian16(format, 18);
  const std::size_t channelHeaders = static_cast<std::size_t>(CHANNEL_HEADER) * channels;
  if ((channels != 1 && channels != 2) || rate == 0 || rate > static_cast<std::uint32_t>(MAX_RATE) ||
      blockBytes <= channelHeaders || blockBytes % channelHeaders != 0 ||
      perBlock != (blockBytes - channelHeaders) * 2 / channels + 1 || data.empty() || data.size() % blockBytes != 0) {
    return std::nullopt;
  }

  // Four bits a sample: a file within a sound's transfer decodes to four times its size, so the length is weighed
  // before any room is made for it.
  const std::size_t values = data.size() / blockBytes * perBlock * channels;
  if (values > MAX_VALUES) return std::nullopt;
  Pcm pcm{.rate = static_cast<int>(rate), .channels = channels, .values = {}};
  pcm.values.resize(values);
  std::int16_t* out = pcm.values.data();
  std::array<ImaChannel, 2> coders;
  for (std::string_view block = data; !block.empty(); block.remove_prefix(blockBytes)) {
    for (int channel = 0; channel < channels; ++channel) {
      if (!coders[channel].Start(block.substr(CHANNEL_HEADER * channel))) return std::nullopt;
      *out++ = coders[channel].Sample();
    }
    const auto* codes = reinterpret_cast<const std::uint8_t*>(block.data()) + channelHeaders;
    const std::size_t codeBytes = blockBytes - channelHeaders;
    if (channels == 1) {
      for (std::size_t i = 0; i < codeBytes; ++i) {
        *out++ = coders[0].Next(codes[i] & 0xF);
        *out++ = coders[0].Next(codes[i] >> 4);
      }
      continue;
    }
    // Stereo codes come four bytes, eight samples, of one channel at a time.
    for (std::size_t group = 0; group < codeBytes; group += 8, out += 16) {
      for (int channel = 0; channel < 2; ++channel) {
        for (int i = 0; i < 4; ++i) {
          const std::uint8_t pair = codes[group + 4 * channel + i];
          out[4 * i + channel] = coders[channel].Next(pair & 0xF);
          out[4 * i + 2 + channel] = coders[channel].Next(pair >> 4);
        }
      }
    }
  }
  return pcm;
}

// The most values that the samples of a WAV decode to, from what its format says of them: exact for samples of a
// whole number of bytes, and above the count for those of fewer bits (ADPCM), whose blocks hold headers too. SDL
// makes room for all of them before it converts a sample, and the conversion as much again.
std::size_t MostWavValues(std::string_view bytes, const WavChunks& chunks) {
  constexpr int FORMAT_BYTES = 16;
  std::size_t dataBytes = chunks.mostDataBytes;
  if (chunks.cutAt && bytes.substr(*chunks.cutAt, 4) == "data") {
    dataBytes = std::max(dataBytes, bytes.size() - *chunks.cutAt - WavChunks::HEAD);
  }
  // Without a format that a reader can only take, as few bits as any sample has.
  int channels = 1, bits = 4;
  if (chunks.formats == 1 && chunks.format.size() >= FORMAT_BYTES) {
    channels = std::max<int>(LittleEndian16(chunks.format, 2), 1);
    bits = std::max<int>(LittleEndian16(chunks.format, 14), 4);
  }
  const std::size_t samples = bits % 8 == 0 ? dataBytes / (bits / 8) : dataBytes * 8 / bits;
  // More than two channels become two.
  return channels > 2 ? samples / channels * 2 : samples;
}

std::optional<Pcm> DecodeWav(std::string_view bytes) {
  // SDL would accept the first half of a cut file.
  if (LittleEndian32(bytes.substr(4)) > bytes.size() - 8) return std::nullopt;
  const WavChunks chunks(bytes);
  if (std::optional<Pcm> ima = DecodeWholeImaBlocks(chunks)) return ima;
  if (MostWavValues(bytes, chunks) > MAX_VALUES) return std::nullopt;

  // SDL makes room for all that a chunk claims before it reads what is there. A chunk that runs past the end is cut
  // in its header too, which leaves SDL the same bytes to read.
  std::string cut;
  if (chunks.cutAt) {
    cut = bytes;
    const auto size = SDL_SwapLE32(static_cast<std::uint32_t>(bytes.size() - *chunks.cutAt - WavChunks::HEAD));
    std::memcpy(cut.data() + *chunks.cutAt + 4, &size, sizeof size);
    bytes = cut;
  }

  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &size)) {
    return std::nullopt;
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
  if (spec.freq <= 0 || spec.freq > MAX_RATE || size == 0) return std::nullopt;

  Pcm pcm{.rate = spec.freq, .channels = spec.channels == 1 ? 1 : 2, .values = {}};
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels),
                         spec.freq),
      SDL_FreeAudioStream);
  if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) return std::nullopt;
  SDL_AudioStreamFlush(converter.get());
  const int available = SDL_AudioStreamAvailable(converter.get());
  pcm.values.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t));
  SDL_AudioStreamGet(converter.get(), pcm.values.data(), available);
  return pcm;
}

std::optional<Pcm> DecodeMp3(std::string_view bytes) {
  const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
  if (!decoder) return std::nullopt;
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(decoder.get());
  mpg123_format2(decoder.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  mpg123_open_feed(decoder.get());
  mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());

  Pcm pcm;
  long rate = 0;
  int encoding = 0;
  if (mpg123_getformat(decoder.get(), &rate, &pcm.channels, &encoding) != MPG123_OK) return std::nullopt;
  pcm.rate = static_cast<int>(rate);

  std::array<std::int16_t, 16384> block{};
  for (int status = MPG123_OK; status == MPG123_OK;) {
    std::size_t filled = 0;
    status = mpg123_read(decoder.get(), block.data(), sizeof block, &filled);
    if (pcm.values.size() + filled / sizeof(std::int16_t) > MAX_VALUES) return std::nullopt;
    pcm.values.insert(pcm.values.end(), block.begin(), block.begin() + filled / sizeof(std::int16_t));
  }
  return pcm;
}

}  // namespace

std::optional<Pcm> DecodeSound(std::string_view bytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  std::optional<Pcm> pcm;
  if (IsWav(bytes)) {
    pcm = DecodeWav(bytes);
  } else if (IsMp3(bytes)) {
    pcm = DecodeMp3(bytes);
  }
  if (pcm && (pcm->values.empty() || pcm->values.size() > MAX_VALUES)) return std::nullopt;
  return pcm;
}

}  // namespace olvane
