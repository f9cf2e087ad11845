#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/date_time.h"

namespace olvane {

class GuildDataManager;

// The king battle gives AP back every `ApRecoverInterval` seconds of the king, counted from the player's last
// recovery in the battle status, or from the battle's start. When the server does not write a log row for each
// recovery, the player panel counts the moments here. A moment adds AP once only: the last one applied is kept by
// the live state, also across restarts.
class KingApRecovery {
 public:
  // Marks every moment up to now as applied. With `effectFlg` each moment not applied before also adds the king's
  // amount to the AP and calls `showEffect`; without it the AP the server sent already holds them. Gives the first
  // moment after now, or none when the king names no interval above 0: then nothing is ever recovered.
  static std::optional<DateTime> RecoverAp(GuildDataManager& state, bool effectFlg,
                                           const std::function<void()>& showEffect = {});

  // The moment the countdown balloon counts to: `next`, or, once it has gone by before the server's recovery of it
  // came, the first moment after now, so that the balloon never stands at a moment that has passed. None when no
  // moment is named; a moment gone by stays as it is when the king names no interval above 0.
  static std::optional<DateTime> CountedMoment(std::optional<DateTime> next, DateTime now, int interval);

  // What the next moment gives: the king's amount, or the room left under the ceiling where that is less, since a
  // recovery never raises the AP past it.
  static int ComingAmount(const GuildDataManager& state);

  // The countdown balloon's text to `next`, or none when the balloon hides: no moment, or one already past. The
  // seconds are rounded up: the balloon reads 0:01 in the last second, and 0:00 only as its moment comes.
  static std::optional<std::string> CountdownText(std::optional<DateTime> next, DateTime now, int amount);
};

}  // namespace olvane
