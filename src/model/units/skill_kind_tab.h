#pragma once

#include "base/enum.h"

namespace olvane {

// The kinds by which a list of skills is narrowed: all of a line, or one kind of it.
NAMED_ENUM(SKILL_KIND_TAB, FrontAll, Assault, Magic, Heal, FrontReactive, BackAll, Backup, Shoot, Yell, BackReactive);

}  // namespace olvane
