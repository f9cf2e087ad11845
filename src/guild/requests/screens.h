#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ApprovalNoAuthorPopup;
class ApprovalPopup;
class RequestsPage;

template <>
struct ScreenOf<ApprovalNoAuthorPopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/ApprovalNoAuthorPopup";
};

template <>
struct ScreenOf<ApprovalPopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/ApprovalPopup";
};

template <>
struct ScreenOf<RequestsPage> {
  static constexpr char PATH[] = "Prefab/Page/RequestsPage";
};

}  // namespace olvane
