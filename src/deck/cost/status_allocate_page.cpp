/*
 * Lets the player spread free cost points over four ceilings, by tapping, holding, giving one row
 * everything, or an automatic split. The manual controls change the amounts in _point through Add,
 * which then redraws every row with Refresh. Nothing is final until Confirm hands the amounts to a
 * popup. Once the server has accepted them, the popup calls back into InitImpl, which starts over
 * from the user's new values.
 */
#include "assets/image_download_manager.h"
#include "base/format.h"
#include "deck/cost/allocate_point.h"
#include "deck/cost/screens.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/items/item.h"
#include "model/items/user_item.h"
#include "model/user/user.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

using ALLOCATE_TYPE = AllocatePoint::ALLOCATE_TYPE;

// In seconds. A held button speeds up as the amount moves on.
double RepeatInterval(int moved) {
  // The first four steps wait 0.4 seconds each, the next twelve 0.08, and all later ones 0.01.
  if (moved < 4) return 0.4;
  return moved < 16 ? 0.08 : 0.01;
}

void ShowTwin(const Ref<SceneObject>& on, const Ref<SceneObject>& off, bool isOn) {
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

}  // namespace

// Where free cost points are given out to the four cost ceilings. The amounts stay within bounds because a control that
// would cross one is replaced by its inactive twin. The actions of a row take its `ALLOCATE_TYPE` as a number.
class StatusAllocatePage : public BasePage {
  COMPONENT(StatusAllocatePage, BasePage);

 public:
  Routine Init(Params param) override;

 private:
  void InitImpl();
  void ShowItems();
  void Refresh();
  void Add(int kind, int amount);
  Routine Repeat(int kind, int direction);
  void Hold(int kind, int direction);
  void Confirm(const AllocatePoint& point, bool isAuto);
  // Given to the popups, which call it after the server has answered.
  std::function<void()> Rebuilder() { return Bind(this, &StatusAllocatePage::InitImpl); }

  void OnClickPlus(int kind) { Add(kind, 1); }
  void OnClickMinus(int kind) { Add(kind, -1); }
  // RemainCost already leaves out what is pending in all rows, so this row takes exactly the rest.
  void OnClickAllAllocate(int kind) { Add(kind, _point.RemainCost()); }
  void OnTouchStartPlus(int kind) { Hold(kind, 1); }
  void OnTouchStartMinus(int kind) { Hold(kind, -1); }
  // The member is emptied before the old routine is stopped, so a repeated call finds an empty
  // routine and not the old one.
  void OnTouchEndAllocate() { std::exchange(_Loop, {}).Stop(); }
  void OnClickDecide() { Confirm(_point, false); }
  void OnClickAuto();
  void OnClickReset();
  void OnClickClear() { InitImpl(); }
  void OnClickExChange();

  // By `ALLOCATE_TYPE`.
  WiredList<SceneObject> PlusButtonOn{this, "PlusButtonOn"};
  WiredList<SceneObject> PlusButtonOff{this, "PlusButtonOff"};
  WiredList<SceneObject> MinusButtonOn{this, "MinusButtonOn"};
  WiredList<SceneObject> MinusButtonOff{this, "MinusButtonOff"};
  WiredList<SceneObject> AllButtonOn{this, "AllButtonOn"};
  WiredList<SceneObject> AllButtonOff{this, "AllButtonOff"};
  WiredList<SceneObject> Arrow{this, "Arrow"};
  WiredList<Label> AllocateCost{this, "AllocateCost"};
  WiredList<Label> CostBefore{this, "CostBefore"};
  WiredList<Label> CostAfter{this, "CostAfter"};

  Wired<SceneObject> AllocateButtonOn{this, "AllocateButtonOn"};
  Wired<SceneObject> AllocateButtonOff{this, "AllocateButtonOff"};
  Wired<SceneObject> ClearButtonOn{this, "ClearButtonOn"};
  Wired<SceneObject> ClearButtonOff{this, "ClearButtonOff"};
  Wired<SceneObject> ResetButton{this, "ResetButton"};
  Wired<SceneObject> AutoAllocateButton{this, "AutoAllocateButton"};
  Wired<SceneObject> GoExchangeButtonTop{this, "GoExchangeButtonTop"};
  Wired<SceneObject> GoExchangeButtonBottom{this, "GoExchangeButtonBottom"};
  Wired<Label> RemainCost{this, "RemainCost"};
  Wired<Label> ResetItemCount{this, "ResetItemCount"};
  Wired<Label> ResetItemName{this, "ResetItemName"};
  Wired<Picture> ResetItemIcon{this, "ResetItemIcon"};
  Wired<Picture> ResetItemIconTop{this, "ResetItemIconTop"};

  AllocatePoint _point;
  // The running repeat of a held button. There is one for the whole page, so two buttons do not
  // repeat at once.
  Routine _Loop;
};

DEFINE_COMPONENT(StatusAllocatePage,
                 ACTIONS(OnClickPlus, OnClickMinus, OnClickAllAllocate, OnTouchStartPlus, OnTouchStartMinus,
                         OnTouchEndAllocate, OnClickDecide, OnClickAuto, OnClickReset, OnClickClear, OnClickExChange));

Routine StatusAllocatePage::Init(Params) {
  InitImpl();
  co_await NextFrame();
}

void StatusAllocatePage::InitImpl() {
  // A popup may call this late, when the page is already gone.
  if (!Alive()) return;
  // Must come before the calls below, which read the remaining points from it.
  _point = {};
  ShowItems();
  // With nothing pending, the remainder is all the player's free points. Refresh leaves this pair
  // alone, so the automatic button stays while points are moved between rows.
  ShowTwin(AutoAllocateButton, GoExchangeButtonTop, _point.RemainCost() != 0);
  Refresh();
  // The deck page shows the ceilings too.
  CommonFooterCtrl::SetBackPageForceInitOnce();
}

void StatusAllocatePage::ShowItems() {
  const Rec<Item> resetItem = Item::FindItem(Item::Types::ResetItem);
  ImageDownloadManager::LoadTexture(resetItem, ICON_PING_TYPE::Small, ResetItemIcon);
  ImageDownloadManager::LoadTexture(Item::FindItem(Item::Types::PointItem), ICON_PING_TYPE::Small, ResetItemIconTop);
  ResetItemName->SetText(resetItem->Label);

  const Rec<UserItem> owned = UserItem::FindResetItem();
  // A player without a record for the reset item counts as having none, and gets the exchange
  // button in place of the reset button.
  const std::int64_t count = owned ? owned->Amount : 0;
  ResetItemCount->SetText(Format(KsStrings::ITEM_ALLOCATE_COUNT, count));
  ShowTwin(ResetButton, GoExchangeButtonBottom, count > 0);
}

// Redraws everything that depends on the pending amounts, so each change to _point has to be
// followed by it. The wired lists need an entry for every ALLOCATE_TYPE, in that order.
void StatusAllocatePage::Refresh() {
  const int remain = _point.RemainCost();
  RemainCost->SetText(ToText(remain, "#,0"));
  for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
    const auto row = static_cast<std::size_t>(type);
    const bool isPending = _point.GetCost(type) != 0;
    AllocateCost[row]->SetText(ToText(_point.GetCost(type), "#,0"));
    CostBefore[row]->SetText(ToText(AllocatePoint::GetCostBefore(type), "#,0"));
    CostBefore[row]->SetActive(isPending);
    Arrow[row]->SetActive(isPending);
    CostAfter[row]->SetText(_point.GetCostAfterWithColor(type));
    ShowTwin(PlusButtonOn[row], PlusButtonOff[row], remain != 0);
    ShowTwin(AllButtonOn[row], AllButtonOff[row], remain != 0);
    ShowTwin(MinusButtonOn[row], MinusButtonOff[row], isPending);
  }
  // No amount goes below zero through the controls, so amounts cannot cancel each other out, and
  // an unchanged remainder means that nothing is pending.
  const bool isAnyPending = remain != AllocatePoint::RemainCostBefore();
  ShowTwin(AllocateButtonOn, AllocateButtonOff, isAnyPending);
  ShowTwin(ClearButtonOn, ClearButtonOff, isAnyPending);
}

// Does not check bounds itself. Callers keep to them: the buttons by their inactive twins, Repeat
// by its loop condition. Any new caller has to do the same.
void StatusAllocatePage::Add(int kind, int amount) {
  const auto type = static_cast<ALLOCATE_TYPE>(kind);
  _point.SetCost(type, _point.GetCost(type) + amount);
  Refresh();
}

void StatusAllocatePage::Hold(int kind, int direction) {
  // Ends a repeat whose release was not reported; otherwise both would go on changing amounts.
  OnTouchEndAllocate();
  _Loop = Repeat(kind, direction);
}

// Steps the amount while the button is held, until the free points run out going up or the row
// reaches zero going down. Held from 10 upwards, it steps slowly to 14, faster to 26 and then at
// full speed. The first step comes after 0.4 seconds, so a short tap is left to the click action.
Routine StatusAllocatePage::Repeat(int kind, int direction) {
  const auto type = static_cast<ALLOCATE_TYPE>(kind);
  const int amountAtPress = _point.GetCost(type);
  double lastStep = Clock::RealTime();
  while ((direction > 0 ? _point.RemainCost() : _point.GetCost(type)) > 0) {
    // The distance is absolute, so that going down speeds up in the same way. There is at most one
    // step per frame, which limits the shortest interval to the frame rate.
    if (Clock::RealTime() > lastStep + RepeatInterval(std::abs(_point.GetCost(type) - amountAtPress))) {
      // Counted from now and not from when the step was due, so a long frame is not made up for by
      // a burst of steps.
      lastStep = Clock::RealTime();
      Add(kind, direction);
    }
    co_await NextFrame();
  }
}

void StatusAllocatePage::OnClickAuto() {
  // The split is made in an object of its own, so the amounts set by hand are still there if the
  // popup is closed without confirming.
  AllocatePoint split;
  split.SetCostAuto();
  Confirm(split, true);
}

void StatusAllocatePage::Confirm(const AllocatePoint& point, bool isAuto) {
  // Checked at the press and not when the page is built, since the deck may have become locked in
  // between.
  if (User::Me()->IsDeckLocked()) {
    KsDialogManager::ShowAlertDialog(KsStrings::ALLOCATE_INBATTLE);
    return;
  }
  ScreenOf<StatusAllocateConfirmPopup>::Args args{.isAuto = isAuto, .onAllocated = Rebuilder()};
  for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
    // The popup gets its own copy of the amounts, in enum order as its arguments require.
    args.costs.at(static_cast<std::size_t>(type)) = point.GetCost(type);
  }
  PopupManager::CreatePopup<StatusAllocateConfirmPopup>(std::move(args));
}

void StatusAllocatePage::OnClickReset() {
  if (User::Me()->IsDeckLocked()) {
    KsDialogManager::ShowAlertDialog(KsStrings::RESET_INBATTLE);
    return;
  }
  // The amounts still pending are dropped when the reset succeeds, because the callback rebuilds
  // the page from nothing.
  PopupManager::CreatePopup<StatusResetConfirmPopup>({.onReset = Rebuilder()});
}

void StatusAllocatePage::OnClickExChange() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_MEDAL_ITEM()); }

}  // namespace olvane
