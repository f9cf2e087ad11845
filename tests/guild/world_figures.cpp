#include "tests/support/world_figures.h"

#include "guild/member/list_item_member_ctrl.h"
#include "model/guild/guild_user.h"

namespace olvane {
namespace {

// A member's row, whose expulsion names the member.
RECORD_ROWS {
  return {{[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListItemMemberCtrl> row = touched.GetInParent<ListItemMemberCtrl>();
             return row && row->Member() ? std::optional(row->Member()->UserId) : std::nullopt;
           },
           "target_user_id"}};
}

}  // namespace
}  // namespace olvane
