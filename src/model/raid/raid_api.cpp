/*
 * Turns the actions of a raid battle into requests to the server and maps the answers back to
 * records. The actions and lists go out through `Post` with a form of named fields, while the
 * battle's channel is polled. A caller gets the outcome through the callbacks it passes in, and
 * nothing is kept here between calls.
 */
#include "model/raid/raid_api.h"

#include "base/random.h"
#include "model/core/table.h"
#include "model/raid/battle_data.h"
#include "model/raid/data_name.h"

namespace olvane {

// The fields are bound to explicit keys because their names differ from the server's: `Battle`,
// for one, is read from "raid_battle".
RECORD(RaidApi::BattleAnswer, COLUMN(Battle, Raid::DataName::BATTLE), COLUMN(AttackLog, Raid::DataName::ATTACK_LOG),
       COLUMN(Rewards, Raid::DataName::REWARDS), COLUMN(MyData, Raid::DataName::MY_DATA),
       COLUMN(Members, Raid::DataName::MEMBERS), COLUMN(Logs, Raid::DataName::LOGS),
       COLUMN(BaseDamage, Raid::DataName::BASE_DAMAGE));
RECORD(Raid::RescueListAnswer, COLUMNS(JoinedBattles, RescueBattles));
RECORD(Raid::DefeatedListAnswer, COLUMNS(DefeatedBattles));

namespace {

// Summoning and entering send the same party, so both take these fields from here and a new one
// reaches both requests.
Form PartyFields(const RaidApi::Party& party) {
  return {{"user_card_ids", party.userCardIds},
          {"user_beast_ids", party.userBeastIds},
          {"sub_user_beast_ids", party.subUserBeastIds},
          {"reference_atk_dfn_sum", party.referenceAtkDfnSum}};
}

}  // namespace

Request RaidApi::Summon(const Party& party, OnSuccess ok, OnError fail) {
  return Post("raid_event/summon", PartyFields(party), ok, fail);
}

Request RaidApi::Entry(std::int64_t battleId, const Party& party, OnSuccess ok, OnError fail) {
  Form form{{"raid_battle_id", battleId}};
  // The party's fields follow the battle's id in one flat form; they are not nested under a key of
  // their own.
  for (const auto& field : PartyFields(party)) form.push_back(field);
  return Post("raid_event/entry", form, ok, fail);
}

// The kind travels as its number, 1 for a normal attack and 2 for a full one, so the enum's values
// are part of the protocol.
Request RaidApi::Attack(std::int64_t battleId, RAID_ATTACK_KIND kind, int usePowderCount, OnSuccess ok, OnError fail) {
  // The random field keeps two like attacks from carrying the same request token.
  return Post("raid_event/attack",
              {{"raid_battle_id", battleId},
               {"attack_skill", static_cast<int>(kind)},
               {"use_powder_count", usePowderCount},
               {"dummy_param_token", Random::Value()}},
              ok, fail);
}

Request RaidApi::BattleResult(std::int64_t battleId, LoadingType loading, OnSuccess ok, OnError fail) {
  return Post("raid_event/result", {{"raid_battle_id", battleId}}, ok, fail, {.loading = loading});
}

Request RaidApi::SendSupport(std::int64_t battleId, int rescueType, OnSuccess ok, OnError fail) {
  return Post("raid_event/rescue_request", {{"raid_battle_id", battleId}, {"rescue_type", rescueType}}, ok, fail);
}

Request RaidApi::GetRescueList(OnSuccess ok, OnError fail) { return Post("raid_event/rescue_list", {}, ok, fail); }

Request RaidApi::GetDefeatedList(OnSuccess ok, OnError fail) { return Post("raid_event/defeated_list", {}, ok, fail); }

Request RaidApi::ItemFever(OnSuccess ok, OnError fail) { return Post("raid_event/use_fever_item", {}, ok, fail); }

// Unlike the requests above, this one takes no error callback.
Request RaidApi::Sub(const std::string& battleSecret, OnSuccess ok) { return PollEventChannel(battleSecret, ok); }

}  // namespace olvane
