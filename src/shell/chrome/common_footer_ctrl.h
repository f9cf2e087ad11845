#pragma once

#include <string_view>

#include "base/params.h"
#include "shell/chrome/screen_bar.h"

namespace olvane {

class Label;

// The bar at the bottom of the main scenes: the way back, the four areas of the game and, at home, the talk button. Its
// static operations do nothing in a scene without one.
class CommonFooterCtrl : public ScreenBar {
  COMPONENT(CommonFooterCtrl, ScreenBar);

 public:
  static Ref<CommonFooterCtrl> INSTANCE();

  // Whether the footer is on the screen now.
  static bool InSight();
  static void Show();
  static void Hide();
  static void ShowAnimation(float duration);
  static void HideAnimation(float duration);

  static void SetBackButtonDisabled();
  // Shows the button if there is a page to go back to.
  static void SetBackButtonEnabled();
  static void SetBackButtonDisabledForInitAfter(std::string_view nextPageName);
  // Lights the button of the area that the page belongs to.
  static void CheckStayPage(std::string_view nextPageName, const Params& param);
  // Makes the next press of the back button rebuild the page that it returns to.
  static void SetBackPageForceInitOnce();
  static void ResetBackPageForceInitOnce();
  // Presses the back button, or tells the player that there is none.
  static void Back();

  void OnClickBack();
  void OnClickHomeQuest();
  void OnClickGacha();
  void OnClickPowerup();
  void OnClickGuild();
  void OnClickHomeTalk();
  void ShowHomeMenuBadgeFromPopup(bool isShowBadge) { homeMenuBadge->SetActive(isShowBadge); }

 private:
  void Awake() override;
  void Start() override;
  void ShowBackButton(bool canGoBack, std::string_view pageName);
  Routine checkHomeMenuBadge();
  Routine changeGachaButtonFromCollabo();
  void ShowGachaButton();

  Wired<SceneObject> backButton{this, "backButton"};
  Wired<SceneObject> backButtonDisable{this, "backButtonDisable"};
  Wired<SceneObject> homeTalkButton{this, "homeTalkButton"};
  Wired<SceneObject> homeMenuBadge{this, "homeMenuBadge"};
  Wired<SceneObject> buttonGacha{this, "buttonGacha"};
  Wired<SceneObject> buttonGachaIcon{this, "buttonGachaIcon"};
  Wired<SceneObject> buttonCollaboGachaIcon{this, "buttonCollaboGachaIcon"};
  Wired<SceneObject> buttonAnniversaryGachaIcon{this, "buttonAnniversaryGachaIcon"};
  // One balloon tells the end of either kind of special gacha.
  Wired<SceneObject> gachaBalloonRoot{this, "gachaBalloonRoot"};
  Wired<Label> gachaBalloonUpperLabel{this, "gachaBalloonUpperLabel"};
  Wired<Label> gachaBalloonLowerLabel{this, "gachaBalloonLowerLabel"};
  Wired<SceneObject> LightHomeStay{this, "LightHomeStay"};
  Wired<SceneObject> LightGachaStay{this, "LightGachaStay"};
  Wired<SceneObject> LightUnitStay{this, "LightUnitStay"};
  Wired<SceneObject> LightGuildStay{this, "LightGuildStay"};
};

}  // namespace olvane
