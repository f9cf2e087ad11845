#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"
#include "store/purchase/purchase_service.h"

namespace olvane {

// Steers the mock, by the "key,value" lines of content/PurchaseMockSettings.txt. They are read once a run.
struct PurchaseMockSetting {
  NESTED_ENUM(PurchaseMockCase, Success = 1, Failed, ServerFailed, FailedLoadProductionList, CantPurchaseFeature);

  // Not a way into a screen: the names of the settings that steer the stand-in store.
  static constexpr char PURCHASE_CASE_KEY[] = "PurchaseCase";
  static constexpr char CUSTOM_TRANSACTION_KEY[] = "CustomTransaction";
  static constexpr char CUSTOM_RECEIPT_KEY[] = "CustomReceipt";
  static constexpr char PRODUCTION_LIST_KEY[] = "ProductionList";

  static std::string Get(const std::string& key, const std::string& defaultValue = "");
  static PurchaseMockCase MockCase();
  static std::string CustomTransactionId() { return Get(CUSTOM_TRANSACTION_KEY); }
  static std::string CustomReceipt() { return Get(CUSTOM_RECEIPT_KEY); }
  static std::string ProductionList() { return Get(PRODUCTION_LIST_KEY); }
};

// Stands in for both store and server, for work on the screens.
class MockPurchaseService : public Component, public IPurchaseService {
  COMPONENT(MockPurchaseService, Component);

 public:
  void Init(const Ref<PurchaseManager>& manager) override { _manager = manager; }
  bool CanPurchasing() const override;
  bool IsShowLoadingInPurchasing() const override { return true; }
  void RequestPurchaseProducts() override { ListProducts(); }
  void StartPurchase(const std::string& productId) override;
  void RestorePurchase(const PurchaseReceiptObject& receipt) override;

 private:
  Routine ListProducts();
  Routine Buy(std::string productId);

  Ref<PurchaseManager> _manager;
};

}  // namespace olvane
