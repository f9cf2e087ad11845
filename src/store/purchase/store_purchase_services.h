#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "platform/store.h"
#include "store/purchase/purchase_receipt.h"
#include "store/purchase/purchase_service.h"

namespace olvane {

// Buys through the platform's store. A derived class reads that store's receipts.
class BaseStorePurchaseService : public Component, public IPurchaseService {
  COMPONENT(BaseStorePurchaseService, Component);

 public:
  void Init(const Ref<PurchaseManager>& owner) override { manager = owner; }
  bool CanPurchasing() const override { return true; }
  void RequestPurchaseProducts() override;
  void StartPurchase(const std::string& productId) override;
  void RestorePurchase(const PurchaseReceiptObject& receipt) override;

  virtual Store::Processing ProcessPurchase(const Store::Product& product) { return Store::Processing::Complete; }
  virtual void OnPurchaseFailed(const Store::Product& product, Store::Failure reason);

 protected:
  // A purchase is complete only once its receipt is in the save file; until then the store must remember it.
  Store::Processing Report(const PurchaseReceiptObject& receipt);
  Store::Processing ReportUnreadable(const Store::Product& product, const std::string& transactionId);

  Ref<PurchaseManager> manager;

 private:
  void OnInitialized();

  bool isInitialized = false;
};

class GooglePlayPurchaseService : public BaseStorePurchaseService {
  COMPONENT(GooglePlayPurchaseService, BaseStorePurchaseService);

 public:
  NESTED_ENUM(purchaseState, Purchased = 0, Canceled = 1, Refunded = 2);

  // What a receipt of this store holds: its purchase state, none where it cannot be read, and the receipt as the game
  // keeps it.
  struct Reading {
    std::optional<int> state;
    PurchaseReceiptObject receipt;
  };
  static Reading Read(const Store::Product& product);

  Store::Processing ProcessPurchase(const Store::Product& product) override;
};

class IosPurchaseService : public BaseStorePurchaseService {
  COMPONENT(IosPurchaseService, BaseStorePurchaseService);

 public:
  bool IsShowLoadingInPurchasing() const override { return true; }
  // The receipt as the game keeps it, and its transaction's id beside it; no receipt where it holds no payload.
  static std::pair<std::optional<PurchaseReceiptObject>, std::string> Read(const Store::Product& product);
  Store::Processing ProcessPurchase(const Store::Product& product) override;
  void OnPurchaseFailed(const Store::Product& product, Store::Failure reason) override;
};

}  // namespace olvane
