#pragma once

#include <string>

#include "base/ordered_map.h"
#include "model/core/record.h"
#include "model/gacha/duel_gacha_param.h"
#include "model/gacha/magical_gacha_param.h"
#include "net/api.h"

namespace olvane {

// The draw.
struct GachaApi {
  // The answer of `lots`, as far as the draw's pages read it: its result page, and what a variant asks for.
  struct LotsAnswer : Record<LotsAnswer> {
    std::string Url;
    Rec<olvane::MagicalGacha::Param> MagicalGacha;
    Rec<DuelGachaParam> DuelGacha;
    // Whether the units come out in another order than the server's; they do unless it says otherwise.
    std::optional<bool> Shuffle;
  };

  // Sends the arguments of the web page's message as they came, each as a field of its own.
  static Request lots(const OrderedMap<std::string, std::string>& arguments, OnSuccess ok = {}, OnError fail = {});
};

// The turns of a duel. Each answer carries "duel_gacha" and the result page's "url".
struct DuelGachaAPI {
  // The answer of `Attack` and `Magic`.
  struct TurnAnswer : Record<TurnAnswer> {
    Rec<DuelGachaAttackedParam> DuelGacha;
    std::string Url;
  };
  // The answer of `Restart`: none when there is no duel to take up.
  struct RestartAnswer : Record<RestartAnswer> {
    Rec<DuelGachaParam> DuelGacha;
    std::string Url;
  };

  // "duel_gacha" is a `DuelGachaAttackedParam`.
  static Request Attack(bool withDuelBreak, OnSuccess ok = {}, OnError fail = {});
  static Request Magic(bool withDuelBreak, OnSuccess ok = {}, OnError fail = {});
  // Takes up the unfinished duel: "duel_gacha" is a `DuelGachaParam`. The server takes it without a form.
  static Request Restart();
};

}  // namespace olvane
