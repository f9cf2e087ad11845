#include "framework/web_page_urls.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/web/web_view_page.h"
#include "store/purchase/purchase_manager.h"

namespace olvane {

// The backdrop of the jewel store, which the player leaves when the purchase has ended in any way.
class PurchasePage : public BasePage {
  COMPONENT(PurchasePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::Web_Shop; }

  Routine Init(Params param) override {
    // The manager keeps these beyond the purchase, and a later report of the store must not turn another page.
    const auto back = [page = Ref<PurchasePage>(this)](auto...) {
      if (page) CommonFooterCtrl::Back();
    };
    PurchaseManager::ShowPurchasePopup({back, back, back});
    co_return;
  }
};
DEFINE_COMPONENT(PurchasePage);

// The shop's web page, whose address the caller gives.
class ShopPage : public WebViewPage {
  COMPONENT(ShopPage, WebViewPage);
};
DEFINE_COMPONENT(ShopPage);

// The player's jewels and purchases.
class GemInformationPage : public WebViewPage {
  COMPONENT(GemInformationPage, WebViewPage);

 public:
  Routine Init(Params param) override { return InitWithDefaultUrl(param, KsConst::WEB_PAGE_URL_INFORMATION_GEM()); }
};
DEFINE_COMPONENT(GemInformationPage);

// The terms on which jewels are sold.
class AgreementsGemPage : public WebViewPage {
  COMPONENT(AgreementsGemPage, WebViewPage);

 public:
  Routine Init(Params param) override { return InitWithDefaultUrl(param, KsConst::WEB_PAGE_URL_AGREEMENTS_GEM()); }
};
DEFINE_COMPONENT(AgreementsGemPage);

}  // namespace olvane
