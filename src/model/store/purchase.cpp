/*
 * Maps the purchases table and picks out the products of one store by their type.
 */
#include "model/store/purchase.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Purchase, "purchases", COLUMNS(Id, Type, ProductId, Jewel, Os, Currency, Seal));

// Only the start of Type counts, and the test is case-sensitive.
RecList<Purchase> Purchase::ByPlatform() {
  return Seq::OrderBy(Where([](const Purchase& product) { return product.Type.starts_with("Play"); }),
                      &Purchase::Jewel);
}

}  // namespace olvane
