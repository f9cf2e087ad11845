/*
 * Works out the player's present boss stamina from the stored value and the time since its last
 * update, and shows it on a badge. This is done anew each second, so the badge rises and the
 * countdown runs without a new record from the server.
 */
#include "events/dragon/battle/boss_stamina_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/badge_ctrl.h"
#include "framework/times.h"
#include "home/field/home_quest_setting.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr char RECOVER_TEXT[] = "回復まで{0}分{1}秒";
constexpr std::int64_t TICKS_PER_SECOND = 10000000;
constexpr float REFRESH_INTERVAL = 1;

}  // namespace

DEFINE_COMPONENT(BossStaminaCtrl);

void BossStaminaCtrl::Start() {
  SetStamina();
  RefreshEverySecond();
}

Routine BossStaminaCtrl::RefreshEverySecond() {
  while (true) {
    SetStamina();
    co_await Seconds(REFRESH_INTERVAL);
  }
}

void BossStaminaCtrl::SetStamina() {
  const Rec<User> me = User::Me();
  // Without a user the badge and label keep what they last showed.
  if (!me) return;
  int stamina = me->Stamina;
  // A record that never had its stamina updated has regained nothing that can be counted.
  if (stamina < TEST_MAX_STAMINA && me->LastUpdateStamina) {
    // The setting is in seconds and the clock in ticks: 600 seconds become 6,000,000,000, which
    // needs 64 bits.
    const auto interval = static_cast<std::int64_t>(
        static_cast<float>(HomeQuestSetting::Instance()->BEAST_REPAIR_BP_SEC) * static_cast<float>(TICKS_PER_SECOND));
    const std::int64_t elapsed = (Times::Now() - *me->LastUpdateStamina).Ticks();
    if (elapsed > interval) {
      // Whole intervals count: 1 point and 1300 seconds at 600 each give 1 + 2 = 3, the cap.
      stamina = static_cast<int>(std::min<std::int64_t>(TEST_MAX_STAMINA, stamina + elapsed / interval));
    } else if (timeLabel) {
      // With 125 seconds left, this gives 2 minutes and 5 seconds.
      const float remaining = static_cast<float>(interval - elapsed) / static_cast<float>(TICKS_PER_SECOND);
      const int minutes = static_cast<int>(remaining) / 60;
      const int seconds = static_cast<int>(remaining - static_cast<float>(60 * minutes));
      timeLabel->Object()->SetActive(true);
      timeLabel->SetText(Format(RECOVER_TEXT, minutes, seconds));
    }
  }
  // A stored value above the cap skips the block and is shown unchanged.
  badgeCtrl->Init(stamina);
}

}  // namespace olvane
