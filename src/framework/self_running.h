#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

// Small components that act by themselves from the moment their object is active.
namespace olvane {

// Destroys its object when its time is up.
class SelfDestroy : public Component {
  COMPONENT(SelfDestroy, Component);

 public:
  float LifeTime = 0;

 private:
  void Update() override;
};

// Hides its object each time it has been shown for that long.
class SelfDisable : public Component {
  COMPONENT(SelfDisable, Component);

 public:
  float LifeTime = 0;

 private:
  void Update() override;

  float duration = 0;
};

// Puts effects at the top of the scene one after another, each delay counting from the effect before. It plays once.
class PlaySequence : public Component {
  COMPONENT(PlaySequence, Component);

 public:
  std::vector<Template> EffectTemplates;
  std::vector<float> DelayTimes;

 private:
  void Start() override { Play(Ref(this)); }
  // Not hosted on the sequence, since hiding its object does not hold the effects back.
  static Routine Play(Ref<PlaySequence> sequence);
};

// Moves its object toward a world position. It stops within a frame's step of it.
class Move : public Component {
  COMPONENT(Move, Component);

 public:
  float duration = 1;
  float delay = 0;
  Vec3 destination{0};

 private:
  void Start() override { Run(); }
  Routine Run();
};

// Turns its object about its own axes, by `_RotatePosition` times `_Speed` degrees a second.
class KsTweenEndressRotate : public Component {
  COMPONENT(KsTweenEndressRotate, Component);

 public:
  bool _Play = true;
  float _Speed = 100;
  Vec3 _RotatePosition{0};

 private:
  void Update() override;
};

// A turntable: a fixed angle about y in every frame.
class PlayersCtrl : public Component {
  COMPONENT(PlayersCtrl, Component);

 private:
  void Update() override;
};

}  // namespace olvane
