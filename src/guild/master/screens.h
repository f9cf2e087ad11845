/*
 * Ties four guild screens to the paths of their prefabs, and gives the master popup an Args struct
 * through which its opener passes the chosen member to the popup's Init.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

struct GuildUser;

class ChangeGuildMasterPage;
class ChangeGuildMasterPopup;
class ChangeGuildNamePopup;
class MakeGuildDialogPopup;

SCREEN_PATH(ChangeGuildMasterPage, "Prefab/Page/ChangeGuildMasterPage");
template <>
struct ScreenOf<ChangeGuildMasterPopup> {
  static constexpr char PATH[] = "Prefab/ChangeGuildMaster/ChangeGuildMasterPopup";
  struct Args {
    // The member the guild would be handed to.
    Rec<GuildUser> member;
  };
};
SCREEN_PATH(ChangeGuildNamePopup, "Prefab/GuildTop/ChangeGuildNamePopup");
SCREEN_PATH(MakeGuildDialogPopup, "Prefab/GuildTop/MakeGuildDialogPopup");

}  // namespace olvane
