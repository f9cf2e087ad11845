/*
 * Turns the events of the hero's clips into sounds, faces, dust and signals to listeners.
 */
#include "home/field/anim_me_event.h"

#include "base/random.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(AnimMeEvent, ACTIONS(OnHit, OnStand, OnEndSearch, SE_Step, SE_Slash_Short, SE_Slash_Long),
                 ACTIONS(OnFace_Warm, OnFace_Serious, OnFace_SeriousOpenMouth, OnFace_Problem, SmokeAtkB, SmokeRun));

// Listeners are told of the hit before one of two sounds is picked at even odds.
void AnimMeEvent::OnHit() {
  OnMeHit();
  AudioManager::PlayHomeSE(Random::Value() < 0.5f ? HOME_SE::Hero_010 : HOME_SE::Hero_011);
}

void AnimMeEvent::SE_Step() { AudioManager::PlayHomeSE(HOME_SE::Hero_001); }

void AnimMeEvent::SE_Slash_Short() { AudioManager::PlayHomeSE(HOME_SE::Hero_002); }

// Smoke already showing is left alone, so a second event during a puff neither restarts nor
// lengthens it.
Routine AnimMeEvent::Puff(Ref<SceneObject> smoke, float seconds) {
  if (smoke->ActiveSelf()) co_return;
  smoke->SetActive(true);
  co_await Seconds(seconds);
  smoke->SetActive(false);
}

}  // namespace olvane
