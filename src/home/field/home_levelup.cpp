#include "home/field/home_levelup.h"

#include <algorithm>

#include "model/preferences/setting_home.h"
#include "model/user/user.h"

namespace olvane {

using Setting::Home;

bool HomeLevelup::IsReached() {
  const Rec<User> me = User::Me();
  return me->Exp + Home::SavedExp() >= me->NextLevelExp;
}

void HomeLevelup::NoteReached() {
  if (IsReached()) pending = true;
}

void HomeLevelup::GiveUpIfIdle() {
  if (bonusesRunning == 0 && !sending) pending = false;
}

HomeLevelup::Presentation HomeLevelup::Present() {
  const Rec<User> me = User::Me();
  if (me->Id != Home::BeforeUserId()) {
    Home::SetBeforeUserId(me->Id);
    Home::SetLastLevelup(0);
  }
  // Levels come several at once (the tutorial's, or a hunt's big gain): the guide counts the points of each of them,
  // since the first level on a device that presented none.
  const Presentation shown{.levelsGained = std::max(1, me->Level - std::max(Home::LastLevelup(), 1)),
                           .bonusDue = Home::LastLevelup() < me->Level};
  if (shown.bonusDue) {
    Home::SetLastLevelup(me->Level);
  } else {
    pending = false;
  }
  return shown;
}

void HomeLevelup::EndBonus() {
  --bonusesRunning;
  pending = false;
}

}  // namespace olvane
