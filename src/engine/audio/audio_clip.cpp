#include "engine/audio/audio_clip.h"

#include <system_error>

#include "platform/files.h"

namespace olvane {

AudioClipPtr AudioClip::Decode(std::string_view bytes) {
  std::optional<Pcm> pcm = DecodeSound(bytes);
  return pcm ? std::make_shared<const AudioClip>(std::move(*pcm)) : nullptr;
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& file, std::size_t maxBytes) {
  // Also on a thread of its own, where nothing is logged: a clip that cannot be had is simply not played.
  try {
    return Decode(ReadAllBytes(file, maxBytes));
  } catch (const std::system_error&) {
    return nullptr;
  }
}

}  // namespace olvane
