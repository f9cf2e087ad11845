/*
 * Picks a single owner for the home screen by asking the event types one after another and
 * returning at the first that answers yes. The order of the tests is therefore the precedence
 * between overlapping events, and moving a line changes what players see. The tutorial test comes
 * from outside through a setter, and the rest ask the event models directly.
 */
#include "model/events/detect_event_term.h"

#include "base/per_run.h"
#include "model/capture/capture_event.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_bravery.h"
#include "model/guildbattle/guild_battle_event_league.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/guildbattle/special_reward_guild_battle_term.h"
#include "model/king/guild_battle_event_king.h"
#include "model/raid/raid_event.h"
#include "model/region/guild_region_battle.h"
#include "model/scout/scout_event.h"
#include "model/tournament/guild_tournament_battle.h"

namespace olvane {
namespace {

PerRun<std::function<bool()>> tutorialTest;

}  // namespace

EventTermType DetectEventTerm::GetEventTermType() {
  using enum EventTermType;
  // The function is checked before it is called, because calling an empty std::function throws.
  if (*tutorialTest && (*tutorialTest)()) return Event_TutorialInProgress;
  if (GuildBattleEvent::InTerm()) return Event_SpecialRuleBattle;
  if (SpecialRewardGuildBattleTerm::InTerm()) return Event_SpecialRewardBattle;
  if (GuildRankingBattle::InTerm()) {
    // Within a ranking battle the king event changes the kind of grand prix, so Event_King can be
    // returned only outside one.
    return GuildBattleEventKing::IsOpen() ? Event_RyugekiGrandprix : Event_NormalGrandprix;
  }
  if (GuildBattleEventKing::InTerm()) return Event_King;
  if (GuildBattleEventLeague::InTerm()) return Event_League;
  if (CaptureEvent::CurrentEvent()) return Event_Capture;
  if (ScoutEvent::CurrentEvent()) return Event_Scout;
  if (GuildBattleEventBravery::InTerm()) return Event_DamageRanking;
  if (RaidEvent::CurrentEvent()) return Event_Raid;
  // The region event also owns the screen while it is being prepared, before its term runs.
  if (GuildRegionBattle::InTerm() || GuildRegionBattle::PrepareEvent()) return Event_Region;
  if (GuildTournamentBattle::InTerm()) return Event_Tournament;
  return None;
}

bool DetectEventTerm::IsHomeEventTerm() {
  using enum EventTermType;
  const EventTermType owner = GetEventTermType();
  // This looks at the owner, not at what is running: with a league and a capture event at once,
  // the league owns the screen and the answer is false.
  return owner == Event_Capture || owner == Event_Scout || owner == Event_Raid;
}

void DetectEventTerm::SetTutorialTest(std::function<bool()> nowTutorial) { *tutorialTest = std::move(nowTutorial); }

}  // namespace olvane
