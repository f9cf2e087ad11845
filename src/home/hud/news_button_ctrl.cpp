/*
 * Keeps the news button's count and visibility current, once a second, and runs its icon's
 * animation while letters are unchecked. A click marks the letters, triggers the stop and passes
 * on to the page.
 */
#include "home/hud/news_button_ctrl.h"

#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "framework/badge_ctrl.h"
#include "home/home_quest_page.h"
#include "model/preferences/setting_events.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/social/letter.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

DEFINE_COMPONENT(NewsButtonCtrl, ACTIONS(OnClickNewsButton, OnEndStop));

bool NewsButtonCtrl::HasUnseenRaidResult() {
  const Rec<User> me = User::Me();
  const Rec<UserRaidBossBattle> battle = me->UserRaidBossBattle();
  // A boss finished by the player's own last combo is left out, and so is a battle whose id is not
  // above the last one shown.
  return RaidEvent::CurrentEvent() && battle && battle->Defeated && battle->LastComboUserId != me->Id &&
         battle->Id > Setting::RaidEvent::ShowResultUserRaidBossBattleId();
}

void NewsButtonCtrl::Init() {
  if (TutorialManager::NowTutorial()) return buttonObj->SetActive(false);
  animator->SetRealTime(true);
  Refresh().HostOn(Object()->GetInParent<HomeQuestPage>());
}

Routine NewsButtonCtrl::Refresh() {
  while (true) {
    SetCount();
    if (Letter::IsUnChecked()) animator->SetEnabled(true);
    co_await Seconds(1);
  }
}

void NewsButtonCtrl::SetCount() {
  // Two letters and an unseen raid result give 3; at 0 the button disappears.
  const int count = Seq::Count(User::MyLetters()) + (HasUnseenRaidResult() ? 1 : 0);
  badgeCtrl->Init(count);
  buttonObj->SetActive(count > 0);
}

void NewsButtonCtrl::OnClickNewsButton() {
  Letter::Checked();
  // The click only sets the trigger; the animator stays enabled until OnEndStop.
  if (animator->Enabled()) animator->SetTrigger("stop");
  Object()->GetInParent<HomeQuestPage>()->OnClickNews();
}

void NewsButtonCtrl::OnEndStop() { animator->SetEnabled(false); }

}  // namespace olvane
