/*
 * Works out what screens show of a guild from its own fields and its linked members, seats,
 * trophies and grade. Member rankings are built from the linked users' power, while the seats'
 * bonuses use the stored UsersCount. Nothing is cached, so each call sorts or sums anew. The
 * static helpers at the end turn rank and rating change into text, and need a guild that is not
 * null.
 */
#include "model/guild/guild.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/guild/guild_grade_border.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_trophy.h"
#include "model/guild/guild_user.h"
#include "model/guild/position.h"
#include "model/guild/position_search_order.h"
#include "model/social/rating_setting.h"
#include "model/user/user.h"

namespace olvane {

TABLE(Guild, "guilds",
      COLUMNS(Birthday, RequestsCount, Label, Caption, Tactics, Secret, GuildTrophiesCount, AttendRate,
              DecimalRatingForDisplay, Rating, DecimalBeforeRatingForDisplay, BeforeRating, DecimalDiffRatingForDisplay,
              DiffRating, DecimalTermMaxRatingForDisplay, TermMaxRating, DecimalBeforeTermMaxRatingForDisplay,
              BeforeTermMaxRating, TermMaxRatingUpdated, Rank, BeforeRank, ApplyDummyRating, Id, AutoApproval,
              AcceptRequestAtTop, GuildPenny, Capacity, UsersCount, InteriorsCount, TitlesCount, LeaderCardId, GradeId,
              WinRate, MaxGainedBp, MaxDamage, JustKicked, Point, GradedAt, AttendScore),
      LINK(GuildMessages), LINK_BY(GuildUsers, GuildId), LINK_BY(GuildPositions, GuildId),
      LINK_BY(GuildBattleHistories, GuildId), LINK_BY(GuildTrophies, GuildId), LINK_BY(GuildSummary, GuildId),
      LINK_BY(GuildSearch, GuildId), LINK(Grade, GradeId));

bool Guild::IsMyGuild() const {
  // Without a user or a joined guild there is nothing to compare, so the answer is false.
  const Rec<Guild> mine = User::Me() ? User::Me()->JoinedGuild() : nullptr;
  return mine && mine->Id == Id;
}

int Guild::PassDays() const { return (Times::Now() - Birthday).Days() + 1; }

Rec<GuildUser> Guild::Ace() const {
  // Pairs compare by power first. The negated id settles ties: of users 7 and 12, -7 is the
  // greater, so 7 wins.
  return Seq::MaxBy(GuildUsers(),
                    [](const auto& member) { return std::pair(member->AtkDfnSumAdd(), -member->UserId); });
}

int Guild::AtkDfnAvg() const {
  const RecList<GuildUser> members = GuildUsers();
  if (members.empty()) return 0;
  // The sum is 64 bits wide, as many members' powers together can exceed an int: 100 members of
  // 30,000,000 make 3,000,000,000. The average fits an int again.
  const auto total = Seq::Sum(members, [](const auto& member) -> std::int64_t { return member->AtkDfnSumAdd(); });
  return static_cast<int>(total / Seq::Count(members));
}

RecList<GuildUser> Guild::RankedGuildUsers(const std::function<bool(const GuildUser&)>& wantBack) const {
  RecList<GuildUser> front;
  RecList<GuildUser> rest;
  // Goes from the strongest down, so both lists stay sorted by power. Of members A to G, with B
  // wanting the back, A, C, D, E and F go to the front, then follow B and G. With fewer than five
  // willing members, those who want the back move up into the first five places.
  for (const Rec<GuildUser>& member : Seq::OrderByDescending(GuildUsers(), &GuildUser::AtkDfnSumAdd)) {
    const bool goesFront = !wantBack(*member) && Seq::Count(front) < MAX_FORWARDS_COUNT;
    (goesFront ? front : rest).push_back(member);
  }
  return Seq::Concat(front, rest);
}

RecList<GuildPosition> Guild::GetSortedGuildPositions(const Rec<PositionSearchOrder>& order) const {
  // Seats without a known position are dropped here, which lets byBonus dereference the position
  // unchecked.
  const auto seats =
      Seq::Where(GuildPositions(), [](const auto& seat) { return seat->Position() && !seat->Position()->IsLeader(); });
  // The member pointers choose which bonus to rank by. The cooperative part grows with the guild:
  // a rate of 0.1 and a coop rate of 0.01 make 0.3 with 20 members.
  const auto byBonus = [&](float Position::* rate, float Position::* coopRate) {
    return Seq::OrderByDescending(seats, [&](const auto& seat) {
      const Rec<Position> position = seat->Position();
      return (*position).*rate + (*position).*coopRate * static_cast<float>(UsersCount);
    });
  };
  // A null order counts as id 0; an id without a case leaves the seats in their listed order.
  switch (order ? order->Id : 0) {
    case PositionSearchOrder::BY_GAIN_DAY: return Seq::OrderByDescending(seats, &GuildPosition::GainDay);
    case PositionSearchOrder::BY_EXP: return byBonus(&Position::SlimeExpRate, &Position::SlimeExpCoopRate);
    case PositionSearchOrder::BY_GACHAP: return byBonus(&Position::SlimeGachapRate, &Position::SlimeGachapCoopRate);
    case PositionSearchOrder::BY_PENNY: return byBonus(&Position::SlimePennyRate, &Position::SlimePennyCoopRate);
    default: return seats;
  }
}

Rec<GuildGradeBorder> Guild::GuildGradeBorder() const {
  // The namespace is spelled out because, inside the class, the plain name means this method.
  return olvane::GuildGradeBorder::First([&](const auto& border) { return border->GradeId == GradeId; });
}

// The cast comes before the division, which would otherwise drop the fraction: 45 points give
// 0.45, and anything above 100 stays at 1.
float Guild::GradeBorderRate() const { return std::clamp(static_cast<float>(Point) / 100, 0.0f, 1.0f); }

Rec<GuildTrophy> Guild::RepresentGuildTrophy() const {
  return Seq::FirstOrNull(GuildTrophies(), &GuildTrophy::Represent);
}

std::string Guild::GetRank(const Rec<Guild>& guild) {
  return guild->Rank == 0 ? RatingSetting::KEY_RATING_DEFAULT_RANK
                          : Concat(guild->Rank, RatingSetting::KEY_RATING_RANK);
}

bool Guild::IsDiffRating(const Rec<Guild>& guild) {
  // Both 0 and the least int mean that there is nothing to show.
  return guild->DiffRating != 0 && guild->DiffRating != std::numeric_limits<int>::min();
}

std::string Guild::GetDiffRatingWithSign(const Rec<Guild>& guild) {
  // Formats whatever value is there, the least int too, so IsDiffRating has to be asked first.
  return ToText(guild->DiffRating, RatingSetting::KEY_RATING_SIGN);
}

}  // namespace olvane
