#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Quad;

// The hero's expression. The face's sprite holds all four, two by two.
class HeroFaceCtrl : public Component {
  COMPONENT(HeroFaceCtrl, Component);

 public:
  void Warm() { Show({0, 0}); }
  void Serious() { Show({0.5f, 0}); }
  void SeriousOpenMouth() { Show({0.5f, 0.5f}); }
  void Problem() { Show({0, 0.5f}); }

 private:
  void Show(Vec2 offset);

  Wired<Quad> face{this, "face"};
};

}  // namespace olvane
