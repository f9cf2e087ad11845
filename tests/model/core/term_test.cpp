/*
 * Terms, spans between two moments either of which may be unset or unreadable, are checked here at
 * three depths: on the functions of Term, through the game's own questions about loaded tables,
 * and in the search for the next mission. The first test hands over the time it asks about. The
 * other two set the manual wall clock and the server time to 11:00 before they load rows, as the
 * game's functions mostly take no time as an argument. A table row is loaded afresh for each case,
 * so a case must load its rows before it asks.
 */
#include "model/core/term.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/campaigns/free_powder_campaign.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_campaign.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/events/event_term.h"
#include "model/gacha/gacha.h"
#include "model/guild/stamp_group.h"
#include "model/guildbattle/brave_point_campaign.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_reward.h"
#include "model/guildbattle/guild_battle_stamp.h"
#include "model/home/banner.h"
#include "model/homeboss/user_boss.h"
#include "model/masters/global_setting.h"
#include "model/masters/publish_term.h"
#include "model/missions/mission.h"
#include "model/region/guild_region_battle.h"
#include "model/resources/movie.h"
#include "model/social/rating_setting.h"
#include "model/store/sell_term.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// Keeps all the moments on one fixed day, so that cases differ by their hour alone and the day of
// the run plays no part.
DateTime At(int hour) { return {2024, 6, 12, hour, 0, 0}; }

// Asks each term at 10:00, 11:00 and 12:00, which for the plain term are its start, its inside and
// its end, so one row shows both how the ends count and whether the term holds at all.
TEST(Term, HoldsOnlyBetweenMomentsThatCanBeReadInTheirOrder) {
  using enum Term::Ends;
  using enum Term::Unset;
  // An unset moment is an empty optional, while an unreadable one is an optional that does hold a
  // value, the marker UNREADABLE. The two must stay apart, since the rule decides about the first
  // and has no say over the second.
  const std::optional<DateTime> none, bad = Term::UNREADABLE, ten = At(10), noon = At(12);
  struct Case {
    std::optional<DateTime> from, to;
    Term::Rule rule;
    bool at10, at11, at12;
  };
  // With both moments set, Included gives true at all three hours and Excluded only at 11:00, so
  // the choice covers both ends together. NeverHolds needs just one unset end: from 10:00 with no
  // end it is false at every hour, where IsOpen is true at every hour.
  const Case cases[] = {
      {ten, noon, {Included, IsOpen}, true, true, true},
      {ten, noon, {Excluded, IsOpen}, false, true, false},
      {none, noon, {Included, IsOpen}, true, true, true},
      {ten, none, {Included, IsOpen}, true, true, true},
      {none, none, {Included, NeverHolds}, false, false, false},
      {ten, none, {Excluded, NeverHolds}, false, false, false},
      // A moment that could not be read closes the term, whatever the rule makes of one unset.
      {bad, noon, {Included, IsOpen}, false, false, false},
      {ten, bad, {Included, IsOpen}, false, false, false},
      {bad, none, {Excluded, IsOpen}, false, false, false},
      // An end before the start, or a start far off.
      {noon, ten, {Included, IsOpen}, false, false, false},
      {DateTime(9999, 12, 31, 0, 0, 0), none, {Included, IsOpen}, false, false, false},
      // The earliest date is a moment like any other: a plain column left unset holds it, and it has come.
      {DateTime::MinValue(), noon, {Excluded, NeverHolds}, true, true, false},
  };
  for (const Case& each : cases) {
    // Names the row by its moments when an expectation fails; an empty optional has no date to
    // print.
    const auto print = [&](const std::optional<DateTime>& moment) { return moment ? moment->ToString() : "unset"; };
    const std::string name = print(each.from) + " to " + print(each.to);
    EXPECT_EQ(Term::Holds(each.from, each.to, At(10), each.rule), each.at10) << name;
    EXPECT_EQ(Term::Holds(each.from, each.to, At(11), each.rule), each.at11) << name;
    EXPECT_EQ(Term::Holds(each.from, each.to, At(12), each.rule), each.at12) << name;
  }
  // An unset moment has come under the default rule but not under BOTH_ENDS_EXCLUDED.
  EXPECT_FALSE(Term::HasCome(bad, At(11)));
  EXPECT_TRUE(Term::HasCome(none, At(11)));
  EXPECT_FALSE(Term::HasCome(none, At(11), Term::BOTH_ENDS_EXCLUDED));
  // An unreadable moment has neither come nor is it ahead, so neither function may be replaced by
  // the negation of the other.
  EXPECT_FALSE(Term::IsAhead(bad, At(11)));
  EXPECT_TRUE(Term::IsAhead(noon, At(11)));
}

// Each of the game's tests of what is open, over a term whose moments came from outside: one in course is open, and so
// is one that closes past any date, read as the last date there is; one that opens past any date, or of a moment that
// is no date at all, or that ends before it starts, or that starts far off, is not. The record's other tables stand
// open.
TEST(Term, EveryReaderOfAMomentFromOutsideTakesAnUnreadableOneForNotOpen) {
  ManualWallClock clock{At(11)};
  Times::SetServerTime(At(11));
  // The number 1e15 is read as the last date there is, so as a start it is still to come and as an
  // end it is not yet reached. The boolean gives no date, and so shuts the term from either side.
  const Data open = Cell(At(10)), closes = Cell(At(12)), pastAnyDate = 1e15, noDate = true,
             farOff = Cell(DateTime(9999, 1, 1, 0, 0, 0));
  // One question the game asks, with the table and columns that hold its moments. The loop writes
  // those columns for each case, and arrange loads what else the question needs.
  struct Reader {
    const char* table;
    const char* from;
    const char* to;  // "" for a moment that only opens
    std::function<void()> arrange;
    std::function<bool()> isOpen;
    const char* mark = nullptr;  // a column of the row that is set, for a reader that picks only rows so marked
  };
  // A table appears several times when several functions read it, or when it has two pairs of
  // moments. The opening column is not always a start: the guild_region_battles row runs from
  // end_at to close_at. For user_created_from the user's own moment is put at 11:00, the same hour
  // as the clock.
  const Reader readers[] = {
      {"gachas", "start_at", "end_at", nullptr, [] { return EventTerm::InTerm(*Gacha::Find(1), Times::Now()); }},
      {"gachas", "start_at", "end_at", nullptr, [] { return Gacha::IsGachaTerm(*Gacha::Find(1)); }},
      {"gachas", "start_at", "end_at", nullptr, [] { return Gacha::GetCollaboGacha() != nullptr; }, "has_collabo"},
      {"gachas", "start_at", "end_at", nullptr, [] { return Gacha::GetAnniversaryGacha() != nullptr; },
       "has_anniversary"},
      {"sell_terms", "start_at", "end_at", nullptr, &SellTerm::IsSell},
      {"banners", "publish_from", "publish_to", nullptr,
       [] { return PublishTerm::InPublishToCurentUser(*Banner::Find(1)); }},
      {"banners", "user_created_from", "user_created_to",
       [] { LoadTable("users", {{"id", "tutorial_finished_at"}, {1, Cell(At(11))}}); },
       [] { return PublishTerm::InUserCreatedTerm(*Banner::Find(1)); }},
      {"movies", "publish_from", "publish_to", nullptr, [] { return Movie::Find(1)->InPublish(); }},
      {"movies", "download_from", "download_to", nullptr, [] { return Movie::Find(1)->IsDownload(); }},
      {"stamp_groups", "publish_from", "", nullptr, [] { return StampGroup::Find(1)->IsPublished(); }},
      {"global_settings", "damage_ranking_start_at", "", nullptr, &GlobalSetting::IsDamageRankingStart},
      {"user_treasure_boxes", "acceptable_at", "", nullptr, [] { return UserTreasureBox::Find(1)->IsReceive(); }},
      {"guild_battle_events", "start_at", "end_at", nullptr, [] { return GuildBattleEvent::InTerm(); }},
      {"guild_battle_events", "open_at", "close_at", nullptr, [] { return GuildBattleEvent::OpenEvent() != nullptr; }},
      {"guild_region_battles", "end_at", "close_at", nullptr,
       [] { return GuildRegionBattle::Find(1)->InUnclosedTerm(); }},
      {"brave_point_campaigns", "start_at", "end_at", nullptr,
       [] { return BravePointCampaign::FindInTerm() != nullptr; }},
      {"free_powder_campaigns", "start_at", "end_at", nullptr,
       [] { return FreePowderCampaign::CurrentCampaign() != nullptr; }},
      {"dragon_battle_campaigns", "start_at", "end_at", nullptr, &DragonBattleCampaign::IsDragonBattleCampaignTimeNow},
      {"guild_battle_stamps", "start_at", "end_at", nullptr,
       [] { return GuildBattleStamp::CurrentGuildBattleStamp() != nullptr; }},
      {"guild_battle_rewards", "start_at", "end_at", nullptr, [] { return !GuildBattleReward::FindsInTerm().empty(); }},
      {"rating_settings", "start_at", "end_at", nullptr, [] { return RatingSetting::GetCurrent() != nullptr; }},
      {"bosses", "start_at", "end_at", [] { LoadTable("user_bosses", {{"id", "boss_id"}, {1, 1}}); },
       [] { return !UserBoss::CurrentUserBosses().empty(); }},
      {"dragons", "start_at", "end_at", nullptr, [] { return !Dragon::GetDragonsByDateTime(Times::Now()).empty(); }},
      {"dragon_battle_terms", "start_at", "end_at", nullptr, [] { return DragonBattleTerm::CurrentTerm() != nullptr; }},
      {"dragon_battle_missions", "start_at", "end_at", nullptr,
       [] { return !DragonBattleMission::CurrentMissions().empty(); }},
      {"dragon_battle_guerrillas", "start_at", "end_at", nullptr, &DragonBattleGuerrilla::IsGuerrillaTimeNow},
      {"dragon_battle_maps", "start_at", "end_at",
       [] { LoadTable("dragon_battle_map_schedules", {{"id", "dragon_battle_map_id"}, {1, 1}}); },
       [] { return !DragonBattleMap::CurrentMaps().empty(); }},
      {"dragon_battle_map_schedules", "start_at", "end_at",
       [] {
         // The map gets an id and no moments of its own, so that the schedule's moments alone
         // decide the answer.
         LoadTable("dragon_battle_maps", {{"id"}, {1}});
         LoadTable("dragon_battle_map_schedules", {{"id", "dragon_battle_map_id"}, {1, 1}});
       },
       [] { return !DragonBattleMap::CurrentMaps().empty(); }},
  };
  struct Moments {
    const char* what;
    Data from, to;
    bool isOpen;
    bool ofTheEnd = false;  // a case of the closing moment, which a moment that only opens has none of
  };
  // The expected answer is the same for all readers, whichever way they count their ends, because
  // 11:00 never falls on an end of 10:00 or 12:00. The far-off start goes with an empty closing
  // cell, so only the start can keep it shut.
  const Moments moments[] = {
      {"in course", open, closes, true},
      {"opening past any date", pastAnyDate, closes, false},
      {"closing past any date", open, pastAnyDate, true, true},
      {"opening at no date", noDate, closes, false},
      {"closing at no date", open, noDate, false, true},
      {"ending before it starts", closes, open, false},
      {"opening far off", farOff, Data(), false},
  };
  for (const Reader& reader : readers) {
    for (const Moments& each : moments) {
      const bool opensOnly = std::string(reader.to).empty();
      // The case that ends before it starts still runs for these readers: its opening moment is
      // 12:00, which at 11:00 has not come, so false is right for them too.
      if (opensOnly && each.ofTheEnd) continue;
      // Comes before the load of the case's own row, because one reader's arrange loads the very
      // table under test, without moments, and would otherwise wipe out the row being asked about.
      if (reader.arrange) reader.arrange();
      if (opensOnly) {
        LoadTable(reader.table, {{"id", reader.from}, {1, each.from}});
      } else if (std::string(reader.table) == "dragon_battle_map_schedules") {
        // A schedule has to name map 1 as well, or it would belong to no map and the answer would
        // be false for a reason other than its moments.
        LoadTable(reader.table, {{"id", "dragon_battle_map_id", reader.from, reader.to}, {1, 1, each.from, each.to}});
      } else if (reader.mark) {
        // The mark is set in every case, so that a false answer comes from the moments and not
        // from the row being passed over.
        LoadTable(reader.table, {{"id", reader.mark, reader.from, reader.to}, {1, true, each.from, each.to}});
      } else {
        LoadTable(reader.table, {{"id", reader.from, reader.to}, {1, each.from, each.to}});
      }
      EXPECT_EQ(reader.isOpen(), each.isOpen) << reader.table << " " << reader.from << ": " << each.what;
    }
  }
}

// A mission whose start cannot be read is no mission to come.
TEST(Term, AMomentThatCannotBeReadIsNoneToCome) {
  ManualWallClock clock{At(11)};
  Times::SetServerTime(At(11));
  // The 13:00 mission is listed before the 12:00 one, so returning the first row still ahead would
  // give the wrong answer; the earliest has to be picked. The 1e15 row reads as a far later date
  // and loses to both.
  LoadTable("missions", {{"id", "start_at"}, {1, 1e15}, {2, true}, {3, Cell(At(13))}, {4, Cell(At(12))}});
  EXPECT_EQ(Mission::NextMissionDateTime(), At(12));
}

}  // namespace
}  // namespace olvane
