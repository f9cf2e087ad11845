#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace olvane {

class Drawable;
class Label;

// A balloon of words that code gives: it is drawn, tail and all, only while one of its shown labels has a text, so
// that a line not said yet, or taken back, leaves no empty balloon standing. It sits on the balloon's sprite, or on
// an object that holds the sprite beside its words.
class SpeechBalloon : public Component {
  COMPONENT(SpeechBalloon, Component);

 public:
  // Whether it stands now; false before its first frame.
  bool IsShown() const { return shown; }

 private:
  void LateUpdate() override;
  bool HasWords() const;
  void Collect();

  std::vector<Ref<Label>> words;
  std::vector<Ref<Drawable>> parts;
  std::vector<Ref<Drawable>> hidden;
  bool collected = false;
  bool shown = true;
};

}  // namespace olvane
