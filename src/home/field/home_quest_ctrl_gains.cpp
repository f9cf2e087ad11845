
#include "base/bind.h"
#include "base/format.h"
#include "base/numbers.h"
#include "common/notifications/notification_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/text_operations.h"
#include "guild/screens.h"
#include "home/field/event_components.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/rewards/lottery_slime_ctrl.h"
#include "model/core/answer.h"
#include "model/core/data_manager.h"
#include "model/home/home_api.h"
#include "model/home/home_setting.h"
#include "model/home/hunted_tokens.h"
#include "model/items/present.h"
#include "model/preferences/setting_home.h"
#include "model/scout/scout_slime.h"
#include "model/user/user.h"
#include "shell/application/application_manager.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/base_page.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using Setting::Home;

constexpr float LOADING_DELAY = 4;
constexpr float PAUSE_AFTER_BONUS_SPAWN = 0.5f;

}  // namespace

void HomeQuestCtrl::UpdateUserParams(bool isForceSync) {
  const Rec<User> me = User::Me();
  const HomeFieldHud hud = Page().Hud();
  hud.powderCountLabel->SetText("x" + Extentions::ToCommaString(me->Amount(Item::Types::Potion) - hud.powderToHand));
  // While a level-up is pending, the bar stays at the level's end; while it is sent, at the new level's start, which
  // its answer then fills: a forced count ran it up through the old level again.
  if (!levelup.IsSending() && (!levelup.IsPending() || isForceSync)) {
    levelup.NoteReached();
    hud.expAsyncChanger->SetValueInt(FloorToInt(me->ExpProgressValue() * 100));
    hud.expBarAsyncChanger->SetValueFloatForce(me->ExpProgressValue());
  }
  hud.pennyAsyncChanger->SetValueInt(me->Amount(Item::Types::Penny) + Home::SavedPenny() - hud.pennyToHand);
  hud.gachaPAsyncChanger->SetValueInt(me->Amount(Item::Types::Gachap) + Home::SavedGachaP() - hud.gachaPToHand);
  CommonHeaderCtrl::ShowLevelNow();
  Page().SyncComponents();
}

void HomeQuestCtrl::OnEndExpGaugeChange() {
  if (ScoutSlime::IsEncounted()) return;
  if (!HomeLevelup::IsReached()) {
    const bool wasPending = levelup.IsPending();
    levelup.GiveUpIfIdle();
    // Another sending carried the level-up: the bar held at the level's end runs to the new level's progress, where
    // it said MAX beside the header's new level.
    if (wasPending && !levelup.IsPending()) {
      const HomeFieldHud hud = Page().Hud();
      hud.expAsyncChanger->SetValueInt(FloorToInt(User::Me()->ExpProgressValue() * 100));
      hud.expBarAsyncChanger->SetValueFloat(User::Me()->ExpProgressValue());
      PresentCarriedLevelUp();
    }
    if (!IsHeroAttacking()) SendGains(false);
    return;
  }
  // The tutorial's level-up waits on the field: the level reached is presented at once, and the header shows it; it
  // goes out as the tutorial leaves the field, and its points and bonus slimes come at the home that the tutorial
  // leads to, on a field that the guide has not called cleared.
  if (TutorialManager::NowTutorial()) return PresentLevelAhead();
  // One level-up is asked for, and presented, once.
  if (levelup.IsSending()) return;

  const HomeFieldHud hud = Page().Hud();
  hud.expAsyncChanger->ChangeNow(0);
  hud.expBarAsyncChanger->ChangeNow(0.f);
  SendGains(true);
}

void HomeQuestCtrl::SendGains(bool isLevelUp) {
  if (isLevelUp) levelup.BeginSending();
  const bool hadRewardToken = HuntedTokens::RewardSlime().has_value();
  const auto finish = Bind(this, [this, isLevelUp, stopLoading = OnTrySendItemsToServer()] {
    if (isLevelUp) levelup.EndSending();
    stopLoading();
  });
  const auto onSuccess = Bind(this, [=, this](const Data& answer) {
    finish();
    if (Alive() && PageComponent()) OnGainsSent(answer, isLevelUp, hadRewardToken);
    NotificationManager::UpdateCaptureEventRareNotifications();
  });
  const auto onError = Bind(this, [=, this] {
    finish();
    if (isLevelUp) levelup.Drop();
    if (!Alive() || !PageComponent()) return;
    if (isLevelUp) HoldAtLevelsEnd();
    effectRewardCallBackOnError();
    effectLotteryCallBackOnError();
    if (const Ref<RaidOrbComponent> raid = World::FindComponent<RaidOrbComponent>()) raid->GainsNotSent();
  });
  const auto onNotSent = Bind(this, [=, this] {
    finish();
    levelup.GiveUpIfIdle();
    if (!isLevelUp || !Alive() || !PageComponent()) return;
    HoldAtLevelsEnd();
    // The sending that this one waited behind took the EXP: its level is presented here.
    PresentCarriedLevelUp();
  });
  // The touch block of a reward slime stays up until an answer comes here.
  ApplicationManager::GetItems(isLevelUp || hadRewardToken, onSuccess, onError, onNotSent);
}

// A level-up that was not sent leaves the bar where the level ends, and not at the next one's start, which it showed
// while it was on its way: counted up from there again, the experience ran through the old level a second time.
void HomeQuestCtrl::HoldAtLevelsEnd() {
  const float progress = User::Me()->ExpProgressValue();
  const HomeFieldHud hud = Page().Hud();
  hud.expAsyncChanger->ChangeNow(FloorToInt(progress * 100));
  hud.expBarAsyncChanger->ChangeNow(progress);
}

void HomeQuestCtrl::OnGainsSent(const Data& answer, bool isLevelUp, bool hadRewardToken) {
  if (isLevelUp) {
    LevelUp();
    const float progress = User::Me()->ExpProgressValue();
    const HomeFieldHud hud = Page().Hud();
    hud.expAsyncChanger->ChangeNow(FloorToInt(progress * 100));
    hud.expBarAsyncChanger->ChangeNow(progress);
  }
  const Rec<HomeApi::GetItemsAnswer> items = AnswerOf<HomeApi::GetItemsAnswer>(answer);
  if (items->RewardSlimeReward) {
    effectRewardCallBack(items->RewardSlimeReward);
  } else if (hadRewardToken) {
    // Nothing else would lower the touch block that the lock-on raised.
    effectRewardCallBackOnError();
  }
  PageComponent()->Get<LotterySlimeCtrl>()->LotterySlimeEffect(items->LotterySlimeReward);
  Page().PostSyncComponents(answer);
  // A token that was hunted while this sending ran needs one of its own.
  if (HuntedTokens::RewardSlime() || HuntedTokens::LotterySlime()) UpdateUserParams(true);
}

std::function<void()> HomeQuestCtrl::OnTrySendItemsToServer() {
  return [waiting = ShowLoadingLate()] { Routine(waiting).Stop(); };
}

// Shows the indicator once the sending has taken a while, until it is stopped.
Routine HomeQuestCtrl::ShowLoadingLate() {
  co_await Seconds(LOADING_DELAY);
  const LoadingHold loading(LoadingType::Loading);
  co_await Until([] { return false; });
}

void HomeQuestCtrl::LevelUp() { PresentLevelUp(levelup.Present()); }

void HomeQuestCtrl::PresentCarriedLevelUp() {
  if (const std::optional<HomeLevelup::Presentation> shown = levelup.PresentCarried()) PresentLevelUp(*shown);
}

void HomeQuestCtrl::CelebrateTheTutorialsLevels() {
  if (User::Me()->Level > 1) PresentLevelUp(levelup.PresentTheTutorials());
}

void HomeQuestCtrl::PresentLevelUp(const HomeLevelup::Presentation& shown) {
  if (shown.bonusDue) levelupSlimeSpawn();
  NotificationManager::CancelLocalNotification(NotificationManager::LOCAL_NOTIFICATION_TYPE::MaxMP);
  const Param reward = DataManager::Instance()->PopStoredData("home_levelup_reward");
  Page().ShowLevelup(reward.HasValue() ? reward.As<Rec<Present>>() : nullptr, shown.levelsGained);
  ShowFrames();
}

// The record tells nothing of the level after the one reached: the gauge, full, would count gains towards no level,
// and goes until the server has answered.
void HomeQuestCtrl::PresentLevelAhead() {
  if (const int level = levelup.PresentAhead()) {
    NotificationManager::CancelLocalNotification(NotificationManager::LOCAL_NOTIFICATION_TYPE::MaxMP);
    Page().ShowLevelReached(level);
  }
  if (User::Me()->ShownLevel() <= User::Me()->Level) return;
  const HomeFieldHud hud = Page().Hud();
  hud.expAsyncChanger->Object()->SetActive(false);
  hud.expBarAsyncChanger->Object()->SetActive(false);
}

Routine HomeQuestCtrl::levelupSlimeSpawn() {
  levelup.BeginBonus();
  co_await Seconds(HomeQuestSetting::Instance()->LEVELUP_SLIME_SPAWN_DELEY);
  AddMonsters(Home::CurrentPartitionId(), HomeSetting::instance()->SlimeCountByLevelup);
  co_await Seconds(PAUSE_AFTER_BONUS_SPAWN);
  levelup.EndBonus();
  ShowFrames();
}

void HomeQuestCtrl::ShowFrames() {
  if (!isShowFrames && Page().ShowExpFrame()) isShowFrames = true;
}

void HomeQuestCtrl::HideFrames() {
  if (isShowFrames && Page().HideExpFrame()) isShowFrames = false;
}

void HomeQuestCtrl::ExtensionFrames() {
  if (Page().IsExpFrameVisible()) ShowFrames();
}

Routine HomeQuestCtrl::ShowResignPopup() {
  const std::function<void()> goToGuild = Bind(this, [this] {
    if (Alive()) Page().SetIsResignAndGotoGuildPage(true);
  });
  const Ref<SceneObject> popup = PopupManager::CreatePopup<ResignPopup>({.onGoToGuild = goToGuild});
  while (popup) co_await NextFrame();
}

}  // namespace olvane
