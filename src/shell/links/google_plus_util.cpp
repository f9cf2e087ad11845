#include "shell/links/google_plus_util.h"

#include "framework/web_page_urls.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/web/screens.h"

namespace olvane {

// The page needs the user key, so it opens in the game's web view, which adds that, and not in a browser.
void GooglePlusUtil::ShowGooglePlusOnePopup() {
  const auto openPage = [] {
    PageLinkUtil::OpenWebView(ScreenOf<WebViewPage>::PATH, KsConst::WebPageUrl("campaigns/review_for_native"),
                              ScreenOf<WebViewPage>::SCENE);
  };
  KsDialogManager::ShowDialog("このゲームをおすすめしますか？", openPage, {});
}

}  // namespace olvane
