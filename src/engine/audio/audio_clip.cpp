#include "engine/audio/audio_clip.h"

#include <fstream>
#include <sstream>

namespace olvane {

AudioClipPtr AudioClip::Decode(std::string_view bytes) {
  std::optional<Pcm> pcm = DecodeSound(bytes);
  return pcm ? std::make_shared<const AudioClip>(std::move(*pcm)) : nullptr;
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return Decode(bytes.view());
}

}  // namespace olvane
