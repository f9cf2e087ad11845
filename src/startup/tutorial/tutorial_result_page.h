#pragma once

#include "shell/pages/base_page.h"

namespace olvane {

class DownloadProgressCtrl;
class Label;
class Picture;

// After the scripted battle: the player's name beside their orb and the battle's best card. Its prompt fetches the
// rest of the game's files, reports the tutorial as finished and leads to the choice of a guild.
class TutorialResultPage : public BasePage {
  COMPONENT(TutorialResultPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::Guild_Battle_Prepare_1; }
  Routine Init(Params param) override;
  Routine OnUserRegister();
  void ShowPrompt();
  void HidePrompt();

 private:
  Wired<SceneObject> Prompt{this, "Prompt"};
  Wired<Label> PlayerLabel{this, "PlayerLabel"};
  Wired<Picture> PlayerCardTexture{this, "PlayerCardTexture"};
  Wired<Picture> BackCardTexture{this, "BackCardTexture"};
  Wired<Label> BackCardLabel{this, "BackCardLabel"};
  Wired<DownloadProgressCtrl> downloadProgressCtrl{this, "downloadProgressCtrl"};
};

}  // namespace olvane
