#pragma once

#include <functional>

#include "framework/web_page.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class AgreementsGemPage;
class GemInformationPage;
class PurchaseAgreementPopupCtrl;
class PurchasePage;
class PurchasePopupCtrl;
class ShopPage;
struct Purchase;

template <>
struct ScreenOf<AgreementsGemPage> {
  static constexpr char PATH[] = "Prefab/Page/AgreementsGemPage";
  using Args = WebPage;
};
template <>
struct ScreenOf<GemInformationPage> {
  static constexpr char PATH[] = "Prefab/Page/GemInformationPage";
  using Args = WebPage;
};
template <>
struct ScreenOf<PurchaseAgreementPopupCtrl> {
  static constexpr char PATH[] = "Prefab/Purchase/PurchaseAgreementPopupCtrl";
  struct Args {
    // Once the player is of age, or has read what a minor needs: the list of jewel packs.
    std::function<void()> showPurchaseListAction;
    // The player closed the question.
    std::function<void()> cancelPurchaseListAction;
  };
};
SCREEN_IN_SCENE(PurchasePage, "Prefab/Page/PurchasePage", "Purchase");
template <>
struct ScreenOf<PurchasePopupCtrl> {
  static constexpr char PATH[] = "Prefab/Purchase/PurchasePopupCtrl";
  struct Args {
    // The pack the player chose to buy.
    std::function<void(Rec<Purchase>)> purchaseAction;
    // The player closed the list.
    std::function<void()> cancelPurchaseListAction;
  };
};
template <>
struct ScreenOf<ShopPage> {
  static constexpr char PATH[] = "Prefab/Page/ShopPage";
  static constexpr char SCENE[] = "01_Home";
  using Args = WebPage;
};

}  // namespace olvane
