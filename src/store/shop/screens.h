#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AgreementsGemPage;
class GemInformationPage;
class PurchaseAgreementPopupCtrl;
class PurchasePage;
class PurchasePopupCtrl;
class ShopPage;

template <>
struct ScreenOf<AgreementsGemPage> {
  static constexpr char PATH[] = "Prefab/Page/AgreementsGemPage";
};

template <>
struct ScreenOf<GemInformationPage> {
  static constexpr char PATH[] = "Prefab/Page/GemInformationPage";
};

template <>
struct ScreenOf<PurchaseAgreementPopupCtrl> {
  static constexpr char PATH[] = "Prefab/Purchase/PurchaseAgreementPopupCtrl";
};

template <>
struct ScreenOf<PurchasePage> {
  static constexpr char PATH[] = "Prefab/Page/PurchasePage";
};

template <>
struct ScreenOf<PurchasePopupCtrl> {
  static constexpr char PATH[] = "Prefab/Purchase/PurchasePopupCtrl";
};

template <>
struct ScreenOf<ShopPage> {
  static constexpr char PATH[] = "Prefab/Page/ShopPage";
  static constexpr char SCENE[] = "01_Home";
};

}  // namespace olvane
