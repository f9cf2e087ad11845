#pragma once

namespace olvane {

// What one orb's target window came to.
enum class TargetStateKind { Null, False, True };
// The player's attack power in a dragon battle.
enum class PowerLevel { FIRST, SECOND, MAX, MISS };
// The colour, and so the strength, of the dragon's attack.
enum class ATTACK_DRAGON_LEVELl { BLUE, YELLOW, RED };

}  // namespace olvane
