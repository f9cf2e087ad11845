/*
 * Defines the stage part component, with its timing settings' full type included.
 */
#include "guildbattle/effect/stage_part.h"

#include "guildbattle/effect/skill_effect_timing_setting.h"

namespace olvane {

DEFINE_COMPONENT(StagePart);

}  // namespace olvane
