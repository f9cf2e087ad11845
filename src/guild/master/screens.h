#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeGuildMasterPage;
class ChangeGuildMasterPopup;
class ChangeGuildNamePopup;
class MakeGuildDialogPopup;

SCREEN_PATH(ChangeGuildMasterPage, "Prefab/Page/ChangeGuildMasterPage");
SCREEN_PATH(ChangeGuildMasterPopup, "Prefab/ChangeGuildMaster/ChangeGuildMasterPopup");
SCREEN_PATH(ChangeGuildNamePopup, "Prefab/GuildTop/ChangeGuildNamePopup");
SCREEN_PATH(MakeGuildDialogPopup, "Prefab/GuildTop/MakeGuildDialogPopup");

}  // namespace olvane
