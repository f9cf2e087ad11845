#pragma once

namespace olvane::FieldBlock {

// What the home field holds of the touch blocker while the play that a slime set going runs: from a lock-on that
// blocks to the reward that follows, from an orb that makes a summon possible to the summon or its refusal. Raised
// once for each, lowered by whoever ends that play; a lowering with nothing raised takes no one else's hold, and the
// holds go with the run.
void Raise();
void Lower();
void LowerAll();
int Raised();

}  // namespace olvane::FieldBlock
