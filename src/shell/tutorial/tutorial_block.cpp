/*
 * Registers TutorialBlock; its wired parts are in the header.
 */
#include "shell/tutorial/tutorial_block.h"

namespace olvane {

DEFINE_COMPONENT(TutorialBlock);

}  // namespace olvane
