#pragma once

#include <optional>

#include "model/core/pager.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class ApprovalNoAuthorPopup;
class ApprovalPopup;
class RequestsPage;
struct GuildUserRequest;

// The guild's approval policy, which both popups of it show.
struct ApprovalPolicy {
  // Requests are admitted by themselves.
  bool approval = false;
  // Players may send one from the guild's page.
  bool approvalTop = false;
};

template <>
struct ScreenOf<ApprovalNoAuthorPopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/ApprovalNoAuthorPopup";
  using Args = ApprovalPolicy;
};
template <>
struct ScreenOf<ApprovalPopup> {
  static constexpr char PATH[] = "Prefab/GuildTop/ApprovalPopup";
  using Args = ApprovalPolicy;
};
template <>
struct ScreenOf<RequestsPage> {
  static constexpr char PATH[] = "Prefab/Page/RequestsPage";
  struct Args {
    // The first page of requests, when the opener has it already; otherwise the page asks for it.
    std::optional<Pager<GuildUserRequest>> pager;
  };
};

}  // namespace olvane
