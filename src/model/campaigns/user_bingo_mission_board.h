#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The bingo board that the player is on, and which of its eight lines are complete.
struct UserBingoMissionBoard : Record<UserBingoMissionBoard> {
  std::int64_t UserId = 0;
  std::int64_t BingoMissionBoardId = 0;
  bool Bingo1 = false;
  bool Bingo2 = false;
  bool Bingo3 = false;
  bool Bingo4 = false;
  bool Bingo5 = false;
  bool Bingo6 = false;
  bool Bingo7 = false;
  bool Bingo8 = false;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;
  One<struct BingoMissionBoard> BingoMissionBoard;
};

}  // namespace olvane
