#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ks_singleton_component.h"
#include "model/store/purchase.h"
#include "shell/overlays/ks_loading_manager.h"
#include "store/purchase/purchase_receipt.h"
#include "store/purchase/purchase_service.h"

namespace olvane {

// Sells jewels: the store charges, the server credits. A receipt that the server has not accepted is tried again at
// the next start, and before anything else can be bought. See docs/store.md.
class PurchaseManager : public KsSingletonComponent<PurchaseManager> {
  COMPONENT(PurchaseManager, KsSingletonComponent);

 public:
  using Action = std::function<void()>;
  using PurchaseAction = std::function<void(Rec<Purchase>)>;

  // Any may be empty, and so may the product that it is given.
  struct Callbacks {
    PurchaseAction onSuccess;
    PurchaseAction onFailure;
    Action onCancel;
  };

  struct PlatformProductInfo {
    std::string ProductId;
    std::string Price;
  };

  // Connects to the store and retries an unverified receipt.
  static Routine PreParePurchase() { return Instance()->Prepare(); }
  // Ends once the list or the age question is up.
  static Routine ShowPurchasePopup(Callbacks callbacks = {}) { return Instance()->Open(std::move(callbacks)); }
  static bool IsShowPurchasePopup() { return Instance()->_isShowPurchasePopup; }
  // Cheapest first.
  static RecList<Purchase> PurchaseItemList();
  // Empty for none, and without digit grouping.
  static std::string PriceText(const Purchase& product);
  // A price as it is written beside its product, on the list's rows and on the store's own sheet alike: " ￥120".
  static std::string PriceLabel(const Purchase& product);

  void StartPurchase(const Rec<Purchase>& product, Callbacks callbacks);
  const std::vector<std::string>& ProductIds();

  // What the service reports.
  Routine ReceivedtPurchaseProductList(std::vector<PlatformProductInfo> products,
                                       std::vector<PurchaseReceiptObject> purchasedReceipts);
  void ReceivedtPurchaseProductListForStore() { _isRequestingProductsList = false; }
  // Returns whether the receipt is kept. It is verified either way.
  bool SuccessPurchased(const PurchaseReceiptObject& receipt);
  void FailedPurchase(const std::string& error);
  void CanceledPurchase(const std::string& error);
  void FailedReceivedProducts(const std::string& error);
  void SuccessRestored(const PurchaseReceiptObject& receipt);

  // Goes with every request.
  std::string CountryCode;

 private:
  // `Interrupted`: the request road has taken over, as it does after an expired session.
  enum class Verdict { Accepted, Refused, Interrupted };

  struct PurchaseResultMessage {
    std::string Message;
    bool HasError = false;
  };

  void Awake() override;
  Routine Prepare();
  Routine Open(Callbacks callbacks);
  Routine RequestPurchaseProductList();
  Coroutine<bool> WarnOfUncreditedPurchase();
  void OpenListOrAgreement(const Callbacks& callbacks);
  void EndOpening() { _isShowPurchasePopup = false; }
  void OnConfirmed();

  Routine VerifyReported(PurchaseReceiptObject receipt);
  Routine FinishMockPurchase();
  Coroutine<Verdict> VerifyServer(PurchaseReceiptObject receipt);
  Routine FixStoredPurchase(std::function<void(bool, Rec<Purchase>)> callback);
  Routine FinishPurchase(PurchaseResultMessage message, Action callback);
  Action WithCurrentPurchase(const PurchaseAction& callback);

  bool HasYetPurchaseReceipt() const;
  std::optional<PurchaseReceiptObject> GetYetPurchaseReceipt() const;
  void FinishRestoreTransaction(const PurchaseReceiptObject& receipt);

  // A component beside this one.
  IPurchaseService* _service = nullptr;
  bool usesMock = false;
  std::vector<std::string> _productIds;
  bool _isShowPurchasePopup = false;
  bool _purchasingFlg = false;
  // The indicator while the store takes a purchase.
  std::optional<LoadingHold> purchasing;
  bool _isRequestingProductsList = false;
  int reportsUnderWay = 0;
  Rec<Purchase> _currentPurchase;
  // Those that the store holds and the server has not credited.
  std::vector<PurchaseReceiptObject> _yetPurchaseReceipt;
  Callback<void(Rec<Purchase>)> _purchaseSuccessCallback{this};
  Callback<void(Rec<Purchase>)> _purchaseFailedCallback{this};
  Callback<void()> _purchaseCanselCallback{this};
};

}  // namespace olvane
