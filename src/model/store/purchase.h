#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// A pack of jewels that a platform's store sells.
struct Purchase : Record<Purchase> {
  NESTED_ENUM(OS, Ios = 1, And = 2, AuMarket = 3, Amazon = 4);

  std::string Type;
  std::string ProductId;  // the store's
  int Jewel = 0;
  std::optional<int> Os;
  std::optional<int> Currency;  // the price in yen
  std::string Seal;             // a remark on its row of the list

  // The products that the game offers, in table order.
  static RecList<Purchase> ByOS() { return Where(&Purchase::IsAnd); }
  // The products whose type names this platform's store, smallest first.
  static RecList<Purchase> ByPlatform();

  ENUM_COLUMN(Os, OS, Ios, And, AuMarket, Amazon);
};

}  // namespace olvane
