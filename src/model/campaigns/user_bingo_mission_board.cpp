/*
 * Maps the player's board row with its eight line flags, and links it to the user and the board.
 */
#include "model/campaigns/user_bingo_mission_board.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserBingoMissionBoard, "user_bingo_mission_boards",
      COLUMNS(Id, UserId, BingoMissionBoardId, Bingo1, Bingo2, Bingo3, Bingo4, Bingo5, Bingo6, Bingo7, Bingo8,
              DeletedAt),
      LINK(User, UserId), LINK(BingoMissionBoard, BingoMissionBoardId));

}  // namespace olvane
