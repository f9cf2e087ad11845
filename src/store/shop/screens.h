#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AgreementsGemPage;
class GemInformationPage;
class PurchaseAgreementPopupCtrl;
class PurchasePage;
class PurchasePopupCtrl;
class ShopPage;

SCREEN_PATH(AgreementsGemPage, "Prefab/Page/AgreementsGemPage");
SCREEN_PATH(GemInformationPage, "Prefab/Page/GemInformationPage");
SCREEN_PATH(PurchaseAgreementPopupCtrl, "Prefab/Purchase/PurchaseAgreementPopupCtrl");
SCREEN_IN_SCENE(PurchasePage, "Prefab/Page/PurchasePage", "Purchase");
SCREEN_PATH(PurchasePopupCtrl, "Prefab/Purchase/PurchasePopupCtrl");
SCREEN_IN_SCENE(ShopPage, "Prefab/Page/ShopPage", "01_Home");

}  // namespace olvane
