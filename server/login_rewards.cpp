/*
 * Compares the day of the player's last visit with today and, once a new day has begun, moves the
 * running sheets open to that player one step on. Progress lives in user_login_rewards, one row
 * for a player and sheet: GrantLoginRewards picks the sheets, GrantNextDay advances the row and
 * sends the presents. A second call on the same day grants nothing, because the first has stored
 * today.
 */
#include "server/login_rewards.h"

#include "server/rewards.h"

namespace olvane::server {
namespace {

constexpr int kComebackKind = 4;
constexpr Time kAbsenceForComeback = 14 * kDay;

// Moves the player a day on, unless they have finished the sheet.
bool GrantNextDay(World& world, const Row& sheet, Row& progress) {
  const Row ofSheet{{"login_reward_id", sheet.Id()}};
  const std::int64_t day = progress["counter"].Int() + 1;
  const Rows rewards = world["login_reward_items"].Where(ofSheet.With({{"counter", day}}));
  if (rewards.empty()) return false;

  const std::string reason = sheet["label"].Text() + std::to_string(day) + "日目の報酬です。";
  const Id userId = progress["user_id"].Int();
  for (const Row& reward : rewards) SendPresent(world, userId, reward, reason);
  for (const Row& extra : world["login_reward_daily_items"].Where(ofSheet)) SendPresent(world, userId, extra, reason);

  // A looping sheet of seven rows, one a day, goes from counter 6 to day 7, equals the count and
  // stores 0, so the next grant is day 1 again.
  const bool startsOver = sheet["loop"].Bool() && day == world["login_reward_items"].Count(ofSheet);
  progress["counter"] = startsOver ? 0 : day;
  progress["total_counter"] += 1;
  return true;
}

}  // namespace

List GrantLoginRewards(World& world, Id userId) {
  Row& visit = world["last_visits"].FindOrInsert({{"user_id", userId}});
  // Read before today overwrites it. A player without a recorded visit counts as last here today,
  // so that first call only stores the day.
  const Time lastDay = visit["day"].IsNull() ? world.Today() : visit["day"].Int();
  visit["day"] = world.Today();

  List granted;
  if (lastDay >= world.Today()) return granted;
  for (const Row& sheet : world["login_rewards"].All()) {
    if (sheet["start_at"] > world.Now() || sheet["end_at"] <= world.Now()) continue;
    const Row key{{"user_id", userId}, {"login_reward_id", sheet.Id()}};
    // A comeback sheet opens after 14 days away; once its progress row exists, it goes on without
    // another absence.
    const bool isOffered = sheet["kind"] != kComebackKind || world.Today() - lastDay >= kAbsenceForComeback;
    if (!isOffered && !world["user_login_rewards"].FindBy(key)) continue;
    Row& progress = world["user_login_rewards"].FindOrInsert(key);
    if (GrantNextDay(world, sheet, progress)) granted.push_back(progress);
  }
  return granted;
}

}  // namespace olvane::server
