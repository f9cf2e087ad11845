/*
 * Registers the effect behaviours as components; the two driven by animation events also list
 * their callable actions.
 */
#include "guildbattle/effect/battle_effect_behaviours.h"

namespace olvane {

DEFINE_COMPONENT(BattleEffectBehaviour);
DEFINE_COMPONENT(ChangeBGVisibilityOnAnimationEvent, ACTIONS(ShowBG, HideBG));
DEFINE_COMPONENT(PlaySEOnAnimationEvent, ACTIONS(OnPlaySE));
DEFINE_COMPONENT(PlayDamageReactionAnimation);
DEFINE_COMPONENT(DontEnableCameraRoot);

}  // namespace olvane
