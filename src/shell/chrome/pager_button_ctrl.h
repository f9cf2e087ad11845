#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace olvane {

class Label;
class Sprite;

// One page number of a pager.
class PagerButtonCtrl : public Component {
  COMPONENT(PagerButtonCtrl, Component);

 public:
  void Show(int number, bool showing, std::function<void(int)> callback);
  void Hide() { SetActive(false); }
  // Marks it as the page on screen.
  void ShowSprite(bool showing);
  void SetButtonEnabled(bool enabled) { isEnabled = enabled; }
  void OnClickButton();

  // 0 until it is shown.
  int page = 0;

 private:
  Wired<Sprite> buttonBG{this, "buttonBG"};
  Wired<Label> label{this, "pageLabel"};
  Wired<SceneObject> slime{this, "slime"};
  Callback<void(int)> onClickButton{this};
  bool isEnabled = true;
};

}  // namespace olvane
