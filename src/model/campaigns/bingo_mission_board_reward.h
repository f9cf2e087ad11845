#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// What a bingo board pays for each line, or for its completion.
struct BingoMissionBoardReward : Record<BingoMissionBoardReward, IReward> {
  std::int64_t BingoMissionBoardId = 0;
  std::optional<int> Bingo;
  std::optional<bool> Completed;
  std::optional<int> Level;
  std::optional<int> Amount;

  One<struct BingoMissionBoard> BingoMissionBoard;

  bool IsBingoReward() const { return Bingo.has_value(); }
  bool IsCompletedReward() const { return Completed.value_or(false); }
};

}  // namespace olvane
