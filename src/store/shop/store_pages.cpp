#include "framework/web_page_urls.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/pages/page_manager.h"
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
      if (page) page->leaving = page->Leave();
    };
    PurchaseManager::ShowPurchasePopup({back, back, back});
    co_return;
  }

 private:
  // A kept receipt is credited before the list opens, and may end the purchase while this page is still coming in:
  // the way back is there only once it has come.
  Routine Leave() {
    co_await While([] { return PageManager::IsLoading(); });
    CommonFooterCtrl::Back();
  }

  Routine leaving;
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
