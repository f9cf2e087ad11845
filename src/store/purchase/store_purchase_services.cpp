/*
 * Connects the manager to the device's store. The base class sets the store up, starts purchases
 * and turns the store's events into calls on the manager, while the platform classes take the
 * receipt apart into the common fields. `ProcessPurchase` answers the store with `Complete`, which
 * lets go of the purchase, or `Pending`, which leaves it there. For a readable, paid purchase,
 * that depends on whether the manager could keep the receipt.
 */
#include "store/purchase/store_purchase_services.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/text.h"
#include "net/local_setting.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

// A value of a JSON object as text; empty when there is none, or no such object.
std::string Member(const std::string& json, const char* key) {
  // A text that does not parse gives a discarded value instead of an exception, and `find` on
  // anything but an object returns `end`. A bad outer layer thus makes the reads of the inner ones
  // empty too.
  const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
  const auto value = object.find(key);
  if (value == object.end()) return "";
  // Numbers become their digits: a state of 0 gives "0", which `Read` can parse. Other kinds of
  // value count as absent.
  return value->is_string() ? value->get<std::string>() : value->is_number() ? value->dump() : "";
}

}  // namespace

DEFINE_COMPONENT(BaseStorePurchaseService);

void BaseStorePurchaseService::RequestPurchaseProducts() {
  // The store is set up once a run, so never with an empty list.
  if (isInitialized || manager->ProductIds().empty()) return manager->ReceivedtPurchaseProductListForStore();
  // A failed set-up is only logged. The manager's wait then runs out, and as `isInitialized` is
  // still false, the next request calls this again.
  Store::Current().Initialize({.publicKey = LocalSetting::GOOGLE_PUBLIC_KEY(), .consumableIds = manager->ProductIds()},
                              {.onInitialized = Bind(this, &BaseStorePurchaseService::OnInitialized),
                               .onInitializeFailed = [](const std::string& reason) { LogPurchase(reason); },
                               .processPurchase = Bind(this, &BaseStorePurchaseService::ProcessPurchase),
                               .onPurchaseFailed = Bind(this, &BaseStorePurchaseService::OnPurchaseFailed)});
}

void BaseStorePurchaseService::OnInitialized() {
  isInitialized = true;
  manager->ReceivedtPurchaseProductListForStore();
}

void BaseStorePurchaseService::StartPurchase(const std::string& productId) {
  if (!isInitialized) return manager->FailedPurchase("BuyProductID FAIL. Not initialized.");
  const std::optional<Store::Product> product = Store::Current().FindProduct(productId);
  // The outcome comes through `ProcessPurchase` or `OnPurchaseFailed`.
  if (product && product->availableToPurchase) return Store::Current().InitiatePurchase(*product);
  manager->FailedPurchase(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
}

void BaseStorePurchaseService::RestorePurchase(const PurchaseReceiptObject& receipt) {
  // Nothing is asked of the store here; the manager just takes the receipt off its list.
  manager->SuccessRestored(receipt);
}

void BaseStorePurchaseService::OnPurchaseFailed(const Store::Product& product, Store::Failure reason) {
  manager->FailedPurchase(ToText(reason));
}

Store::Processing BaseStorePurchaseService::Report(const PurchaseReceiptObject& receipt) {
  return manager->SuccessPurchased(receipt) ? Store::Processing::Complete : Store::Processing::Pending;
}

// It may have been paid for, so it stays with the store.
Store::Processing BaseStorePurchaseService::ReportUnreadable(const Store::Product& product,
                                                             const std::string& transactionId) {
  // Built for its message and not thrown.
  const OlvanePurchaseException error(
      {.Receipt = product.receipt, .TransactionId = transactionId, .ProductId = product.id},
      std::runtime_error("unreadable receipt"));
  manager->FailedPurchase(error.what());
  return Store::Processing::Pending;
}

DEFINE_COMPONENT(GooglePlayPurchaseService);

GooglePlayPurchaseService::Reading GooglePlayPurchaseService::Read(const Store::Product& product) {
  // The receipt is JSON within JSON: its `Payload` is a text with `json` and `signature`, and
  // `json` is again a text, with the order and its state. `IsSuccessed` is set whatever the state,
  // so `ProcessPurchase` must test the state before it reports the receipt.
  const std::string payload = Member(product.receipt, "Payload");
  const std::string data = Member(payload, "json");
  return {.state = TryParseInt(Member(data, "purchaseState")),
          .receipt = {.Receipt = data,
                      .TransactionId = Member(payload, "signature"),
                      .OrderId = Member(data, "orderId"),
                      .ProductId = Member(data, "productId"),
                      .IsSuccessed = true}};
}

Store::Processing GooglePlayPurchaseService::ProcessPurchase(const Store::Product& product) {
  const Reading reading = Read(product);
  if (!reading.state) return ReportUnreadable(product, reading.receipt.TransactionId);

  if (const auto state = static_cast<purchaseState>(*reading.state); state != purchaseState::Purchased) {
    manager->CanceledPurchase(Concat("status:", state));
    return Store::Processing::Complete;
  }
  return Report(reading.receipt);
}

DEFINE_COMPONENT(IosPurchaseService);

std::pair<std::optional<PurchaseReceiptObject>, std::string> IosPurchaseService::Read(const Store::Product& product) {
  const std::string payload = Member(product.receipt, "Payload"), id = Member(product.receipt, "TransactionID");
  // The id is returned even without a receipt, so that `ReportUnreadable` can name the purchase.
  if (payload.empty()) return {std::nullopt, id};
  // The transaction id serves as the order id too, and the product id comes from the store's
  // product, not from the receipt.
  return {PurchaseReceiptObject{
              .Receipt = payload, .TransactionId = id, .OrderId = id, .ProductId = product.id, .IsSuccessed = true},
          id};
}

Store::Processing IosPurchaseService::ProcessPurchase(const Store::Product& product) {
  const auto [receipt, id] = Read(product);
  return receipt ? Report(*receipt) : ReportUnreadable(product, id);
}

void IosPurchaseService::OnPurchaseFailed(const Store::Product& product, Store::Failure reason) {
  // A duplicate does not reach the manager, so it shows no message and leaves the purchase under
  // way as it is.
  if (reason != Store::Failure::DuplicateTransaction) Base::OnPurchaseFailed(product, reason);
}

}  // namespace olvane
