#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeGuildMasterPage;
class ChangeGuildMasterPopup;
class ChangeGuildNamePopup;
class MakeGuildDialogPopup;

template <>
struct ScreenOf<ChangeGuildMasterPage> {
  static constexpr char PATH[] = "Prefab/Page/ChangeGuildMasterPage";
};

template <>
struct ScreenOf<ChangeGuildMasterPopup> {
  static constexpr char PATH[] = "Prefab/ChangeGuildMaster/ChangeGuildMasterPopup";
};

template <>
struct ScreenOf<ChangeGuildNamePopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/ChangeGuildNamePopup";
};

template <>
struct ScreenOf<MakeGuildDialogPopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/MakeGuildDialogPopup";
};

}  // namespace olvane
