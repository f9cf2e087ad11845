/*
 * Registers BlockUser as a User with the time of blocking added.
 */
#include "model/social/block_user.h"

#include "model/core/table.h"

namespace olvane {

RECORD(BlockUser, EXTRAS(BlockedAt));

}  // namespace olvane
