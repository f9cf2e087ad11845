#include "model/social/user_block.h"

#include "model/core/table.h"
#include "model/masters/global_setting.h"

namespace olvane {

TABLE(UserBlock, "user_blocks", COLUMNS(Id, UserId, At, TargetUserId), LINK(User, UserId));

int UserBlock::Limit() {
  const int limit = GlobalSetting::instance()->MaxBlockCount;
  return limit == 0 ? MAX_BLOCKS_COUNT : limit;
}

int UserBlock::DailyLimit() {
  const int limit = GlobalSetting::instance()->MaxDailyBlockCount;
  return limit == 0 ? MAX_TODAY_BLOCKS_COUNT : limit;
}

}  // namespace olvane
