/*
 * Turns a struck slime into what the player gets for it. CreateItem branches on the monster's item
 * type: AP is recovered through the API, reward and lottery slimes depend on a token in the user's
 * record, and the rest goes through the field's gains. A successful branch refreshes the page with
 * UpdateUserParams, and that refresh can lead on to a sending. The floating numbers run as
 * separate routines, so no caller waits for them.
 */
#include "base/bind.h"
#include "base/format.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/rewards/lottery_slime_ctrl.h"
#include "home/rewards/reward_slime_ctrl.h"
#include "model/capture/user_capture.h"
#include "model/home/home_api.h"
#include "model/home/user_reward_slime_mode.h"
#include "model/user/user.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/pages/base_page.h"

namespace olvane {
namespace {

constexpr float DROP_LIFETIME = 4;

}  // namespace

Routine HomeQuestCtrl::CreateItem(Ref<HomeMonsterCtrl> monster) {
  switch (monster->ItemType()) {
    case HOME_ITEM_TYPE::AP: co_return apRegain(*monster);
    case HOME_ITEM_TYPE::REWARD_ITEM: co_return rewardEffect(*monster);
    case HOME_ITEM_TYPE::LOTTERY_ITEM: co_return lotteryEffect();
    default: break;
  }
  // Only ordinary slimes get here, since the three cases above return first. Orbs and the dropped
  // effect are independent: a slime may show either, both or neither.
  const HomeFieldGains::Shown shown = gains.Gain(*monster);
  if (shown.raidOrbs > 0) effectOrbImpl(shown.raidSlime, monster->Object()->Position(), shown.raidOrbs);
  UpdateUserParams(false);
  if (shown.effectPath.empty()) co_return;

  const Ref<SceneObject> effect = KsCommon::AddChild(
      SlimeRoot(monster->PartitionId()), Template::Load(shown.effectPath), monster->Object()->LocalPosition());
  itemEffects.push_back(effect);
  co_await Seconds(DROP_LIFETIME);
  // The effect may have been destroyed during the wait. If it still stands, its entry leaves the
  // shared list before the object goes.
  if (!effect) co_return;
  std::erase(itemEffects, effect);
  effect->Destroy();
}

void HomeQuestCtrl::apRegain(const HomeMonsterCtrl& monster) {
  const int ap = monster.UserSlime()->Ap();
  // The amount and the position are copied into the callback, because the monster may be gone when
  // the answer comes. The controller may be gone too, hence the Alive check.
  HomeApi::RecoverAp(ap, Bind(this, [this, ap, position = monster.Object()->Position()] {
                       if (!Alive()) return;
                       UpdateUserParams(false);
                       GetAp(ap, position);
                     }));
}

void HomeQuestCtrl::rewardEffect(const HomeMonsterCtrl& monster) {
  const Rec<UserRewardSlimeMode> mode = User::Me()->UserRewardSlimeMode();
  if (!mode || !mode->Token) {
    Debug::LogError("RewardSlime Token is Null!");
    return effectRewardCallBackOnError();
  }
  PageComponent()->Get<RewardSlimeCtrl>()->AppearRewardBox(SlimeRoot(monster.PartitionId()),
                                                           monster.Object()->LocalPosition());
  // Forced, so that the EXP bar moves even while a level-up is pending, though not while one is
  // being sent.
  UpdateUserParams(true);
}

void HomeQuestCtrl::effectRewardCallBack(const Rec<ParamRewardSlimeReward>& reward) {
  PageComponent()->Get<RewardSlimeCtrl>()->RewardSlimeEffect(reward);
}

// Also runs after a failed sending, and after an answer that brings no reward although a token was
// held.
void HomeQuestCtrl::effectRewardCallBackOnError() { PageComponent()->Get<RewardSlimeCtrl>()->Reset(); }

void HomeQuestCtrl::lotteryEffect() {
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  if (!capture || !capture->LotteryToken) return effectLotteryCallBackOnError();
  // The token is set before the refresh, whose sending may follow from it.
  PageComponent()->Get<LotterySlimeCtrl>()->SetHuntedToken();
  UpdateUserParams(true);
}

void HomeQuestCtrl::effectLotteryCallBackOnError() { PageComponent()->Get<LotterySlimeCtrl>()->Reset(); }

void HomeQuestCtrl::GetExp(int exp, Vec3 position) { effectEXPImpl(exp, position); }

void HomeQuestCtrl::GetAp(int ap, Vec3 position) { effectAPImpl(ap, position); }

void HomeQuestCtrl::GetCaptureP(int captureP, Vec3 position) { effectCapturePImpl(captureP, position); }

Routine HomeQuestCtrl::effectEXPImpl(int exp, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->EXP_2D_EFFECT_DELAY);
  // The place is converted after the delay, so it follows the camera as it stands then. An exp of
  // 25 reads "+25".
  numbers.ShowNumber("HomeQuest/Effect/EfEXP/EXP_2D", SlimePosToUIPos(position), Concat("+", exp));
}

Routine HomeQuestCtrl::effectCapturePImpl(int captureP, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->EXP_2D_EFFECT_DELAY);
  numbers.ShowNumber("CaptureEvent/MedalP_2D", SlimePosToUIPos(position), Concat("$", captureP));
}

Routine HomeQuestCtrl::effectAPImpl(int ap, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->AP_2D_EFFECT_DELAY);
  // Played after the delay, together with the number.
  ShotSE(HOME_SE::Item_005);
  numbers.ShowNumber("HomeQuest/Effect/EfAP/AP_2D",
                     SlimePosToUIPos(position) + Vec3(0, HomeFieldNumbers::AP_NUMBER_LIFT, 0), Concat("#", ap));
  // The header's figure runs to it as it floats up.
  CommonHeaderCtrl::ShowApNow();
}

Vec3 HomeQuestCtrl::SlimePosToUIPosForRaid(Vec3 position) const { return numbers.SlimePosToUIPosForRaid(position); }

Vec3 HomeQuestCtrl::SlimePosToUIPos(Vec3 position) const { return numbers.SlimePosToUIPos(position); }

}  // namespace olvane
