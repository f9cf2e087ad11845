#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class Label;
class Sprite;

// The guide, who comes in with one short message in a balloon and takes no taps. Its creator destroys it.
// The templates are "Story/HomeStory" and "Story/HomeStoryOnPopup".
class HomeStoryCtrl : public Component {
  COMPONENT(HomeStoryCtrl, Component);

 public:
  Routine Play(std::string message, float delay, bool isSmall);
  // The balloon stays, and so does that of every later message.
  Routine PlayAndStay(std::string message, float delay, bool isSmall);

 private:
  void Start() override { initialized = true; }
  void OnEnable() override;
  void OnDisable() override;
  void adjustBalloonWidth(bool isSmall);

  Wired<Label> label{this, "label"};
  Wired<Animator> dozuzuAnimator{this, "dozuzu"};
  Wired<Sprite> balloon{this, "balloon"};
  std::string story;
  bool isStay = false;
  bool initialized = false;
};

}  // namespace olvane
