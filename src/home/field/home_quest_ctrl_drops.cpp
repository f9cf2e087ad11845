#include <algorithm>
#include <cmath>

#include "base/bind.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/debug.h"
#include "framework/math_util.h"
#include "framework/scene_operations.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/rewards/lottery_slime_ctrl.h"
#include "home/rewards/reward_slime_ctrl.h"
#include "model/capture/user_capture.h"
#include "model/events/event_slime.h"
#include "model/home/home_api.h"
#include "model/home/user_reward_slime_mode.h"
#include "model/items/item.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "shell/pages/base_page.h"

namespace olvane {
namespace {

using Setting::Home;

constexpr float DROP_LIFETIME = 4;

int MaxAmountOf(Rec<Item>& cached, Item::Types type) {
  if (!cached) cached = Item::Find(static_cast<int>(type));
  return cached->MaxAmount;
}

}  // namespace

int HomeQuestCtrl::PennyMaxAmount() { return MaxAmountOf(penny, Item::Types::Penny); }

int HomeQuestCtrl::GachapMaxAmount() { return MaxAmountOf(gachap, Item::Types::Gachap); }

void HomeQuestCtrl::GainPenny(int amount) {
  const int room = PennyMaxAmount() - User::Me()->Amount(Item::Types::Penny);
  Home::SetSavedPenny(std::min(Home::SavedPenny() + amount, std::max(room, 0)));
}

void HomeQuestCtrl::GainGachaP(int amount) {
  const int room = GachapMaxAmount() - User::Me()->Amount(Item::Types::Gachap);
  Home::SetSavedGachaP(std::min(Home::SavedGachaP() + amount, std::max(room, 0)));
}

int HomeQuestCtrl::CapturePoints(const HomeMonsterCtrl& monster) {
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  return MathUtil::Ceil(monster.ItemAmount() * (capture ? capture->ActualPointScale() : 1), 0.01f);
}

void HomeQuestCtrl::GainCapturePoints(const HomeMonsterCtrl& monster) {
  const Rec<EventSlime> slime = monster.UserSlime().As<EventSlime>();
  Home::SetSavedCaptureP(Home::SavedCaptureP() + CapturePoints(monster));
  if (slime->IsRare()) {
    Home::SetSavedRareToken(EventSlime::AppearedRareSlimeToken());
  } else {
    Home::SetSavedSlashedEventSlimeCount(Home::SavedSlashedEventSlimeCount() + 1);
  }
  GainGachaP(slime->GachaP());
}

Routine HomeQuestCtrl::CreateItem(Ref<HomeMonsterCtrl> monster) {
  switch (monster->ItemType()) {
    case HOME_ITEM_TYPE::AP: co_return apRegain(*monster);
    case HOME_ITEM_TYPE::REWARD_ITEM: co_return rewardEffect(*monster);
    case HOME_ITEM_TYPE::LOTTERY_ITEM: co_return lotteryEffect();
    default: break;
  }
  const std::string_view effectPath = GainDrop(*monster);
  UpdateUserParams(false);
  if (effectPath.empty()) co_return;

  const Ref<SceneObject> effect = KsCommon::AddChild(SlimeRoot(monster->PartitionId()), Template::Load(effectPath),
                                                     monster->Object()->LocalPosition());
  itemEffects.push_back(effect);
  co_await Seconds(DROP_LIFETIME);
  if (!effect) co_return;
  std::erase(itemEffects, effect);
  effect->Destroy();
}

// Gives the template of the drop's effect, if it has one.
std::string_view HomeQuestCtrl::GainDrop(const HomeMonsterCtrl& monster) {
  switch (monster.ItemType()) {
    case HOME_ITEM_TYPE::PENNY: GainPenny(monster.ItemAmount()); return "HomeQuest/Effect/EfCoin/EfCoin";
    case HOME_ITEM_TYPE::GACHA_P: GainGachaP(monster.ItemAmount()); return "HomeQuest/Effect/EfGachaP/EfGachaP2";
    case HOME_ITEM_TYPE::CAPTURE_P: GainCapturePoints(monster); return "HomeQuest/Effect/EfGachaP/EfMedalP";
    case HOME_ITEM_TYPE::SCOUT_P: GainGatePoint(monster); return "HomeQuest/Effect/EfGachaP/EfGachaP2";
    case HOME_ITEM_TYPE::RAID_RED_P:
    case HOME_ITEM_TYPE::RAID_YELLOW_P:
    case HOME_ITEM_TYPE::RAID_GREEN_P:
    case HOME_ITEM_TYPE::RAID_BLUE_P: GainRaidOrbs(monster); return {};
    default: return {};
  }
}

void HomeQuestCtrl::apRegain(const HomeMonsterCtrl& monster) {
  const int ap = monster.UserSlime()->Ap();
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
  UpdateUserParams(true);
}

void HomeQuestCtrl::effectRewardCallBack(const Data& answer) {
  PageComponent()->Get<RewardSlimeCtrl>()->RewardSlimeEffect(answer);
}

void HomeQuestCtrl::effectRewardCallBackOnError() { PageComponent()->Get<RewardSlimeCtrl>()->Reset(); }

void HomeQuestCtrl::lotteryEffect() {
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  if (!capture || !capture->LotteryToken) return effectLotteryCallBackOnError();
  PageComponent()->Get<LotterySlimeCtrl>()->SetHuntedToken();
  UpdateUserParams(true);
}

void HomeQuestCtrl::effectLotteryCallBackOnError() { PageComponent()->Get<LotterySlimeCtrl>()->Reset(); }

void HomeQuestCtrl::GetExp(int exp, Vec3 position) { effectEXPImpl(exp, position); }

void HomeQuestCtrl::GetAp(int ap, Vec3 position) { effectAPImpl(ap, position); }

void HomeQuestCtrl::GetCaptureP(int captureP, Vec3 position) { effectCapturePImpl(captureP, position); }

Routine HomeQuestCtrl::effectEXPImpl(int exp, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->EXP_2D_EFFECT_DELAY);
  numbers.ShowNumber("HomeQuest/Effect/EfEXP/EXP_2D", SlimePosToUIPos(position), Concat("+", exp));
}

Routine HomeQuestCtrl::effectCapturePImpl(int captureP, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->EXP_2D_EFFECT_DELAY);
  numbers.ShowNumber("CaptureEvent/MedalP_2D", SlimePosToUIPos(position), Concat("$", captureP));
}

Routine HomeQuestCtrl::effectAPImpl(int ap, Vec3 position) {
  co_await Seconds(HomeQuestSetting::Instance()->AP_2D_EFFECT_DELAY);
  ShotSE(HOME_SE::Item_005);
  numbers.ShowNumber("HomeQuest/Effect/EfAP/AP_2D",
                     SlimePosToUIPos(position) + Vec3(0, HomeFieldNumbers::AP_NUMBER_LIFT, 0), Concat("#", ap));
}

Vec3 HomeQuestCtrl::SlimePosToUIPosForRaid(Vec3 position) const { return numbers.SlimePosToUIPosForRaid(position); }

Vec3 HomeQuestCtrl::SlimePosToUIPos(Vec3 position) const { return numbers.SlimePosToUIPos(position); }

}  // namespace olvane
