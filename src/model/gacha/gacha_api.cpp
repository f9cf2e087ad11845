/*
 * Builds the requests for a draw and for the turns of a duel, and maps their answers to records.
 * The calls hand back the `Request`; the draw and the two attacks also take callbacks.
 */
#include "model/gacha/gacha_api.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GachaApi::LotsAnswer, COLUMNS(Url, MagicalGacha, DuelGacha, Shuffle));
RECORD(DuelGachaAPI::TurnAnswer, COLUMNS(DuelGacha, Url));
RECORD(DuelGachaAPI::RestartAnswer, COLUMNS(DuelGacha, Url));

Request GachaApi::lots(const OrderedMap<std::string, std::string>& arguments, OnSuccess ok, OnError fail) {
  return Post("gachas/lots", {{"data", arguments}}, ok, fail);
}

Request DuelGachaAPI::Attack(bool withDuelBreak, OnSuccess ok, OnError fail) {
  // The flag is sent when false too, so the field is there in either case.
  return Post("gachas/duel_attack", {{"with_duel_break", withDuelBreak}}, ok, fail);
}

Request DuelGachaAPI::Magic(bool withDuelBreak, OnSuccess ok, OnError fail) {
  return Post("gachas/duel_magic", {{"with_duel_break", withDuelBreak}}, ok, fail);
}

Request DuelGachaAPI::Restart() { return PostWithoutForm("gachas/duel_restart"); }

}  // namespace olvane
