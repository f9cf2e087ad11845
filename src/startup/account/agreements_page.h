#pragma once

#include <functional>
#include <string>

#include "shell/pages/page_roles.h"
#include "shell/web/web_view_page.h"
#include "startup/account/screens.h"

namespace olvane {

// Shows the terms or the privacy policy, and hands what the player had typed back to the screen that opened it.
class AgreementsPage : public WebViewPage, public IAgreementsPage {
  COMPONENT(AgreementsPage, WebViewPage);

 public:
  Routine Init(Params param) override;
  // It can open before any background has been downloaded.
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  void OnClickBackToRegisterPage() override;

 protected:
  void KeepShown(WebPage page) override;

 private:
  ScreenArgs<AgreementsPage> opened;
  std::string inputValue;
  Callback<void(const std::string&)> callbackOnClickBack{this};
};

}  // namespace olvane
