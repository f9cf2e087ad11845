/*
 * Binds sounds to the "sounds" table, finds music by its bare file name and turns the kind into a
 * folder name.
 */
#include "model/resources/sound.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Sound, "sounds", COLUMNS(Id, Kind, FileName, InitResource, Version, IntroSamples));

Rec<Sound> Sound::GetBgmByFileName(std::string_view name) {
  // The name is cut at its first dot, so "a.b.ogg" is found as "a"; a name without a dot is
  // compared whole.
  return First(
      [&](const Sound& sound) { return sound.IsBgm() && sound.FileName.substr(0, sound.FileName.find('.')) == name; });
}

std::string Sound::GetKindName() const {
  if (IsBgm()) return "bgm";
  return IsSe() ? "se" : "unknown";
}

}  // namespace olvane
