#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_value.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace olvane {

// A change from one value to another that lives on its object. It plays while it is enabled and disables itself at its
// end. `GetAll<Tweener>()` lists an object's tweeners in the order of its template.
class Tweener : public Component {
  COMPONENT(Tweener, Component);

 public:
  NESTED_ENUM(Style, Once, Loop, PingPong);

  static std::vector<Ref<Tweener>> InGroup(const SceneObject& object, int group);

  // These go on from where it stands; after a reset, from the end at which their direction starts.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Shows `from` (`to` while it plays in reverse), and neither starts nor stops it.
  void ResetToBeginning();
  // Reset, then play forward.
  void Replay();
  void Stop() { SetEnabled(false); }
  bool IsPlaying() const { return Enabled(); }
  // Resumes when it has ended or was stopped.
  Wait Finished();

  // From 0 at `from` to 1 at `to`, before easing.
  float Factor() const { return static_cast<float>(factor); }
  void SetFactor(float value);

  float duration = 1;
  float delay = 0;
  Style mode = Style::Once;
  Ease ease = Ease::Linear;
  // When it has keys, it takes the place of the ease.
  Curve curve;
  bool realTime = false;
  int group = 0;
  Event<> onFinished{this, "finished"};

 protected:
  virtual void Show(float progress) = 0;
  // For the Begin functions: plays once over that time, or jumps to the end when there is none.
  void BeginOnce(float seconds);

 private:
  void Start() override { Sample(); }
  void Update() override;
  void Sample();

  double factor = 0;
  float waited = 0;
  bool reverse = false;
  bool rewound = false;
};

// Each Begin takes the object's first tweener of its class, or adds one, and plays it from the present value.

// Fades the object and all below it.
class TweenAlpha : public Tweener {
  COMPONENT(TweenAlpha, Tweener);

 public:
  static Ref<TweenAlpha> Begin(const Ref<SceneObject>& object, float seconds, float to);

  float from = 0;
  float to = 1;

 private:
  void Show(float progress) override;
};

// The "color" of the first component that has one.
class TweenColor : public Tweener {
  COMPONENT(TweenColor, Tweener);

 public:
  static Ref<TweenColor> Begin(const Ref<SceneObject>& object, float seconds, Color to);

  Color from;
  Color to;

 private:
  void OnLoaded() override;
  void Show(float progress) override;
};

class TweenPosition : public Tweener {
  COMPONENT(TweenPosition, Tweener);

 public:
  static Ref<TweenPosition> Begin(const Ref<SceneObject>& object, float seconds, Vec3 to);

  Vec3 from{0};
  Vec3 to{0};
  // Counted from where layout or code has put the object, not from its parent.
  bool relative = false;

 private:
  void Show(float progress) override;
};

class TweenScale : public Tweener {
  COMPONENT(TweenScale, Tweener);

 public:
  static Ref<TweenScale> Begin(const Ref<SceneObject>& object, float seconds, Vec3 to);

  Vec3 from{1};
  Vec3 to{1};

 private:
  void Show(float progress) override;
};

// Euler angles, each blended by itself: "0 0 0" to "0 360 0" is a whole turn. A single number is about z.
class TweenRotation : public Tweener {
  COMPONENT(TweenRotation, Tweener);

 public:
  Vec3 from{0};
  Vec3 to{0};

 private:
  void Show(float progress) override;
};

// The object's box. A side that is 0 at both ends is left alone.
class TweenSize : public Tweener {
  COMPONENT(TweenSize, Tweener);

 public:
  Vec2 from{0};
  Vec2 to{0};

 private:
  void Show(float progress) override;
};

// A whole clip as one tweener: `clip`, or a <Clip> inside it. It takes the clip's length unless given a duration, and
// raises the clip's events when it moves forward.
class TweenClip : public Tweener {
  COMPONENT(TweenClip, Tweener);

 public:
  TweenClip() { duration = -1; }

 private:
  bool ReadChild(const TemplateNode::Pointer& node) override;
  void CopyFrom(const Component& original) override;
  void OnLoaded() override;
  void Show(float progress) override;

  std::string clip;
  ClipPtr keys;
  ClipPlayer player;
  double raisedUpTo = ClipPlayer::BEFORE_START;
};

}  // namespace olvane
