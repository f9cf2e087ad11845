#pragma once

#include <vector>

#include "net/data.h"

namespace olvane {

// The scratch variant of a draw, a collaboration's too: a sheet whose points add up towards a fever.
struct GachaScratchParam {
  // Both as they were before this draw.
  int HasPoint = 0;
  int TotalPoint = 0;
  bool InBeforeFever = false;
  bool InCurrentFever = false;
  bool InAfterFever = false;
  int NextFeverNeedPoint = 0;  // the total at which the next fever starts
  int Rank = 0;                // of the sheet, 1 to 3
  // One for each scratch, in order.
  std::vector<int> GetPoints;
  std::vector<int> GetPointRanks;

  void setParseData(const Data& answer);
};

}  // namespace olvane
