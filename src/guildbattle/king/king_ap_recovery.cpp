/*
 * Steps through the king's AP recovery moments at a fixed interval and turns the coming one into
 * the balloon's text. RecoverAp works from its base moment again on each call, and
 * LastApRecoverUnixTime in the live state tells the moments already applied from new ones. The
 * other functions change no state: they pick the moment to count to, what it gives, and the words.
 */
#include "guildbattle/king/king_ap_recovery.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "framework/date_time_util.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr double MOMENTS_ONE_BY_ONE = 16;

}  // namespace

std::optional<DateTime> KingApRecovery::RecoverAp(GuildDataManager& state, bool effectFlg,
                                                  const std::function<void()>& showEffect) {
  const Rec<GuildBattleKing> king = state.GuildBattleKing;
  if (!king || !state.GuildBattle) return std::nullopt;
  const int interval = king->ApRecoverInterval;
  // Without a positive interval the moments never move on.
  if (interval <= 0) return std::nullopt;
  std::optional<DateTime> recoveredAt;
  if (const Rec<GuildBattleStatus> status = state.GuildBattle->Status) {
    if (const Rec<GuildUser> me = User::Me() ? User::Me()->GuildUser() : nullptr)
      recoveredAt = status->ApRecoveredAt(me);
  }
  DateTime t = recoveredAt ? *recoveredAt : state.GuildBattle->StartAt;
  const DateTime now = Times::Now();
  // The moments come from the server, and a first one dated long ago would be stepped through an interval at a time on
  // every frame: those already taken are passed at once, and past the last few the others count together.
  while (t <= now) {
    const std::int64_t u = DateTimeUtil::UnixTime(t);
    if (u <= state.LastApRecoverUnixTime) {
      // The minimum of 1 carries t past a mark it has landed on, or the loop would never end. With
      // interval 60, the mark at 1000 and u at 400, t moves 10 steps to 1000, then 1 step to 1060.
      const std::int64_t steps = std::max<std::int64_t>((state.LastApRecoverUnixTime - u) / interval, 1);
      t = t.AddSeconds(static_cast<double>(steps) * interval);
      continue;
    }
    if (const double after = std::floor((now - t).TotalSeconds() / interval); after >= MOMENTS_ONE_BY_ONE) {
      // With interval 60 and now 1200 seconds after t, after is 20 and 21 moments are due: 5 count
      // together, with one effect, and 16 follow singly.
      const double together = after - MOMENTS_ONE_BY_ONE + 1;
      const DateTime lastOfThem = t.AddSeconds((together - 1) * interval);
      state.UpdateLastApRecoverUnixTime(DateTimeUtil::UnixTime(lastOfThem));
      if (effectFlg) {
        if (showEffect) showEffect();
        state.UpdateAp(SaturatingMultiply(king->ApRecoverAmount, TruncateToInt(together)), GuildDataManager::MaxAp());
      }
      t = lastOfThem.AddSeconds(interval);
      continue;
    }
    // Marked without the effect too, so that a later call does not add this moment again.
    state.UpdateLastApRecoverUnixTime(u);
    if (effectFlg) {
      if (showEffect) showEffect();
      state.UpdateAp(king->ApRecoverAmount, GuildDataManager::MaxAp());
    }
    t = t.AddSeconds(interval);
  }
  return t;
}

std::optional<DateTime> KingApRecovery::CountedMoment(std::optional<DateTime> next, DateTime now, int interval) {
  if (!next || *next >= now || interval <= 0) return next;
  // The + 1 keeps the result after now: with interval 60, a moment 10 seconds gone gives one 50
  // seconds ahead.
  const double passed = std::floor((now - *next).TotalSeconds() / interval) + 1;
  return next->AddSeconds(passed * interval);
}

int KingApRecovery::ComingAmount(const GuildDataManager& state) {
  const Rec<GuildBattleKing> king = state.GuildBattleKing;
  if (!king) return 0;
  // Never below 0, since std::clamp needs an upper bound no lower than its lower one.
  const int room = std::max(0, GuildDataManager::MaxAp() - state.ActionPoint);
  return std::clamp(king->ApRecoverAmount, 0, room);
}

std::optional<std::string> KingApRecovery::CountdownText(std::optional<DateTime> next, DateTime now, int amount) {
  if (!next) return std::nullopt;
  const TimeSpan left = *next - now;
  if (left.Ticks() < 0) return std::nullopt;
  return Format("[ea4165]{0}回復[-][451f00]まで[-][ea7900]{1}[-]", amount, KsCommon::MinutesSecondsText(left));
}

}  // namespace olvane
