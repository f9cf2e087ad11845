#pragma once

#include "home/presents/present_badge_ctrl.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class BannerCtrl;
class Label;

// The menu behind the header's button.
class HomeMenuPopup : public BasePopup {
  COMPONENT(HomeMenuPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void ShowHoldings();
  void OnClickProfile();
  void OnClickPresent();
  void OnClickShop();
  void OnClickNotification();
  void OnClickHelp();
  void OnClickGuildSearch() { goSceneOrReload("Page/GuildSearchTopPage"); }
  void OnSkillDictionary() { goSceneOrReload("Page/DictionarySkillPage"); }
  void OnClickSettings() { goSceneOrReload("Page/SettingsPage"); }
  void OnClickRecommend();
  void OnClickFriend() { goSceneOrReload("Page/FavListPage"); }
  void OnClickExchange();

  void goSceneOrReload(std::string_view page, const Params& param = {});

  Wired<PresentBadgeCtrl> presentBadgeCtrl{this, "presentBadge"};
  Wired<Label> medalLabel{this, "medalLabel"};
  Wired<BannerCtrl> bannerCtrl{this, "banner"};
  Wired<SceneObject> saleBadge{this, "saleBadge"};
};

}  // namespace olvane
