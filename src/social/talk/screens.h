#pragma once

#include <vector>

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeTalkPopup;
struct GuildMessage;

template <>
struct ScreenOf<HomeTalkPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeTalkPopup";
  struct Args {
    // The guild's latest talk, and the stamps that it has unlocked.
    RecList<GuildMessage> guildMessages;
    std::vector<int> guildStampIds;
  };
};

}  // namespace olvane
