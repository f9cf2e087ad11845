/*
 * Draws the player's own raid boss, looking the battle up afresh in each step rather than keeping
 * it. summonRaidBossDisplayInit has to run first, since it gives the HP changer the callback that
 * moves the sub-colour gauge. After that, summonRaidBossDisplayUpdate sets the main gauge directly
 * and hands the same HP to the changer. HasLostHp compares the battle with the changer's value, so
 * it must be asked before an update. HideCombo, ShowHelpBalloon and ShowCombo follow in that
 * order, and the waits between them are the caller's.
 */
#include "events/raid/raid_event_home_boss_panel.h"

#include <string>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/bind.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/async_changer.h"
#include "model/raid/raid_boss.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr float HP_CHANGE_SECONDS = 2;
constexpr Vec3 HELP_BALLOON_POSITION{-14, 0, 0};

Rec<UserRaidBossBattle> MyBattle() { return User::Me()->UserRaidBossBattle(); }

}  // namespace

// The template is held by reference and must outlive the panel. The class declares owner ahead of
// the wired members because they take it while they are initialised.
RaidEventHomeBossPanel::RaidEventHomeBossPanel(Component* owner, const Template& helpBalloon)
    : owner(owner), helpBalloon(helpBalloon) {}

// Shifts by the number of digits: 7 gives -30, 42 gives -15, and 100 or more gives 0.
float RaidEventHomeBossPanel::ComboPositionX(int combo) {
  const std::size_t digits = std::to_string(combo).size();
  if (digits == 2) return -15;
  if (digits == 1) return -30;
  return 0;
}

void RaidEventHomeBossPanel::summonRaidBossDisplayInit() {
  const Rec<UserRaidBossBattle> battle = MyBattle();
  if (!battle) return;
  if (const Rec<RaidBoss> boss = RaidBoss::Find(battle->RaidBossId)) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Face), summonRaidBossTexture);
  }
  summonRaidBossLevelLabel->SetText("Lv." + std::to_string(battle->Level));
  summonRaidBossHpAsyncChanger->InitLong(
      0, HP_CHANGE_SECONDS, Bind(owner, [this](Ref<SceneObject>, std::int64_t hp) {
        // The callback runs later than this method, when the battle may have changed or gone, so
        // it is looked up again instead of captured.
        const Rec<UserRaidBossBattle> shown = MyBattle();
        if (!shown || shown->MaxHp <= 0) return;
        summonRaidBossHpSubColorProgressBar->SetValue(static_cast<float>(static_cast<double>(hp) / shown->MaxHp));
      }));
  summonRaidBossCombo->SetActive(battle->Combo > 0);
  summonRaidBossComboNumLabel->SetText(std::to_string(battle->Combo));
  setComboPositionX();
}

void RaidEventHomeBossPanel::summonRaidBossDisplayUpdate() {
  const Rec<UserRaidBossBattle> battle = MyBattle();
  if (!battle) return;
  summonRaidBossHpAsyncChanger->SetValueLong(battle->HpLeft());
  if (battle->MaxHp > 0) {
    summonRaidBossHpMainColorProgressBar->SetValue(
        static_cast<float>(static_cast<double>(battle->HpLeft()) / battle->MaxHp));
  }
  // A missing LastComboUserId counts as not the player's, so the balloon shows for any running
  // combo that the player wasn't the last to extend.
  const bool isMyCombo = battle->LastComboUserId && *battle->LastComboUserId == User::Me()->Id;
  summonRaidBossComboChanceBalloon->SetActive(!isMyCombo && battle->Combo > 0);
}

bool RaidEventHomeBossPanel::HasLostHp() const {
  const Rec<UserRaidBossBattle> battle = MyBattle();
  // 450 HP left against a changer value of 500 is a loss; an equal or higher HP is not, nor is
  // having no battle.
  return battle && battle->HpLeft() < summonRaidBossHpAsyncChanger->ValueLong();
}

void RaidEventHomeBossPanel::setComboPositionX() {
  const Rec<UserRaidBossBattle> battle = MyBattle();
  summonRaidBossCombo->SetLocalX(ComboPositionX(battle ? battle->Combo : 0));
}

bool RaidEventHomeBossPanel::HideCombo() {
  if (summonRaidBossCombo->ActiveSelf()) {
    TweenAlpha::Begin(summonRaidBossCombo, COMBO_FADE_SECONDS, 0);
    return true;
  }
  // A hidden combo is made transparent with a zero-length tween before it is switched on, so it
  // doesn't flash and ShowCombo can fade it in. Nothing fades here, hence no wait.
  TweenAlpha::Begin(summonRaidBossCombo, 0, 0);
  summonRaidBossCombo->SetActive(true);
  return false;
}

void RaidEventHomeBossPanel::ShowHelpBalloon() {
  const Ref<SceneObject> balloon = helpBalloon.Instantiate(summonRaidBossComboRoot);
  balloon->SetLocalPosition(HELP_BALLOON_POSITION);
}

void RaidEventHomeBossPanel::ShowCombo() {
  if (const Rec<UserRaidBossBattle> battle = MyBattle()) {
    summonRaidBossComboNumLabel->SetText(std::to_string(battle->Combo));
  }
  // Set while the combo is still transparent, so its shift for a new digit count goes unseen.
  setComboPositionX();
  TweenAlpha::Begin(summonRaidBossCombo, COMBO_FADE_SECONDS, 1);
}

}  // namespace olvane
