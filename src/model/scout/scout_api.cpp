/*
 * Builds the scout scene's POST requests and registers the records that their answers are read
 * into. Each request hands its two callbacks on to `Post` and returns the `Request` it gets back.
 * The payload of an encounter or a scout sits under "result", hence the two answer records that
 * wrap it.
 */
#include "model/scout/scout_api.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/items/present.h"
#include "model/scout/scout_word.h"
#include "model/scout/user_scout_card.h"

namespace olvane {

namespace {

// Shared by the requests that differ from `Encounter` in leaving `ignoreAlert` at its default.
const RequestOptions SMALL_INDICATOR{.loading = LoadingType::LoadingSmall};

}  // namespace

RECORD(ScoutApi::EncounterResult, COLUMNS(DoBest, ExpectedDamage, UserScoutCard));
RECORD(ScoutApi::ScoutResult, COLUMNS(Continuous, Strike, BeforeHp, Damage, Critical, CriticalFevered, TicketFevered,
                                      Presents, ScoutWordIds, UserScoutCard));
RECORD(ScoutApi::EncounterAnswer, COLUMNS(Result));
RECORD(ScoutApi::ScoutAnswer, COLUMNS(Result));

bool ScoutApi::SendsHome(const Data& answer) { return answer["gohome"].ToBool(); }

RecList<ScoutWord> ScoutApi::ScoutResult::ScoutWords() const {
  // The pictures keep the order of the ids, one entry for each, so a caller has to check an entry
  // for null before using it.
  return Seq::Select(ScoutWordIds, [](int id) { return ScoutWord::Find(id); });
}

Request ScoutApi::Encounter(OnSuccess ok, OnError fail) {
  return Post("scout/encounter", {}, ok, fail, {.loading = LoadingType::LoadingSmall, .ignoreAlert = true});
}

Request ScoutApi::Scout(std::int64_t userScoutCardId, ScoutKind kind, OnSuccess ok, OnError fail) {
  // The kind travels as its number, 1 or 2, so the values of `ScoutKind` are part of the protocol
  // with the server.
  return Post("scout/scout", {{"user_scout_card_id", userScoutCardId}, {"kind", static_cast<int>(kind)}}, ok, fail,
              SMALL_INDICATOR);
}

Request ScoutApi::GiveUp(OnSuccess ok, OnError fail) { return Post("scout/give_up", {}, ok, fail, SMALL_INDICATOR); }

Request ScoutApi::BuyInfo(OnSuccess ok, OnError fail) { return Post("scout/buy_info", {}, ok, fail, SMALL_INDICATOR); }

Request ScoutApi::RecoverSp(int amount, OnSuccess ok, OnError fail) {
  return Post("scout/recover_sp", {{"amount", amount}}, ok, fail, SMALL_INDICATOR);
}

}  // namespace olvane
