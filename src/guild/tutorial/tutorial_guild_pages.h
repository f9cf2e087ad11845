#pragma once

#include "shell/pages/base_page.h"

namespace olvane {

class DownloadProgressCtrl;

// Closes the choice of a guild: the tutorial says its last lines, and the prompt registers the end, fetches the
// game's files and goes home.
class TutorialMakeGuildEndPage : public BasePage {
  COMPONENT(TutorialMakeGuildEndPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::Guild_Battle_Prepare_1; }
  Routine Init(Params param) override;
  void ShowPrompt();
  void HidePrompt();
  void OnUserRegister() { Finish(); }

 private:
  Routine Finish();

  Wired<SceneObject> prompt{this, "prompt"};
  Wired<SceneObject> touchBlock{this, "touchBlock"};
  Wired<DownloadProgressCtrl> downloadCtrl{this, "downloadCtrl"};
};

}  // namespace olvane
