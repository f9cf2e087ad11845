/*
 * Hands the backdrop objects wired in the template over to the public references, once, in Awake,
 * so that other code can replace them afterwards.
 */
#include "gacha/presentation/normal_gacha_reference.h"

#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "gacha/presentation/gacha_scene_parts.h"

namespace olvane {

DEFINE_COMPONENT(NormalGachaReference);

void NormalGachaReference::Awake() {
  BgDay = bgDay;
  BgNight = bgNight;
  KanbanDay = kanbanDay;
  KanbanNight = kanbanNight;
}

}  // namespace olvane
