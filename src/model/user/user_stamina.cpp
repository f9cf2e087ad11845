#include <algorithm>

#include "base/numbers.h"
#include "framework/times.h"
#include "model/home/home_setting.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"

namespace olvane {

namespace {

// Seconds for each point; 0 while stamina does not grow.
int RecoverInterval() {
  const Rec<HomeSetting> rules = HomeSetting::instance();
  return rules ? std::max(rules->RecoverInterval, 0) : 0;
}

double SecondsSince(DateTime moment) { return (Times::Now() - moment).TotalSeconds(); }

bool IsRegaining(const User& user) {
  return user.LastUpdateStamina && RecoverInterval() > 0 &&
         user.GetStaminaWithRegain() < HomeSetting::instance()->MaxStamina;
}

// What is left of the running one of the periods that began at `start`, from now. Figures of an answer may ask for
// more seconds than a date can hold: the moment then stops at the calendar's end.
DateTime EndOfPeriod(DateTime start, double period) {
  const double left = period - std::trunc(std::fmod(SecondsSince(start), period));
  if (left >= (DateTime::MaxValue() - Times::Now()).TotalSeconds()) return DateTime::MaxValue();
  return Times::Now() + TimeSpan::FromSeconds(left);
}

}  // namespace

int User::GetStaminaWithRegain() const {
  if (!LastUpdateStamina || RecoverInterval() == 0) return Stamina;
  const int full = HomeSetting::instance()->MaxStamina;
  if (Stamina == full) return Stamina;
  return std::min(SaturatingAdd(Stamina, TruncateToInt(SecondsSince(*LastUpdateStamina) / RecoverInterval())), full);
}

TimeSpan User::GetRegainStaminaSpan() const {
  return IsRegaining(*this) ? EndOfPeriod(*LastUpdateStamina, RecoverInterval()) - Times::Now() : TimeSpan();
}

DateTime User::GetFullRegainStaminaAt() const {
  if (!IsRegaining(*this)) return Times::Now();
  const double missing = static_cast<double>(HomeSetting::instance()->MaxStamina) - Stamina;
  return EndOfPeriod(*LastUpdateStamina, RecoverInterval() * missing);
}

DateTime User::NextUpdateStaminaTime() const {
  return LastUpdateStamina.value_or(Times::Now()) + TimeSpan::FromSeconds(RecoverInterval());
}

float User::ExpProgressValue() const {
  const int gained = Exp + Setting::Home::SavedExp() - PrevLevelExp;
  if (NextLevelExp == PrevLevelExp) return gained > 0 ? 1.0f : 0.0f;
  return Clamp01(Ratio(gained, NextLevelExp - PrevLevelExp));
}

int User::ShownLevel() const {
  // The field's gains live in memory: after a start that lost them, the level waits to be reached again.
  const bool reached = Exp + Setting::Home::SavedExp() >= NextLevelExp;
  if (IsTutorialFinished() || Id != Setting::Home::BeforeUserId() || !reached) return Level;
  return std::max(Level, std::min(Setting::Home::LastLevelup(), Level + 1));
}

}  // namespace olvane
