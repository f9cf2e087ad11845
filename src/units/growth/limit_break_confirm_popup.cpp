#include "units/growth/limit_break_confirm_popup.h"

#include "model/owned/iuser_unit.h"
#include "model/preferences/setting_growth.h"

namespace olvane {

DEFINE_COMPONENT(BaseLimitBreakConfirmPopup, ACTIONS(OnClickCheckButton));
DEFINE_COMPONENT(LimitBreakConfirmPopup);
DEFINE_COMPONENT(LimitBreakBeastConfirmPopup);

void BaseLimitBreakConfirmPopup::Init(Params param) {
  Base::Init(param);
  const bool isLimitBreakingFeed = param.Get<bool>(PARAM_KEY_IS_LIMIT_BREAKING_FEED);
  limitBreakingFeedConfirmLayout->SetActive(isLimitBreakingFeed);
  confirmLayout->SetActive(!isLimitBreakingFeed);
  ShowConsent();
}

void BaseLimitBreakConfirmPopup::OnClickCheckButton() {
  canClickDecide = !canClickDecide;
  ShowConsent();
}

void BaseLimitBreakConfirmPopup::ShowConsent() {
  check->SetActive(canClickDecide);
  decideButtonOn->SetActive(canClickDecide);
  decideButtonOff->SetActive(!canClickDecide);
}

bool BaseLimitBreakConfirmPopup::LoadSkip() const { return Setting::Powerup::IsSkipEffectLimitBreak(); }

void BaseLimitBreakConfirmPopup::SaveSkip(bool skip) const { Setting::Powerup::SetIsSkipEffectLimitBreak(skip); }

void LimitBreakConfirmPopup::Init(Params param) {
  Base::Init(param);
  if (!confirmLayout->ActiveSelf() || !param.Contains(PARAM_KEY_LIMIT_BREAK_FEEDS)) return;

  const int feedCount = param.Get<int>(PARAM_KEY_LIMIT_BREAK_FEEDS);
  const int price = param.Get<Rec<IUserUnit>>(PARAM_KEY_BASE_USER_CARD)->LimitBreakPenny() * feedCount;
  bulkLabel->SetText(fmt::format(
      "限界突破させますか？\n{0}ギルが必要です。\n\n[FFFAAE]選択素材オーブ数 {1}[-]\n\n素材オーブはなくなります。",
      price, feedCount));
  confirmLayout->SetActive(false);
  bulkConfirmLayout->SetActive(true);
}

}  // namespace olvane
