#pragma once

#include "model/core/record.h"

namespace olvane {

// A member's wishes for the back line on one day. An unset slot keeps the member's standing wish.
struct DailyWantBack : Record<DailyWantBack> {
  // The day that a registration names.
  static constexpr int TODAY = 0;
  static constexpr int TOMORROW = 1;

  DateTime At;
  std::int64_t GuildUserId = 0;
  std::int64_t GuildId = 0;
  std::optional<bool> WantBackSide1;
  std::optional<bool> WantBackSide2;
  std::optional<bool> WantBackSide3;

  One<struct GuildUser> GuildUser;
};

}  // namespace olvane
