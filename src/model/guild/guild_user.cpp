/*
 * Works out a member's standing, attendance, battle actions and expected place in the order of
 * battle from the member's own row and the rows linked to it. Ranks and the ace come from the
 * answer where it gave them, and otherwise from a comparison within the guild. The wish to stay
 * back goes through WantsBack, where a day's row overrides the standing wish slot by slot, and
 * ExpectRank hands that wish for the guild's members to the guild's ranking.
 */
#include "model/guild/guild_user.h"

#include <algorithm>
#include <array>

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/guild/daily_want_back.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/rookie.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// Attend picks a flag by its index in this array, so the order must follow the numbers in the
// names.
constexpr std::array ATTEND_FLAGS{&GuildUser::Attend0, &GuildUser::Attend1, &GuildUser::Attend2, &GuildUser::Attend3,
                                  &GuildUser::Attend4, &GuildUser::Attend5, &GuildUser::Attend6, &GuildUser::Attend7,
                                  &GuildUser::Attend8, &GuildUser::Attend9};

// The members of the guild whose score is strictly higher than that of `member`.
template <class Score>
RecList<GuildUser> MembersAbove(const GuildUser& member, Score score) {
  // Callers check Guild() before they come here, as the next step uses it unchecked. Being strict,
  // the comparison never counts the member itself.
  const int own = std::invoke(score, member);
  return Seq::Where(member.Guild()->GuildUsers(), [&](const auto& other) { return std::invoke(score, *other) > own; });
}

// False if the time, the player or the battle's start is missing. The start is that of the player
// on this device, even when another member is asked about.
bool IsInCurrentBattle(const std::optional<DateTime>& actedAt) {
  const Rec<User> me = User::Me();
  return actedAt && me && me->BattleStartAt && *actedAt > *me->BattleStartAt;
}

}  // namespace

// The four SETTER entries fill the given values and not columns; while those stay empty, the
// getters work out the result themselves.
TABLE(GuildUser, "guild_users",
      COLUMNS(Label, Level, Joinday, LeaderCardId, AtkDfnSum, LoginAt, IsRookie, Id, Leader, ServeP, UserId, GuildId,
              LastBattledAt, LastHeartedAt, LastSubbreakBootAt, CurrentBattlesCount, WantBackSide1, WantBackSide2,
              WantBackSide3, Attend0, Attend1, Attend2, Attend3, Attend4, Attend5, Attend6, Attend7, Attend8, Attend9,
              Notified, Known),
      SETTER("atk_dfn_rank", SetAtkDfnRank), SETTER("serve_p_rank", SetServePRank),
      SETTER("atk_dfn_delta", SetAtkDfnDelta), SETTER("is_ace", SetIsAce), LINK(User, UserId), LINK(Guild, GuildId),
      LINK_BY(GuildPosition, GuildUserId), LINK_BY(DailyWantBacks, GuildUserId), LINK(LeaderCard, LeaderCardId));

int GuildUser::AtkDfnSumAdd() const { return Rookie::GetRookieAtkDfnSum(IsRookie, AtkDfnSum); }

bool GuildUser::IsRookiePowerBonus() const { return Rookie::IsRookiePowerBonus(IsRookie, AtkDfnSum); }

std::optional<int> GuildUser::AtkDfnRank() const {
  if (givenAtkDfnRank || !Guild()) return givenAtkDfnRank;
  // Scores of 900, 800, 800 and 700 give the ranks 1, 2, 2 and 4.
  return 1 + Seq::Count(MembersAbove(*this, &GuildUser::AtkDfnSumAdd));
}

std::optional<int> GuildUser::ServePRank() const {
  if (givenServePRank || !Guild()) return givenServePRank;
  return 1 + Seq::Count(MembersAbove(*this, &GuildUser::ServeP));
}

std::optional<int> GuildUser::AtkDfnDelta() const {
  if (givenAtkDfnDelta || !Guild()) return givenAtkDfnDelta;
  // With an own power of 800 and others at 950 and 1000, the result is 150. Both sides include the
  // rookie bonus, as in the rank.
  return Seq::Min(MembersAbove(*this, &GuildUser::AtkDfnSumAdd),
                  [&](const auto& other) { return other->AtkDfnSumAdd() - AtkDfnSumAdd(); });
}

// A given false is final too, since the test is whether a value was given.
bool GuildUser::IsAce() const { return givenIsAce ? *givenIsAce : Guild() && Guild()->Ace() == Self(); }

// An index outside 0 to 9 throws, because at() checks the range.
bool GuildUser::Attend(int index) const { return this->*ATTEND_FLAGS.at(index); }

int GuildUser::CurrentAttendRate() const {
  // No more battles count than there are flags: 12 battles are taken as 10. With 3 battles and 2
  // attended the rate is 200 / 3, cut to 66.
  const int battles = std::min(CurrentBattlesCount, Seq::Count(ATTEND_FLAGS));
  // Also keeps the division below from dividing by zero.
  if (battles < 1) return 0;
  return Seq::Count(Seq::Range(0, battles), [&](int index) { return Attend(index); }) * 100 / battles;
}

bool GuildUser::IsMoveableOtherGuild() const { return !Leader || !Guild() || Guild()->UsersCount < 2; }

bool GuildUser::HasGuildMasterRole() const { return GuildPosition() && GuildPosition()->HasLeaderRole(); }

bool GuildUser::IsHeartUsed() const { return IsInCurrentBattle(LastHeartedAt); }

bool GuildUser::IsSubbreakUsed() const { return IsInCurrentBattle(LastSubbreakBootAt); }

bool GuildUser::IsBattleJoined() const { return IsInCurrentBattle(LastBattledAt); }

Rec<DailyWantBack> GuildUser::TodayWantBack() const { return WantBackOn(Times::Now()); }

Rec<DailyWantBack> GuildUser::TomorrowWantBack() const { return WantBackOn(Times::Now().AddDays(1)); }

// Compares dates without the time of day. Null if the member has no row for that day.
Rec<DailyWantBack> GuildUser::WantBackOn(DateTime day) const {
  return Seq::FirstOrNull(DailyWantBacks(), [&](const auto& row) { return row->At.Date() == day.Date(); });
}

// A day's value of false beats a standing wish of true, while an empty one leaves the standing
// wish in force. A number other than 1 or 2 reads the third slot.
bool GuildUser::WantsBack(int battleNum, const Rec<DailyWantBack>& day) const {
  if (battleNum == 1) return day ? day->WantBackSide1.value_or(WantBackSide1) : WantBackSide1;
  if (battleNum == 2) return day ? day->WantBackSide2.value_or(WantBackSide2) : WantBackSide2;
  return day ? day->WantBackSide3.value_or(WantBackSide3) : WantBackSide3;
}

GuildBattleRank GuildUser::ExpectRankToday(int battleNum) const {
  return ExpectRank(battleNum, &GuildUser::TodayWantBack);
}

GuildBattleRank GuildUser::ExpectRankTomorrow(int battleNum) const {
  return ExpectRank(battleNum, &GuildUser::TomorrowWantBack);
}

// Without a day's row, only the standing wishes count.
GuildBattleRank GuildUser::ExpectRankWithoutDaily(int battleNum) const { return ExpectRank(battleNum, nullptr); }

GuildBattleRank GuildUser::ExpectRank(int battleNum, DayRow dayRow) const {
  // Real places start from 1, so 0 stands for a member whose guild is not known.
  if (!Guild()) return GuildBattleRank(0);
  // The day's row is fetched from the member being ranked, not from this one, so that each is
  // placed by their own wish.
  const RecList<GuildUser> order = Guild()->RankedGuildUsers(
      [&](const GuildUser& member) { return member.WantsBack(battleNum, dayRow ? (member.*dayRow)() : nullptr); });
  // The index counts from 0 and the place from 1. Index 6 is place 7, which is in the back line
  // and shown as 3.
  return GuildBattleRank(1 + Seq::IndexOf(order, Self()));
}

}  // namespace olvane
