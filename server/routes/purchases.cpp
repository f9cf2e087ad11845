#include <nlohmann/json.hpp>

#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {

// No store stands behind the receipts, so their signatures are not checked. One that comes again is accepted, but not
// credited again.
ROUTE("purchases/verify") {
  const nlohmann::json receipt = nlohmann::json::parse(request.Field("receipt"), nullptr, false);
  const auto productId = receipt.find("productId");
  const bool isReadable = productId != receipt.end() && productId->is_string();
  const Row* product =
      isReadable ? world["purchases"].FindBy({{"product_id", productId->get<std::string>()}}) : nullptr;
  Require(product != nullptr, "レシートを確認できませんでした。");

  const Row sale{{"transaction_id", request.Field("transaction_id")}};
  if (world["credited_receipts"].Count(sale) > 0) return;
  world["credited_receipts"].Insert(
      sale.With({{"user_id", request.userId}, {"jewel", (*product)["jewel"]}, {"at", world.Now()}}));
  GrantItem(world, request.userId, item::kJewel, (*product)["jewel"].Int());
}

ROUTE("purchases/transactions") {
  answer["transaction_ids"] = request.Mine("credited_receipts").Pluck("transaction_id");
}

}  // namespace olvane::server
