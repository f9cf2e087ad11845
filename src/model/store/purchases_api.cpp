/*
 * Posts a store's receipt for crediting and asks which transactions have been credited.
 */
#include "model/store/purchases_api.h"

#include "model/core/table.h"

namespace olvane {

RECORD(PurchasesApi::TransactionsAnswer, COLUMNS(TransactionIds));

namespace {

// Tells the server which purchasing package made the receipt.
constexpr auto PURCHASE_LIBRARY = "olvane_billing";

}  // namespace

// The package name is sent under the same field whatever the platform, as nothing here branches on
// it.
Request PurchasesApi::Verify(const std::string& receipt, const std::string& transactionId, OnSuccess ok, OnError fail) {
  return Post("purchases/verify",
              {{"receipt", receipt}, {"transaction_id", transactionId}, {"client_ios_purchase_lib", PURCHASE_LIBRARY}},
              ok, fail);
}

// It passes no callbacks, so a caller has to work from the returned Request.
Request PurchasesApi::Transactions() {
  return Post("purchases/transactions", {}, {}, {}, {.loading = LoadingType::None, .ignoreAlert = true});
}

}  // namespace olvane
