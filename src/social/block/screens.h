/*
 * Ties `BlockListPage` to its prefab path with only a forward declaration.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BlockListPage;

SCREEN_PATH(BlockListPage, "Prefab/Page/BlockListPage");

}  // namespace olvane
