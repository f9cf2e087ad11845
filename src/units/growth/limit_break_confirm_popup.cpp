/*
 * Asks for consent before a limit break, in one of three layouts: single, bulk, or a feed that is
 * itself limit-broken. The shared base sets up the layout and the tick, and the subclasses unpack
 * their own arguments into it. Orbs and dragons share one skip setting.
 */
#include "units/growth/limit_break_confirm_popup.h"

#include "base/format.h"
#include "model/owned/iuser_unit.h"
#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(BaseLimitBreakConfirmPopup, ACTIONS(OnClickCheckButton));
DEFINE_COMPONENT(LimitBreakConfirmPopup);
DEFINE_COMPONENT(LimitBreakBeastConfirmPopup);

void BaseLimitBreakConfirmPopup::BeginLimitBreakConfirm(std::function<void()> onDecide, bool isLimitBreakingFeed) {
  BeginConfirm(std::move(onDecide));
  limitBreakingFeedConfirmLayout->SetActive(isLimitBreakingFeed);
  confirmLayout->SetActive(!isLimitBreakingFeed);
  ShowConsent();
}

void BaseLimitBreakConfirmPopup::OnClickCheckButton() {
  canClickDecide = !canClickDecide;
  ShowConsent();
}

void BaseLimitBreakConfirmPopup::ShowConsent() {
  // The tick and the two button looks follow one flag, so both places that set them up go through
  // here.
  check->SetActive(canClickDecide);
  decideButtonOn->SetActive(canClickDecide);
  decideButtonOff->SetActive(!canClickDecide);
}

bool BaseLimitBreakConfirmPopup::LoadSkip() const { return Setting::Powerup::IsSkipEffectLimitBreak(); }

void BaseLimitBreakConfirmPopup::SaveSkip(bool skip) const { Setting::Powerup::SetIsSkipEffectLimitBreak(skip); }

void LimitBreakConfirmPopup::Open(std::function<void()> onDecide, bool isLimitBreakingFeed) {
  PopupManager::CreatePopup<LimitBreakConfirmPopup>(
      {.onDecide = std::move(onDecide), .isLimitBreakingFeed = isLimitBreakingFeed});
}

void LimitBreakConfirmPopup::Init(Params param) {
  auto args = ArgsOf<LimitBreakConfirmPopup>(param);
  BeginLimitBreakConfirm(std::move(args.onDecide), args.isLimitBreakingFeed);
  // Bulk wording replaces the single layout alone; a limit-broken feed keeps its own. The base is
  // read after this line, so a call without feeds need not supply one.
  if (!confirmLayout->ActiveSelf() || args.feeds < 1) return;

  const int feedCount = args.feeds;
  // Three feeds at 2000 make 6000, which the text shows as 6,000.
  const int price = args.base->LimitBreakPenny() * feedCount;
  bulkLabel->SetText(Format(
      "限界突破させますか？\n{0:#,0}ギルが必要です。\n\n[FFFAAE]選択素材オーブ数 {1}[-]\n\n素材オーブはなくなります。",
      price, feedCount));
  confirmLayout->SetActive(false);
  bulkConfirmLayout->SetActive(true);
}

void LimitBreakBeastConfirmPopup::Open(std::function<void()> onDecide, bool isLimitBreakingFeed) {
  PopupManager::CreatePopup<LimitBreakBeastConfirmPopup>(
      {.onDecide = std::move(onDecide), .isLimitBreakingFeed = isLimitBreakingFeed});
}

void LimitBreakBeastConfirmPopup::Init(Params param) {
  auto args = ArgsOf<LimitBreakBeastConfirmPopup>(param);
  BeginLimitBreakConfirm(std::move(args.onDecide), args.isLimitBreakingFeed);
}

}  // namespace olvane
