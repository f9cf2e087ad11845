/*
 * Runs a purchase from the player's side and leaves the store's part to the one service chosen at
 * startup. An opening first waits for the product list, then settles a receipt that the server has
 * not accepted, and only without one goes on to the list or the age question. A confirmed product
 * goes to the service, which answers through the reporting methods, later or within the same call.
 * `_isShowPurchasePopup` and `_purchasingFlg` let one opening and one purchase run at a time, and
 * later tries are turned away while they are set.
 */
#include "store/purchase/purchase_manager.h"

#include "base/format.h"
#include "base/sequences.h"
#include "engine/scene/clock.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/account/user_setting.h"
#include "model/analytics/analytics_manager.h"
#include "model/items/item.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/popups/popup_manager.h"
#include "store/purchase/mock_purchase_service.h"
#include "store/purchase/store_prompt_popup.h"
#include "store/purchase/store_purchase_services.h"
#include "store/shop/screens.h"

namespace olvane {
namespace {

constexpr int PRODUCT_LIST_TIMEOUT_SECONDS = 10;
constexpr float CALLBACK_DELAY = 0.2f;

}  // namespace

DEFINE_COMPONENT(PurchaseManager, FIELDS(CountryCode));

void PurchaseManager::Awake() {
  Base::Awake();
  // A release build ignores the setting and gets the Google Play service, as does a debug build
  // with a value other than "Mock" or "Ios".
  const std::string chosen = Debug::isDebugBuild() ? LocalSetting::Get("PurchaseService") : "";
  usesMock = chosen == "Mock";
  if (usesMock) {
    _service = &*Object()->AddComponent<MockPurchaseService>();
  } else if (chosen == "Ios") {
    _service = &*Object()->AddComponent<IosPurchaseService>();
  } else {
    _service = &*Object()->AddComponent<GooglePlayPurchaseService>();
  }
  _service->Init(this);
}

RecList<Purchase> PurchaseManager::PurchaseItemList() { return Seq::OrderBy(Purchase::ByOS(), &Purchase::Currency); }

std::string PurchaseManager::PriceText(const Purchase& product) {
  // A missing price counts as 0, for which the pattern writes no digit: 1200 gives "1200", none
  // gives an empty text.
  return Format("{0:####}", product.Currency.value_or(0));
}

std::string PurchaseManager::PriceLabel(const Purchase& product) { return " ￥" + PriceText(product); }

const std::vector<std::string>& PurchaseManager::ProductIds() {
  if (_productIds.empty()) {
    for (const Rec<Purchase>& product : PurchaseItemList()) _productIds.push_back(product->ProductId);
  }
  return _productIds;
}

Routine PurchaseManager::RequestPurchaseProductList() {
  // Raised before the service is called, because a store that is already set up answers inside
  // that call. Raised afterwards, the flag would miss the answer and the loop would wait its full
  // 10 seconds.
  _isRequestingProductsList = true;
  Store::Current().SetPrompt(StorePromptPopup::Ask);
  _service->RequestPurchaseProducts();
  const double asked = Clock::RealTime();
  // Running out of time is no error: the caller goes on as if the list had come.
  while (_isRequestingProductsList && Clock::RealTime() - asked < PRODUCT_LIST_TIMEOUT_SECONDS) {
    co_await NextFrame();
  }
  _isRequestingProductsList = false;
  // A receipt that the store has just reported is kept, but needs no retry while its first try is under way.
  while (reportsUnderWay > 0) co_await NextFrame();
}

Routine PurchaseManager::Prepare() {
  if (!_service->CanPurchasing()) co_return;
  co_await RequestPurchaseProductList();
  if (HasYetPurchaseReceipt()) co_await FixStoredPurchase(nullptr);
  co_await WarnOfUncreditedPurchase();
}

Coroutine<bool> PurchaseManager::WarnOfUncreditedPurchase() {
  if (!_service->IsShowWarningForRetry() || !Setting::Purchase::IsPurchasing()) co_return false;
  co_await KsDialogManager::ShowAlertDialog(KsStrings::PURCHASE_PURCHASE_RESTORE_DELAY);
  co_return true;
}

Routine PurchaseManager::Open(Callbacks callbacks) {
  // A second call during an opening ends at once and calls none of its callbacks.
  if (std::exchange(_isShowPurchasePopup, true)) co_return;
  std::optional<LoadingHold> loading(std::in_place, LoadingType::Loading);
  co_await RequestPurchaseProductList();

  if (HasYetPurchaseReceipt()) {
    co_await FixStoredPurchase(Bind(this, [this, callbacks](bool verified, Rec<Purchase> product) {
      EndOpening();
      if (const PurchaseAction& callback = verified ? callbacks.onSuccess : callbacks.onFailure) callback(product);
    }));
    // Needed although the callback does it too: an interrupted verification returns without
    // calling back.
    co_return EndOpening();
  }
  loading.reset();
  if (co_await WarnOfUncreditedPurchase()) co_return EndOpening();
  OpenListOrAgreement(callbacks);
  AnalyticsManager::TrackEvent(KsConst::Attribution::REACH_GEM_SHOP);
}

void PurchaseManager::OpenListOrAgreement(const Callbacks& callbacks) {
  const Action endOpening = Bind(this, &PurchaseManager::EndOpening);
  // Wraps a callback so that the opening ends before it runs, even where the caller gave none. The
  // parameter pack lets one wrapper serve the callbacks that take a product and the one that does
  // not.
  const auto ending = [endOpening](auto callback) {
    return [endOpening, callback](auto... product) {
      endOpening();
      if (callback) callback(product...);
    };
  };
  const Callbacks actions{ending(callbacks.onSuccess), ending(callbacks.onFailure), ending(callbacks.onCancel)};

  const PurchaseAction purchase = [actions](Rec<Purchase> product) { Instance()->StartPurchase(product, actions); };
  const Action showList = [purchase, cancel = actions.onCancel, endOpening] {
    PopupManager::CreatePopup<PurchasePopupCtrl>({.purchaseAction = purchase, .cancelPurchaseListAction = cancel},
                                                 endOpening);
  };
  const Rec<UserSetting> setting = User::Me()->UserSetting();
  if (setting && setting->Adult) return showList();
  PopupManager::CreatePopup<PurchaseAgreementPopupCtrl>(
      {.showPurchaseListAction = showList, .cancelPurchaseListAction = actions.onCancel}, endOpening);
}

void PurchaseManager::StartPurchase(const Rec<Purchase>& product, Callbacks callbacks) {
  if (!Debug::isDebugBuild() && !_service->CanPurchasing()) {
    KsDialogManager::ShowAlertDialog(KsStrings::PURCHASE_PURCHASE_BILLING_NOT_SUPPORT);
    return;
  }
  // Taken before the confirmation shows, so a second request meanwhile is refused. That request
  // returns before the callbacks are stored and leaves those of the running purchase alone.
  if (std::exchange(_purchasingFlg, true)) {
    KsDialogManager::ShowDialog("他の決済処理が進行中です。");
    return;
  }
  _purchaseSuccessCallback = std::move(callbacks.onSuccess);
  _purchaseFailedCallback = std::move(callbacks.onFailure);
  _purchaseCanselCallback = std::move(callbacks.onCancel);
  _currentPurchase = product;
  // Declining takes the same road as a cancellation by the store, which frees the flag.
  KsDialogManager::ShowDialog(Format(KsStrings::PURCHASE_PURCHASE_CONFIRM, Extentions::ToCommaString(product->Jewel),
                                     Item::Jewel()->Label, PriceText(*product), "円"),
                              Bind(this, &PurchaseManager::OnConfirmed), [] { Instance()->CanceledPurchase(""); });
}

void PurchaseManager::OnConfirmed() {
  // Shown before the service starts, since a failure may be reported inside `StartPurchase`, and
  // `FinishPurchase` must then find the indicator to remove it.
  if (_service->IsShowLoadingInPurchasing()) purchasing.emplace(LoadingType::Loading);
  _service->StartPurchase(_currentPurchase->ProductId);
}

void PurchaseManager::FailedPurchase(const std::string& error) {
  LogPurchase("Failed to perchase product. [" + error + "]");
  FinishPurchase({KsStrings::PURCHASE_PURCHASE_FAILED, true}, WithCurrentPurchase(_purchaseFailedCallback.Get()));
}

void PurchaseManager::CanceledPurchase(const std::string& error) {
  LogPurchase("Canceled perchase product. [" + error + "]");
  FinishPurchase({KsStrings::PURCHASE_PURCHASE_CANCEL, true}, _purchaseCanselCallback.Get());
}

void PurchaseManager::FailedReceivedProducts(const std::string& error) {
  LogPurchase("Failed to load produtct lists. [" + error + "]");
}

// An empty callback gives an empty action, so that `FinishPurchase` leaves out the delay.
// Otherwise the product is read when the action runs, not when it is made.
PurchaseManager::Action PurchaseManager::WithCurrentPurchase(const PurchaseAction& callback) {
  if (!callback) return nullptr;
  return [callback] { callback(Instance()->_currentPurchase); };
}

// The flag and the indicator go first, so neither lasts while the message is up. Message and
// action are taken by value, because the coroutine still needs them after its caller's temporaries
// are gone.
Routine PurchaseManager::FinishPurchase(PurchaseResultMessage message, Action callback) {
  _purchasingFlg = false;
  purchasing.reset();
  co_await (message.HasError ? KsDialogManager::ShowAlertDialog(message.Message)
                             : KsDialogManager::ShowDialog(message.Message));
  if (!callback) co_return;
  co_await Seconds(CALLBACK_DELAY);
  callback();
}

}  // namespace olvane
