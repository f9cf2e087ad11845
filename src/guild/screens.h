#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildPage;
class ResignPopup;

template <>
struct ScreenOf<GuildPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildPage";
  static constexpr char SCENE[] = "01_Home";
};

SCREEN_PATH(ResignPopup, "Prefab/Resign/ResignPopup");

}  // namespace olvane
