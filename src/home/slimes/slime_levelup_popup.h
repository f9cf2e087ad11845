#pragma once

#include <string>
#include <vector>

#include "common/makeover_popup.h"
#include "engine/content/template.h"

namespace olvane {

class Animator;
class Grid;
class InfoItemSlimeCtrl;
class Label;
class ScrollView;

// A card for each of the player's three kinds of slime, on which the demon king sells levels for fangs and gil.
class SlimeLevelupPopup : public MakeoverPopup {
  COMPONENT(SlimeLevelupPopup, MakeoverPopup);

 public:
  void Init(Params param) override { Open(); }
  // Celebrates a new level at that place, and then shows the new numbers.
  Routine UseHomePointEffect(Vec3 worldPosition);

 private:
  Routine Open();
  Routine initGridSlime();
  void updateLabels();
  void updateInfo();

  void OnScroll();
  void onCenterSlime(const SceneObject& card);
  void OnClickArrow(int step);
  void talkDevilSlime();
  void talkDevil(const std::string& text);

  Routine slimeDisplayChange();
  void ShowSlimes();
  void HideSlimes();
  void FadeOut();
  void EndFadeOut() { Close(); }

  Wired<Label> haveFangLabel{this, "haveFangLabel"};
  Wired<Label> havePennyLabel{this, "havePennyLabel"};
  Wired<Animator> devilAnimator{this, "devil"};
  Wired<Label> devilBalloonLabel{this, "devilBalloonLabel"};
  Wired<Grid> gridSlime{this, "gridSlime"};
  Wired<ScrollView> slimeScrollView{this, "slimeScrollView"};
  Wired<Label> slimePagerLabel{this, "slimePagerLabel"};
  Wired<SceneObject> arrowLeft{this, "arrowLeft"};
  Wired<SceneObject> arrowRight{this, "arrowRight"};
  Template itemSlimeTemplate;
  Template satanTrappingRateEffect;

  std::vector<Ref<InfoItemSlimeCtrl>> infoItemSlimeCtrls;
  int slimeTotalPage = 0;
  int currentSlimePage = 1;
  bool devilCommented = false;
  bool canFade = true;
  Routine slimeDisplayChangeImpl;
  Routine _talkDevil;
};

}  // namespace olvane
