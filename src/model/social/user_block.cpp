#include "model/social/user_block.h"

#include "model/core/table.h"
#include "model/masters/global_setting.h"

namespace olvane {

TABLE(UserBlock, "user_blocks", COLUMNS(Id, UserId, At, TargetUserId), LINK(User, UserId));

// Without the settings, or with a limit of 0, the game's own limit holds.
int UserBlock::Limit() {
  const auto setting = GlobalSetting::instance();
  const int limit = setting ? setting->MaxBlockCount : 0;
  return limit == 0 ? MAX_BLOCKS_COUNT : limit;
}

int UserBlock::DailyLimit() {
  const auto setting = GlobalSetting::instance();
  const int limit = setting ? setting->MaxDailyBlockCount : 0;
  return limit == 0 ? MAX_TODAY_BLOCKS_COUNT : limit;
}

}  // namespace olvane
