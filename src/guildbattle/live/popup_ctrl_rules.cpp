// The rules that the skill popups share: what a skill costs now, how often it can still be used, and the order in
// which the deck's skills are listed.

#include <algorithm>
#include <cmath>
#include <set>

#include "base/numbers.h"
#include "framework/times.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_bravery.h"
#include "model/guildbattle/guild_battle_event_league.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/preferences/setting_skill_order.h"
#include "model/region/guild_region_battle.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/units/skill.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// The product is rounded to single precision before it is rounded down.
int Reduce(int cost, float rate) {
  // At cost 10 and rate 0.7 the exact product lies just under 7 and would floor to 6; as a float
  // it is 7, which leaves a cost of 3 instead of 4.
  const float product = static_cast<float>(cost) * rate;
  return cost - FloorToInt(product);
}

bool AnyEventInTerm() {
  return GuildBattleEvent::InTerm() || GuildRankingBattle::InTerm() || GuildBattleEventLeague::InTerm() ||
         GuildBattleEventBravery::InTerm() || GuildRegionBattle::InTerm() || GuildTournamentBattle::InTerm();
}

// Picks one rate and never adds rates up. A rate of 0 counts as unset: the status-wide rate comes
// first, then the first matching row that has a rate, and 0 at the end means no reduction.
float BreakRate(const Skill& skill, const GuildBattleStatus& status, std::int64_t myGuildUserId) {
  if (status.ApReduceRate != 0) return status.ApReduceRate;
  struct Row {
    float rate;
    bool matches;
  };
  // A skill that is neither default nor without a marker matches no row in either table, so only
  // the status-wide rate can reach it.
  const bool isDefault = skill.IsDefault();
  const bool noMarker = skill.IsNoMarker();
  const Row rows[] = {
      {status.DefaultAssaultApReduceRate, skill.IsAssault() && isDefault},
      {status.SkillAssaultApReduceRate, skill.IsAssault() && noMarker},
      {status.DefaultMagicApReduceRate, skill.IsMagic() && isDefault},
      {status.SkillMagicApReduceRate, skill.IsMagic() && noMarker},
      {status.DefaultHealApReduceRate, skill.IsHeal() && isDefault},
      {status.SkillHealApReduceRate, skill.IsHeal() && noMarker},
      {status.DefaultBackupApReduceRate, skill.IsBackup() && isDefault},
      {status.SkillBackupApReduceRate, skill.IsBackup() && noMarker},
      {status.DefaultShootApReduceRate, skill.IsShoot() && isDefault},
      {status.SkillShootApReduceRate, skill.IsShoot() && noMarker},
      {status.DefaultYellApReduceRate, skill.IsYell() && isDefault},
      {status.SkillYellApReduceRate, skill.IsYell() && noMarker},
  };
  for (const Row& row : rows) {
    if (row.rate != 0 && row.matches) return row.rate;
  }
  // Only magic has a second table. It is reached when the rows above gave no rate, so a plain
  // magic rate takes precedence over the combo ones.
  if (!skill.IsMagic()) return 0;
  const auto endAt = status.MagicComboEndAt();
  // A chain needs a combo that has not reached its end and whose last member is someone else; the
  // player's own combo counts as no chain. A missing id becomes 0 on both sides, so two unknown
  // members compare as the same one.
  const bool chain = status.MagicCombos != 0 && endAt && Times::Now() < *endAt &&
                     status.MagicComboGuildUserId.value_or(0) != myGuildUserId;
  const Row magicRows[] = {
      {status.DefaultMagicComboApReduceRate, isDefault && chain},
      {status.DefaultMagicNoComboApReduceRate, isDefault && !chain},
      {status.SkillMagicComboApReduceRate, noMarker && chain},
      {status.SkillMagicNoComboApReduceRate, noMarker && !chain},
  };
  for (const Row& row : magicRows) {
    if (row.rate != 0 && row.matches) return row.rate;
  }
  return 0;
}

}  // namespace

int PopupCtrl::ActualApCost(const Rec<Skill>& skill) {
  int cost = skill->Ap;
  const Rec<User> me = User::Me();
  // During the tutorial the skill's listed cost stands, and the battle state is not consulted.
  if (!me->IsTutorialFinished()) return cost;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildUser> myMember = me->GuildUser();
  // A default heal is free for a player at 0 HP while any of the events runs. This comes before
  // the reductions, so no rate matters to it.
  if (AnyEventInTerm() && state->GuildBattle->Status->HP(myMember) == 0 && skill->IsHeal() && skill->IsDefault()) {
    return 0;
  }
  const GuildBattleMatch& match = *state->GuildBattle;
  // The reductions run one after the other, each on the cost already reduced and rounded. A magic
  // skill of 50 with a global rate of 0.1 and a magic rate of 0.2 goes to 45, then 36; adding the
  // rates first would give 35.
  cost = Reduce(cost, match.GlobalApReduceRate);
  if (skill->IsMagic()) cost = Reduce(cost, match.MagicApReduceRate);
  if (skill->IsShoot()) cost = Reduce(cost, match.ShootApReduceRate);
  if (!state->AllyHeartForReactive() && !state->AllyHeartForLatency()) return cost;
  const float rate = BreakRate(*skill, *state->GuildBattle->Status, myMember ? myMember->Id : 0);
  return rate == 0 ? cost : Reduce(cost, rate);
}

int PopupCtrl::SkillUsableNum(const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  // Default skills have no limit except the backup one, which is counted like the others.
  if (skill->IsDefault() && !skill->IsBackup()) return -1;
  const int used = deckSkill->UsableNum;
  const int max = skill->MaxAvailableNum;
  // Above the skill's maximum, the count keeps its distance from AvailableNum. With UsableNum 7,
  // AvailableNum 8 and a maximum of 5 the result is 4, one below the maximum as 7 is one below 8.
  return used <= max ? used : used - deckSkill->AvailableNum + max;
}

std::string PopupCtrl::SkillUsableDisplayNum(int usableNum) {
  if (usableNum == 0) return "[FF0000]0[-]";
  if (usableNum == -1) return "∞";
  return std::to_string(usableNum);
}

// Empty for an empty line, which a deck without skills of that line has.
RecList<UserDeckSkill> PopupCtrl::ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills) {
  // The front of the filtered list is read below, which needs at least one entry; any list that is
  // not empty leaves one.
  if (deckSkills.empty()) return {};
  RecList<UserDeckSkill> firsts;
  std::set<std::optional<std::int64_t>> seen;
  for (const Rec<UserDeckSkill>& deckSkill : deckSkills) {
    // The first entry of a SkillId wins. Entries without an id share one place in the set, so only
    // the first of them stays.
    if (seen.insert(deckSkill->SkillId).second) firsts.push_back(deckSkill);
  }
  // Cheapest first by listed Ap, not by the reduced cost, then by Id: (Ap 20, Id 7), (Ap 10, Id
  // 9), (Ap 10, Id 3) become Ids 3, 9, 7. An entry without a skill counts as Ap 0.
  std::stable_sort(firsts.begin(), firsts.end(), [](const auto& a, const auto& b) {
    const int apA = a->Skill() ? a->Skill()->Ap : 0;
    const int apB = b->Skill() ? b->Skill()->Ap : 0;
    return apA != apB ? apA < apB : a->Id < b->Id;
  });
  // The first entry's deck stands for the whole list, so pass skills of a single deck.
  const Rec<UserDeck> deck = firsts.front()->UserDeck();
  return deck ? Setting::GuildBattle::SortSwapDeckSkills(deck->No, firsts) : firsts;
}

}  // namespace olvane
