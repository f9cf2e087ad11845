#pragma once

#include <string>

#include "base/ref.h"

namespace olvane {

class PurchaseManager;
struct PurchaseReceiptObject;

// One store, as `PurchaseManager` drives it. It answers by calling the manager, and shows nothing itself.
class IPurchaseService {
 public:
  virtual void Init(const Ref<PurchaseManager>& manager) = 0;
  virtual bool CanPurchasing() const = 0;
  virtual bool IsShowLoadingInPurchasing() const { return false; }
  // Whether a receipt that the server has accepted goes back through `RestorePurchase`.
  virtual bool IsRestoreAfterPurchase() const { return false; }
  virtual bool IsShowWarningForRetry() const { return false; }
  virtual void RequestPurchaseProducts() = 0;
  virtual void StartPurchase(const std::string& productId) = 0;
  virtual void RestorePurchase(const PurchaseReceiptObject& receipt) = 0;

 protected:
  ~IPurchaseService() = default;
};

}  // namespace olvane
