/*
 * Carries receipts from the store's report to the server's verdict. A new purchase is written to
 * the save file, sent to the server and erased from the file once accepted; after a refusal or an
 * interruption it stays there. Receipts left over come from that file or from the store's own
 * list, less those that the server has credited, and `FixStoredPurchase` sends one of them per
 * call. Both roads meet in `VerifyServer`, which a purchase from the mock service skips.
 */
#include <algorithm>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/answer.h"
#include "model/store/purchases_api.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "store/purchase/mock_purchase_service.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {
namespace {

// Null when no row matches; `TrackRevenue` then reports nothing and `FixStoredPurchase` hands on
// an empty product.
Rec<Purchase> ProductOf(const PurchaseReceiptObject& receipt) {
  return Purchase::First(
      [&](const Purchase& product) { return product.IsAnd() && product.ProductId == receipt.ProductId; });
}

void TrackRevenue(const PurchaseReceiptObject& receipt) {
  const Rec<Purchase> product = ProductOf(receipt);
  if (!product || !product->Currency || !User::Me()) return;
  AnalyticsManager::TrackPurchase(static_cast<float>(*product->Currency), KsConst::Attribution::CURRENCY_UNIT,
                                  KsConst::Attribution::USER_ID, ToText(User::Me()->Id));
}

Routine FailedVerityOnServer() { return KsDialogManager::ShowAlertDialog(KsStrings::PURCHASE_PURCHASE_VERIFY_ERROR); }

}  // namespace

bool PurchaseManager::SuccessPurchased(const PurchaseReceiptObject& receipt) {
  if (usesMock) {
    FinishMockPurchase();
    return true;
  }
  TrackRevenue(receipt);
  bool isKept = true;
  try {
    // Written before the request goes out: if the run ends before the answer, the next start finds
    // the receipt here.
    KeptReceipt::StorePurechasedReceipt(receipt);
  } catch (const OlvanePurchaseException& error) {
    // The store reports it again at the next start, so it is verified even if this run ends now.
    LogPurchase(Concat(error.what(), " ", error.inner));
    isKept = false;
  }
  LogPurchase(Format("## Start at {0}. ##", DateTime::Now()), "VerifyPurchase");
  // Not awaited, so the store has its answer without waiting for the server's.
  VerifyReported(receipt);
  return isKept;
}

Routine PurchaseManager::FinishMockPurchase() {
  // The store's part has succeeded by now, so only the server's refusal is played here; any other
  // case counts as success.
  if (PurchaseMockSetting::MockCase() == PurchaseMockSetting::PurchaseMockCase::ServerFailed) {
    return FinishPurchase({KsStrings::PURCHASE_PURCHASE_VERIFY_ERROR, true},
                          WithCurrentPurchase(_purchaseFailedCallback.Get()));
  }
  LogPurchase("purchase mock mode end");
  return FinishPurchase({KsStrings::PURCHASE_PURCHASE_DEVELOPMENT_BUILD},
                        WithCurrentPurchase(_purchaseSuccessCallback.Get()));
}

Routine PurchaseManager::VerifyReported(PurchaseReceiptObject receipt) {
  // The count stays up until the message and the callback are done, and
  // `RequestPurchaseProductList` waits for it to reach 0. Otherwise an opening could find the
  // receipt just saved and send it a second time.
  ++reportsUnderWay;
  const Verdict verdict = co_await VerifyServer(receipt);
  if (verdict == Verdict::Accepted) {
    co_await Ended(
        FinishPurchase({KsStrings::PURCHASE_PURCHASE_SUCCESS}, WithCurrentPurchase(_purchaseSuccessCallback.Get())));
  } else if (verdict == Verdict::Refused) {
    co_await Ended(FinishPurchase({KsStrings::PURCHASE_PURCHASE_VERIFY_ERROR, true},
                                  WithCurrentPurchase(_purchaseFailedCallback.Get())));
  } else {
    // No message and no callback, but the flag must be freed or `StartPurchase` would refuse from
    // then on.
    _purchasingFlg = false;
  }
  --reportsUnderWay;
}

Coroutine<PurchaseManager::Verdict> PurchaseManager::VerifyServer(PurchaseReceiptObject receipt) {
  // Stays `Interrupted` unless one of the two callbacks runs. They share its ownership, so it
  // still exists if one runs after this coroutine has gone.
  const auto verdict = std::make_shared<Verdict>(Verdict::Interrupted);
  const Request request = PurchasesApi::Verify(
      receipt.Receipt, receipt.TransactionId, [verdict] { *verdict = Verdict::Accepted; },
      [verdict] { *verdict = Verdict::Refused; });
  co_await Ended(request);

  if (*verdict == Verdict::Accepted) {
    if (_service->IsRestoreAfterPurchase()) _service->RestorePurchase(receipt);
    KeptReceipt::ClearStoredPurchacedReceipt(receipt);
    co_return Verdict::Accepted;
  }
  try {
    // Called only for what it throws: a request that ended in an exception counts as refused.
    request.Value();
  } catch (const std::exception& error) {
    // Of an answer that cannot be decoded, the request road tells the player nothing.
    LogPurchase(error.what());
    *verdict = Verdict::Refused;
  }
  // An alert would take over the one that is showing.
  while (KsDialogManager::IsAlertShowing()) co_await NextFrame();
  if (*verdict == Verdict::Refused) co_await FailedVerityOnServer();
  co_return *verdict;
}

Routine PurchaseManager::FixStoredPurchase(std::function<void(bool, Rec<Purchase>)> callback) {
  if (const std::optional<PurchaseReceiptObject> receipt = GetYetPurchaseReceipt()) {
    const Rec<Purchase> product = ProductOf(*receipt);
    const Verdict verdict = co_await VerifyServer(*receipt);
    // The callback is not called here, so the caller must tidy up by itself, as `Open` does.
    if (verdict == Verdict::Interrupted) co_return;
    if (verdict == Verdict::Accepted) {
      FinishRestoreTransaction(*receipt);
      co_await KsDialogManager::ShowDialog(KsStrings::PURCHASE_PURCHASE_RESTORE);
    } else {
      co_await KsDialogManager::ShowAlertDialog(KsStrings::PURCHASE_PURCHASE_RESTORE_FAILED);
    }
    if (callback) callback(verdict == Verdict::Accepted, product);
  }
  co_await NextFrame();
}

Routine PurchaseManager::ReceivedtPurchaseProductList(std::vector<PlatformProductInfo> products,
                                                      std::vector<PurchaseReceiptObject> purchasedReceipts) {
  LogPurchase(Concat("ReceivedtPurchaseProductList products.Count:", products.size(),
                     " receipts.Count:", purchasedReceipts.size()));
  const Data answer = co_await PurchasesApi::Transactions();
  LogPurchase("PurchasesApi.Transactions done");
  if (!ApiCommon::HasError(answer)) {
    LogPurchase("PurchasesApi.Transactions no error");
    const std::vector<std::string> credited = AnswerOf<PurchasesApi::TransactionsAnswer>(answer)->TransactionIds;
    // Of the completed receipts A and B and an uncompleted C, with A credited, only B is held.
    // After a failed request the former list stays as it is.
    _yetPurchaseReceipt = Seq::Where(purchasedReceipts, [&](const PurchaseReceiptObject& receipt) {
      return receipt.IsSuccessed && !Seq::Contains(credited, receipt.TransactionId);
    });
    LogPurchase(Concat("Yet PurchaseReceipt.Count:", _yetPurchaseReceipt.size()));
  }
  // Cleared after an error too, or the opening would sit out its time limit.
  _isRequestingProductsList = false;
}

bool PurchaseManager::HasYetPurchaseReceipt() const {
  if (_yetPurchaseReceipt.empty()) return KeptReceipt::ExistsStorePurchasedData();
  LogPurchase("Has Yet Purchase Receipt: true");
  return true;
}

std::optional<PurchaseReceiptObject> PurchaseManager::GetYetPurchaseReceipt() const {
  // The saved receipt goes first; once accepted it is cleared, and a later call reaches the list.
  if (const auto kept = KeptReceipt::GetStoredPerchasedReceipt()) return kept;
  if (_yetPurchaseReceipt.empty()) return std::nullopt;
  LogPurchase("Get Yet Purchase Receipt");
  // A copy, because `SuccessRestored` may erase the element while the caller still uses the
  // receipt.
  return _yetPurchaseReceipt.front();
}

void PurchaseManager::FinishRestoreTransaction(const PurchaseReceiptObject& receipt) {
  // Only a receipt in the list goes back to the service, which answers with `SuccessRestored` to
  // take it off. One left in would be sent again at the next opening.
  if (std::ranges::count(_yetPurchaseReceipt, receipt.TransactionId, &PurchaseReceiptObject::TransactionId) > 0) {
    _service->RestorePurchase(receipt);
  }
}

void PurchaseManager::SuccessRestored(const PurchaseReceiptObject& receipt) {
  const auto isIt = [&](const PurchaseReceiptObject& held) { return held.TransactionId == receipt.TransactionId; };
  if (std::erase_if(_yetPurchaseReceipt, isIt) > 0) LogPurchase("Success Restored");
}

}  // namespace olvane
