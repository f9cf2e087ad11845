// The locks that keep orbs and dragons from being sold or fed.

#include "server/route.h"

namespace olvane::server {
namespace {

// Without the field "lock" the lock is flipped.
void SetLock(Request& request, Row& unit) {
  const bool locked = request.Has("lock") ? request.Flag("lock") : unit["locked"].Int() == 0;
  unit["locked"] = locked ? 1 : 0;
  request.Say(locked ? "ロックしました。" : "ロックを解除しました。");
}

ROUTE("cards/toggle_lock") { SetLock(request, request.Mine("user_cards", request.Int("user_card_id"))); }

ROUTE("beasts/toggle_lock") { SetLock(request, request.Mine("user_beasts", request.Int("user_beast_id"))); }

}  // namespace
}  // namespace olvane::server
