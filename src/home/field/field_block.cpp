/*
 * Passes each call on to one set of holds kept for the run, which all callers share.
 */
#include "home/field/field_block.h"

#include "base/per_run.h"
#include "shell/overlays/block_manager.h"

namespace olvane::FieldBlock {
namespace {

PerRun<BlockHolds> holds;

}  // namespace

void Raise() { holds->Raise(); }
void Lower() { holds->Lower(); }
void LowerAll() { holds->LowerAll(); }
int Raised() { return holds->Count(); }

}  // namespace olvane::FieldBlock
