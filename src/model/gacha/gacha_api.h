#pragma once

#include <string>

#include "base/ordered_map.h"
#include "net/api.h"

namespace olvane {

// The draw.
struct GachaApi {
  // Sends the arguments of the web page's message as they came, each as a field of its own.
  static Request lots(const OrderedMap<std::string, std::string>& arguments, OnSuccess ok = {}, OnError fail = {});
};

// The turns of a duel. Each answer carries "duel_gacha" and the result page's "url".
struct DuelGachaAPI {
  // "duel_gacha" is a `DuelGachaAttackedParam`.
  static Request Attack(bool withDuelBreak, OnSuccess ok = {}, OnError fail = {});
  static Request Magic(bool withDuelBreak, OnSuccess ok = {}, OnError fail = {});
  // Takes up the unfinished duel: "duel_gacha" is a `DuelGachaParam`. The server takes it without a form.
  static Request Restart();
};

}  // namespace olvane
