#pragma once

#include "engine/scene/component.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Picture;
class TweenPosition;

// The first scene of a new player: the hero asleep on the field, until the opening effect wakes him.
class TutorialPage : public BasePage {
  COMPONENT(TutorialPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  // No music: the page's arrival stops what played.
  std::string bgm() const override { return ""; }
  Routine Init(Params param) override;
  void Wake();

 private:
  Ref<SceneObject> hero;
};

// The arena before which the guide speaks. Arriving from the opening, its background scrolls in.
class TutorialColosseumPage : public BasePage {
  COMPONENT(TutorialColosseumPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  Routine Init(Params param) override;
  void PlayBGScrollTween();

 private:
  Wired<TweenPosition> BGTween1{this, "BGTween1"};
  Wired<TweenPosition> BGTween2{this, "BGTween2"};
  Wired<Picture> BGTexture1{this, "BGTexture1"};
  Wired<Picture> BGTexture2{this, "BGTexture2"};
};

// On the opening effect: its clip ends the tutorial's first pause.
class TutorialStartEffectTrigger : public Component {
  COMPONENT(TutorialStartEffectTrigger, Component);

 public:
  void OnTutorialStartEffectEnd();
};

}  // namespace olvane
