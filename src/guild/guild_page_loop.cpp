// The guild page's member strip, which scrolls by itself, follows the finger and snaps to a card.

#include <cmath>

#include "engine/controls/scroll_view.h"
#include "engine/input/touches.h"
#include "guild/guild_page.h"
#include "guild/member/list_item_member_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr float AUTO_STEP = -18;
constexpr float DRAG_THRESHOLD = 20;
constexpr float SNAP_NONE = 1;
constexpr float SNAP_MAX_STEP = 5;
constexpr Vec2 SCREEN_CENTRE{360, 640};

}  // namespace

void GuildPage::Update() {
  if (MemberScroll && MemberScrollAnchor) {
    // The strip stands over the room that the table keeps for it.
    const Vec3 anchor = MemberScrollAnchor->Position();
    const Vec3 at = MemberScroll->Position();
    // Runs ahead of the early return below, so the strip keeps to its anchor even under a popup or
    // dialog.
    if (anchor.y != at.y) MemberScroll->SetLocalPosition(MemberScroll->LocalPosition() + Vec3(0, anchor.y - at.y, 0));
  }
  if (!_otherGuild || PopupManager::GetPopupCount() > 0 || KsDialogManager::IsDialogShowing() ||
      KsDialogManager::IsAlertShowing()) {
    return;
  }
  // Must be cleared before the input is read: a finished touch does not reset it, and the strip
  // would never snap.
  isClick = false;
  MemberLoopInput();

  float step = 0;
  if (isAutoLoop) {
    step = AUTO_STEP;
  } else if (isClick) {
    // Movement within the threshold is not made up later: at 15 the strip rests, and a move on to
    // 25 shifts it by 10.
    step = std::abs(diffFromStartPoint) > DRAG_THRESHOLD ? diffFromPreFrame : 0;
  } else {
    // Starting at 50, d is 470 mod 141 = 47, so the strip moves left by 5 a frame until d is 2,
    // then -3, which reads as 138. The last step of 3 lands on the grid.
    const float d = std::abs(std::fmod(basePositionX - LEFT_BORDER_X, CELL_WIDTH));
    step = d <= SNAP_NONE ? 0 : d > HALF_CELL ? CELL_WIDTH - d : d - HALF_CELL;
    if (std::abs(step) > SNAP_MAX_STEP) step = std::copysign(SNAP_MAX_STEP, step);
  }
  basePositionX += step;
  const float rightBorder = static_cast<float>(MemberMaxNum) * CELL_WIDTH + LEFT_BORDER_X;
  if (basePositionX < LEFT_BORDER_X) {
    // The two borders are one whole loop apart, so the jump shows the same arrangement.
    basePositionX = rightBorder;
  } else if (basePositionX > rightBorder) {
    basePositionX = LEFT_BORDER_X;
  }
  PlaceCells();
}

void GuildPage::MemberLoopInput() {
  const std::optional<Touch>& touch = Touches::Current();
  if (!touch) return;
  const Vec2 point = touch->position - SCREEN_CENTRE;
  if (touch->phase == TouchPhase::Began) {
    onTouchDownEvent(point);
  } else if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary) {
    // A finger held still is passed on too, which sets the frame's movement to 0 and keeps the
    // strip from snapping under it.
    onTouchMoveEvent(point);
  }
}

void GuildPage::MemberAreaTest(Vec2 point) {
  const int y = static_cast<int>(point.y);
  const int strip = static_cast<int>(MemberScroll->Position().y);
  isClick = strip - MEMBER_LIST_Y < y && y < strip + MEMBER_LIST_Y;
}

void GuildPage::onTouchDownEvent(Vec2 position) {
  MemberAreaTest(position);
  diffFromPreFrame = 0;
  diffFromStartPoint = 0;
  PreTargetPos = TouchStartPos = position;
}

void GuildPage::onTouchMoveEvent(Vec2 position) {
  MemberAreaTest(position);
  diffFromPreFrame = position.x - PreTargetPos.x;
  diffFromStartPoint = position.x - TouchStartPos.x;
  PreTargetPos = position;
}

void GuildPage::PlaceCells() {
  const float loop = static_cast<float>(MemberMaxNum) * CELL_WIDTH;
  Rec<GuildUser> middle;
  bool middleFound = false;
  for (int i = 0; i < std::ssize(MemberLoopCtrlIns); ++i) {
    float x = static_cast<float>(i) * CELL_WIDTH + basePositionX;
    if (x > loop + LEFT_BORDER_X) x -= loop;
    const Ref<class MemberLoopCtrl>& cell = MemberLoopCtrlIns[i];
    const Vec3 at = cell->Object()->LocalPosition();
    if (at.x != x) cell->Object()->SetLocalPosition({x, at.y, at.z});
    // This window is narrower than a cell, so at most one card fits.
    if (-HALF_CELL < x && x < HALF_CELL) {
      middle = cell->guildUser();
      middleFound = true;
    }
  }
  // Between two cards the last member stays shown, while a middle card with a null user is still
  // passed on.
  if (middleFound) DispPersonalInfo(middle);
}

}  // namespace olvane
