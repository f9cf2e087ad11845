// Purchases that the desktop store left in the data folder, as a damaged or edited file may hold them, and their
// receipts as each store's service reads them.

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/store.h"
#include "store/purchase/store_purchase_services.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

// A reading that keeps a receipt keeps one that names its purchase and can be sent.
void Check(const PurchaseReceiptObject& receipt) {
  if (receipt.Receipt.empty()) FuzzFault("a receipt was read as one that can be sent, but it is empty");
  if (!receipt.IsSuccessed) FuzzFault("a receipt that was read is not marked as completed by its store");
}

}  // namespace

// The whole input is one order, up to a byte past the longest that the store reads back.
FUZZ_TARGET(order, Store::MOST_ORDER_BYTES + 1) {
  namespace fs = std::filesystem;
  const fs::path order = PrivateDataFolder() / "store" / "fuzz.order";
  fs::create_directories(order.parent_path());
  WriteAllBytes(order, std::string(bytes));

  int reported = 0;
  Store::Current().Initialize(
      {}, {.onInitialized = [] {},
           .onInitializeFailed = [](const std::string& reason) { FuzzFault("the store's folder: " + reason); },
           .processPurchase =
               [&](const Store::Product& product) {
                 ++reported;
                 if (product.id.find('\n') != std::string::npos) FuzzFault("a product's id holds a line's end");
                 if (bytes.find('\n') != std::string_view::npos && product.id + "\n" + product.receipt != bytes) {
                   FuzzFault("an order was reported as other than its first line and the rest");
                 }
                 const GooglePlayPurchaseService::Reading reading = GooglePlayPurchaseService::Read(product);
                 if (reading.state) Check(reading.receipt);
                 const auto [receipt, id] = IosPurchaseService::Read(product);
                 if (receipt) {
                   Check(*receipt);
                   if (receipt->TransactionId != id) FuzzFault("a receipt was read under another transaction");
                 }
                 // The store then takes the order away, and keeps the others for the next start.
                 return reading.state.has_value() || receipt.has_value() ? Store::Processing::Complete
                                                                         : Store::Processing::Pending;
               },
           .onPurchaseFailed = [](const Store::Product&, Store::Failure) {}});

  if (reported != (bytes.size() <= Store::MOST_ORDER_BYTES ? 1 : 0)) {
    FuzzFault(reported ? "an order longer than the store reads was reported" : "an order was never reported");
  }
  std::error_code ignored;
  fs::remove(order, ignored);
}

}  // namespace olvane
