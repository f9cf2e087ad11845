#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;

// The parts of a medal template that its control fills: the picture, the placing, the edition and the glows.
class DecorationItem : public Component {
  COMPONENT(DecorationItem, Component);

 public:
  const Ref<Picture>& BgTexture() const { return bgTexture; }
  const Ref<Label>& RankLabel() const { return rankLabel; }
  const Ref<Label>& EventNumLabel() const { return eventNumLabel; }
  // Either may be missing.
  const Ref<SceneObject>& Effect() const { return effect; }
  const Ref<SceneObject>& EffectRank1() const { return effectRank1; }

 private:
  Wired<Picture> bgTexture{this, "bgTexture"};
  Wired<Label> rankLabel{this, "rankLabel"};
  Wired<Label> eventNumLabel{this, "eventNumLabel"};
  Wired<SceneObject> effect{this, "effect", Need::Optional};
  Wired<SceneObject> effectRank1{this, "effectRank1", Need::Optional};
};

}  // namespace olvane
