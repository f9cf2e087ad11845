#pragma once

#include <string>
#include <vector>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

// The requests that turn a store's receipt into jewels.
struct PurchasesApi {
  // The server also accepts a receipt that it has already credited, without crediting it again.
  static Request Verify(const std::string& receipt, const std::string& transactionId, OnSuccess ok = {},
                        OnError fail = {});
  // The answer of `Transactions`: the store's transactions that have been credited.
  struct TransactionsAnswer : Record<TransactionsAnswer> {
    std::vector<std::string> TransactionIds;
  };
  // It shows neither an indicator nor an alert.
  static Request Transactions();
};

}  // namespace olvane
