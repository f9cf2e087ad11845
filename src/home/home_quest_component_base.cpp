/*
 * The default AfterInit ignores the answer and waits one frame.
 */
#include "home/home_quest_component_base.h"

namespace olvane {

DEFINE_COMPONENT(HomeQuestComponentBase);

Routine HomeQuestComponentBase::AfterInit(Rec<HomeApi::InitAnswer> home) { co_await NextFrame(); }

}  // namespace olvane
