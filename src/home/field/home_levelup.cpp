#include "home/field/home_levelup.h"

#include <algorithm>

#include "model/preferences/setting_home.h"
#include "model/user/user.h"

namespace olvane {

using Setting::Home;

namespace {

// The levels presented on this device are another player's: they are forgotten.
void TakeOverTheDevice(const User& me) {
  if (me.Id == Home::BeforeUserId()) return;
  Home::SetBeforeUserId(me.Id);
  Home::SetLastLevelup(0);
}

}  // namespace

bool HomeLevelup::IsReached() {
  const Rec<User> me = User::Me();
  return me->Exp + Home::SavedExp() >= me->NextLevelExp;
}

// A level presented ahead of the server (the tutorial's) waits for nothing more on the field.
void HomeLevelup::NoteReached() {
  const Rec<User> me = User::Me();
  if (!IsReached() || me->ShownLevel() > me->Level) return;
  if (levelWhenReached == 0) levelWhenReached = me->Level;
  pending = true;
}

void HomeLevelup::GiveUpIfIdle() {
  if (bonusesRunning == 0 && !sending) pending = false;
}

void HomeLevelup::BeginSending() {
  sending = true;
  levelBeforeSending = User::Me()->Level;
}

HomeLevelup::Presentation HomeLevelup::Present() {
  const Rec<User> me = User::Me();
  TakeOverTheDevice(*me);
  // Levels come several at once (the tutorial's, or a hunt's big gain): the guide counts the points of each level
  // that the answer brought, one of which the tutorial may have presented already.
  const Presentation shown{.levelsGained = std::max(1, me->Level - levelBeforeSending),
                           .bonusDue = Home::LastLevelup() < me->Level};
  levelWhenReached = 0;
  if (shown.bonusDue) {
    Home::SetLastLevelup(me->Level);
  } else {
    pending = false;
  }
  return shown;
}

std::optional<HomeLevelup::Presentation> HomeLevelup::PresentCarried() {
  const Rec<User> me = User::Me();
  TakeOverTheDevice(*me);
  if (sending || levelWhenReached == 0 || me->Level <= levelWhenReached) return std::nullopt;
  if (Home::LastLevelup() >= me->Level) {
    levelWhenReached = 0;
    return std::nullopt;
  }
  levelBeforeSending = levelWhenReached;
  pending = true;
  return Present();
}

int HomeLevelup::PresentAhead() {
  pending = false;
  const Rec<User> me = User::Me();
  TakeOverTheDevice(*me);
  // The next level is all that the player's record tells: one beyond it waits for the server's answer.
  const int reached = me->Level + 1;
  if (Home::LastLevelup() >= reached) return 0;
  Home::SetLastLevelup(reached);
  return reached;
}

HomeLevelup::Presentation HomeLevelup::PresentTheTutorials() {
  const Rec<User> me = User::Me();
  TakeOverTheDevice(*me);
  const Presentation shown{.levelsGained = me->Level - 1, .bonusDue = Home::LastLevelup() < me->Level};
  levelWhenReached = 0;
  if (shown.bonusDue) Home::SetLastLevelup(me->Level);
  return shown;
}

void HomeLevelup::EndBonus() {
  --bonusesRunning;
  pending = false;
}

}  // namespace olvane
