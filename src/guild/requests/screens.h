#pragma once

#include <optional>

#include "model/core/pager.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class ApprovalNoAuthorPopup;
class ApprovalPopup;
class RequestsPage;
struct GuildUserRequest;

SCREEN_PATH(ApprovalNoAuthorPopup, "Prefab/GuildTop/ApprovalNoAuthorPopup");
SCREEN_PATH(ApprovalPopup, "Prefab/GuildTop/ApprovalPopup");
template <>
struct ScreenOf<RequestsPage> {
  static constexpr char PATH[] = "Prefab/Page/RequestsPage";
  struct Args {
    // The first page of requests, when the opener has it already; otherwise the page asks for it.
    std::optional<Pager<GuildUserRequest>> pager;
  };
};

}  // namespace olvane
