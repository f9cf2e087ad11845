/*
 * Gives each menu entry a handler that passes a page and its parameters to goSceneOrReload.
 * Handlers that need further headers or checks are defined in the source file.
 */
#pragma once

#include "guild/search/screens.h"
#include "home/presents/present_badge_ctrl.h"
#include "home/settings/screens.h"
#include "shell/popups/base_popup.h"
#include "social/fav/screens.h"
#include "units/books/screens.h"

namespace olvane {

// Declared only, as the wired members below need no more here; the source file includes the full
// types.
class BannerCtrl;
class Label;

// The menu behind the header's button.
class HomeMenuPopup : public BasePopup {
  COMPONENT(HomeMenuPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  // Called by Init and again after model reloads, so it must stay repeatable.
  void ShowHoldings();
  void OnClickProfile();
  void OnClickPresent();
  void OnClickShop();
  void OnClickNotification();
  void OnClickHelp();
  void OnClickGuildSearch() {
    goSceneOrReload(ScreenOf<GuildSearchTopPage>::PATH, ScreenParams<GuildSearchTopPage>({}));
  }
  void OnSkillDictionary() {
    goSceneOrReload(ScreenOf<DictionarySkillPage>::PATH, ScreenParams<DictionarySkillPage>({}));
  }
  void OnClickSettings() { goSceneOrReload(ScreenOf<SettingsPage>::PATH); }
  void OnClickRecommend();
  void OnClickFriend() { goSceneOrReload(ScreenOf<FavListPage>::PATH, ScreenParams<FavListPage>({})); }
  void OnClickExchange();

  // The parameters may be left out only for pages other than the web view and the profile, whose
  // arguments are read to compare them with the current page.
  void goSceneOrReload(std::string_view page, const Params& param = {});

  Wired<PresentBadgeCtrl> presentBadgeCtrl{this, "presentBadge"};
  Wired<Label> medalLabel{this, "medalLabel"};
  Wired<BannerCtrl> bannerCtrl{this, "banner"};
  Wired<SceneObject> saleBadge{this, "saleBadge"};
};

}  // namespace olvane
