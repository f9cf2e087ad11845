#pragma once

#include "model/core/record.h"

namespace olvane {

// The base of a record that the list of guild battle rewards can show.
struct IBattleRewardItem : IModel {
  std::int64_t ItemId = 0;
  int Amount = 0;

  One<struct Item> Item;
};

}  // namespace olvane
