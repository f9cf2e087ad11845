#pragma once

#include "engine/scene/component.h"
#include "home/field/hero_face_ctrl.h"

namespace olvane {

// Takes the events of the hero's clips: sounds, faces, dust, and the moments that the hero's script waits for.
class AnimMeEvent : public Component {
  COMPONENT(AnimMeEvent, Component);

 public:
  Event<> OnMeHit{this};
  Event<> OnMeStand{this};
  Event<> OnMeEndSearch{this};

 private:
  void OnHit();
  void OnStand() { OnMeStand(); }
  void OnEndSearch() { OnMeEndSearch(); }
  void SE_Step();
  void SE_Slash_Short();
  void SE_Slash_Long() { SE_Slash_Short(); }
  void OnFace_Warm() { heroFaceCtrl->Warm(); }
  void OnFace_Serious() { heroFaceCtrl->Serious(); }
  void OnFace_SeriousOpenMouth() { heroFaceCtrl->SeriousOpenMouth(); }
  void OnFace_Problem() { heroFaceCtrl->Problem(); }
  void SmokeAtkB() { Puff(smokeAtkB, 0.7f); }
  void SmokeRun() { Puff(smokeStep, 1); }
  Routine Puff(Ref<SceneObject> smoke, float seconds);

  Wired<HeroFaceCtrl> heroFaceCtrl{this, "head"};
  Wired<SceneObject> smokeAtkB{this, "smokeAtkB"};
  Wired<SceneObject> smokeStep{this, "smokeStep"};
};

}  // namespace olvane
