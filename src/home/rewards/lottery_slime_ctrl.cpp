/*
 * Passes the current user's lottery token to HuntedTokens, and later shows the reward as an item
 * view that a touch removes. The token is cleared once a reward has been shown, or when the
 * controller is disabled.
 */
#include "home/rewards/lottery_slime_ctrl.h"

#include "engine/content/template.h"
#include "engine/input/touches.h"
#include "model/capture/user_capture.h"
#include "model/home/hunted_tokens.h"
#include "model/user/user.h"
#include "net/data.h"

namespace olvane {
namespace {

constexpr float UNTOUCHABLE_SECONDS = 0.2f;

}  // namespace

DEFINE_COMPONENT(LotterySlimeCtrl);
DEFINE_COMPONENT(LotterySlimeEffectCtrl);

void LotterySlimeCtrl::SetHuntedToken() { HuntedTokens::SetLotterySlime(User::Me()->UserCapture()->LotteryToken); }

void LotterySlimeCtrl::LotterySlimeEffect(const Rec<ParamLotterySlimeReward>& reward) {
  if (!reward || !reward->Item()) return;
  Template::Load("HomeQuest/Enemy/GachaSlime/Effect/ItemGet")
      .Instantiate<LotterySlimeEffectCtrl>(Object())
      ->Init(*reward);
  Reset();
}

void LotterySlimeCtrl::Reset() { HuntedTokens::SetLotterySlime(std::nullopt); }

void LotterySlimeEffectCtrl::Init(const ParamLotterySlimeReward& reward) {
  ShowItem(reward.Item(), reward.Amount);
  SetActive(true);
  VanishAtTouch();
}

Routine LotterySlimeEffectCtrl::VanishAtTouch() {
  // A finger already down counts only after this wait, so the view stands for at least 0.2
  // seconds.
  co_await Seconds(UNTOUCHABLE_SECONDS);
  co_await Until([] { return Touches::Count() > 0; });
  Object()->Destroy();
}

}  // namespace olvane
