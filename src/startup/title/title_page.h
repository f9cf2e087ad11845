#pragma once

#include <cstdint>
#include <string>

#include "shell/pages/base_page.h"

namespace olvane {

class Data;
class DownloadProgressCtrl;
class Input;
class Label;
class Picture;

// The first screen, and the way back into the game whenever the session must begin anew. It lies in its scene, so it
// works from `Awake` and `Start` and needs no page change.
class TitlePage : public BasePage {
  COMPONENT(TitlePage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  float BgTextureHeight() const;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FitTallScreen();
  // From the tap on TAP TO START until the game has left the title, also between the start's steps and while the next
  // scene loads: the title offers no start meanwhile.
  bool IsStarting() const;

  void NormalStart() { BeginStartUp(false); }
  void OnClickTransfer() { transfer(); }
  void OnClickClearCache();
  void OnClickAppInfo();
  Routine transfer();
  void clearCache();
  void RequestStoragePermission();

  // title_page_start.cpp
  void BeginStartUp(bool idSelected);
  Routine normalStartImpl(bool idSelected);
  Routine StartAsNewPlayer();
  Routine StartAsReturningPlayer(bool idSelected);
  Coroutine<bool> userRegister();
  Coroutine<bool> ConfirmTerms(Data answer);
  Coroutine<bool> AssignInitialCard();
  Routine OpenSession();
  Routine EnterHome(bool justKicked);
  Routine LoadThumbImages();
  void StartLocalNotifications();
  void StartRegisterPushNotifications();

  // title_page_download.cpp
  Coroutine<bool> downloadInitialResources();
  Routine AskForStorageOnce();
  Coroutine<bool> DownloadMissingResources();
  Coroutine<std::string> DownloadTutorialSkill();
  Routine DownloadTutorialPictures();

  // title_page_debug.cpp
  void ShowUrlPatterns();
  void ShowDevelopmentControls();
  void SelectUrl();
  void ShowInputUrl();
  void ShowInputSuffixUrl();
  void ShowInputUserId();
  void SubmitInputUrl();
  void SubmitInputSuffixUrl();
  void SubmitInputUserId();
  void InputUrlUpDate(bool initialize) { initialize ? LoadTypedServer() : SaveTypedServer(); }
  void LoadTypedServer();
  void SaveTypedServer();
  void OnClickDebugLoginButton();
  void SelectUserIdAndStart() { selectUserIdAndStartImpl(); }
  Routine selectUserIdAndStartImpl();
  void StartAs(std::int64_t userId);
  void ForceTutorialStart();
  void OnClickTutorialSkipStart();
  // Only other platforms keep a key chain.
  void DeleteKeyChain() {}

  Wired<SceneObject> ForceTutorialStartButton{this, "ForceTutorialStartButton"};
  Wired<SceneObject> DeleteKeyChainButton{this, "DeleteKeyChainButton"};
  Wired<SceneObject> SelectUserIdButton{this, "SelectUserIdButton"};
  Wired<SceneObject> SelectUrlButton{this, "SelectUrlButton"};
  Wired<SceneObject> TutorialSkipButton{this, "TutorialSkipButton"};
  Wired<SceneObject> prompt{this, "prompt"};
  Wired<Label> versionLabel{this, "versionLabel"};
  Wired<DownloadProgressCtrl> downloadProgressCtrl{this, "downloadProgress"};
  Wired<Picture> bgTexture{this, "bgTexture"};
  Wired<SceneObject> heroSprite{this, "heroSprite"};
  Wired<SceneObject> dragonSprite{this, "dragonSprite"};
  Wired<SceneObject> copyrightObj{this, "copyright"};
  Wired<SceneObject> transferButtonObj{this, "transferButton"};
  Wired<SceneObject> cacheClearButtonObj{this, "cacheClearButton"};
  Wired<SceneObject> infoButtonObj{this, "infoButton"};
  Wired<SceneObject> UrlBox{this, "UrlBox"};
  Wired<Label> UrlLabel{this, "UrlLabel"};
  Wired<Input> UrlInput{this, "UrlInput"};
  Wired<Label> suffixUrlLabel{this, "suffixUrlLabel"};
  Wired<Input> suffixUrlInput{this, "suffixUrlInput"};
  Wired<Label> InputUrlPrefixAndSuffix{this, "InputUrlPrefixAndSuffix"};
  Wired<SceneObject> userIdBox{this, "userIdBox"};
  Wired<Label> userIdLabel{this, "userIdLabel"};
  Wired<Input> userIdInput{this, "userIdInput"};
  bool isTutorialSkip = false;
  Routine startUp;
  // The start has begun the tutorial or gone to the home, which leave the title in a while: until that page change
  // has come and gone, or has not come in time. A change that ends on the title again failed, and the title is the
  // player's again.
  void HandOver();
  void FollowHandOver();
  bool handedOver = false;
  bool handOverLoads = false;
  double handedOverAt = 0;
};

}  // namespace olvane
