#pragma once

#include <map>

#include "shell/chrome/pager_buttons_ctrl.h"

namespace olvane {

// The page numbers under a long list, in groups of five between two arrows. The groups near the current page count one
// by one and the farther ones jump, so that any page is a few taps away. A group's key is 0 for that of the current
// page, positive for earlier pages and negative for later ones.
class PagerFooterCtrl : public Component {
  COMPONENT(PagerFooterCtrl, Component);

 public:
  static constexpr int MAX_GROUP_PAGE_COUNT = 5;
  static constexpr int VIEWING_POS_MAX = 4;
  static constexpr int VIEWING_POS_MIN = -4;

  // Hides `anchor` when there is only one page.
  void Show(const Ref<SceneObject>& anchor, int current, int total, std::function<void(int)> callback);
  void UpdateButtons(int page);
  void GoPre();
  void GoNext();
  bool HasPrevGroup() const { return currentPosId < maxPosId; }
  bool HasNextGroup() const { return minPosId < currentPosId; }
  const std::map<int, Ref<PagerButtonsCtrl>>& Groups() const { return _buttonsCtrlSet; }

 private:
  void Update() override;
  Ref<PagerButtonsCtrl> RegisterButtons(int groupIndex, int posId, const std::function<void(int)>& pushCallback);
  void SlideTo(int key);
  void EndAnimation();
  void UpdateLeftRightButton();

  Template pagerButtonsTemplate;
  Wired<SceneObject> leftButton{this, "leftButton"};
  Wired<SceneObject> rightButton{this, "rightButton"};
  Wired<SceneObject> buttonsRoot{this, "buttonsRoot"};
  Ref<SceneObject> target;
  int totalPage = 0;
  int currentPage = 0;
  int currentPosId = 0;
  int minPosId = 0;
  int maxPosId = 0;
  std::map<int, Ref<PagerButtonsCtrl>> _buttonsCtrlSet;
  Ref<PagerButtonsCtrl> _prevViewPagerButton;
  bool isAnimating = false;
};

}  // namespace olvane
