#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/data.h"

namespace olvane {

// The prize under one panel of the treasure board.
struct GachaTreasureSheetParam {
  std::optional<std::int64_t> item_id;
  int rare = 0;
  std::optional<std::int64_t> amount;  // how many of the item; a cell without it names the item alone
};

// The treasure variant of a draw: a board of panels, of which the draw opens one.
struct GachaTreasureParam {
  int Hit_mum = 0;  // the number of that panel
  int Hit_Rare = 0;
  int Rounded_count = 0;                    // the board shows the first sheet while this is 0, then the second
  std::optional<std::vector<int>> Openeds;  // the panels opened before
  std::vector<GachaTreasureSheetParam> Sheet1;
  std::vector<GachaTreasureSheetParam> Sheet2;

  // A missing sheet stays empty, and a cell that cannot be read is a panel without a prize.
  void setParseData(const Data& answer);
};

}  // namespace olvane
