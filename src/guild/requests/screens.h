#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ApprovalNoAuthorPopup;
class ApprovalPopup;
class RequestsPage;

SCREEN_PATH(ApprovalNoAuthorPopup, "Prefab/GuildTop/ApprovalNoAuthorPopup");
SCREEN_PATH(ApprovalPopup, "Prefab/GuildTop/ApprovalPopup");
SCREEN_PATH(RequestsPage, "Prefab/Page/RequestsPage");

}  // namespace olvane
