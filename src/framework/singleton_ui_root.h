#pragma once

#include "framework/ks_singleton_component.h"

namespace olvane {

// The root of the interface that outlives the scenes, with the bars above and below the screen.
class SingletonUIRoot : public KsSingletonComponent<SingletonUIRoot> {
  COMPONENT(SingletonUIRoot, KsSingletonComponent);

 public:
  Ref<SceneObject> LetterBoxObject();
  void TopLetterBoxDispChange(bool isShow) { ShowBar("LB_Top", isShow); }
  void BottomLetterBoxDispChange(bool isShow) { ShowBar("LB_Bottom", isShow); }

 private:
  void ShowBar(std::string_view name, bool isShow);

  Ref<SceneObject> _letterBoxObject;
};

}  // namespace olvane
