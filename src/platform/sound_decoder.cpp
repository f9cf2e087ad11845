#include "platform/sound_decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>

namespace olvane {
namespace {

constexpr int MAX_RATE = 384000;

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

std::optional<Pcm> DecodeWav(std::string_view bytes) {
  // SDL would accept the first half of a cut file.
  if (LittleEndian32(bytes.substr(4)) > bytes.size() - 8) return std::nullopt;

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
  if (pcm && pcm->values.empty()) return std::nullopt;
  return pcm;
}

}  // namespace olvane
