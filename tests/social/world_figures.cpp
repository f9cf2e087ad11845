#include "tests/support/world_figures.h"

#include "model/social/user_message.h"
#include "social/lists/base_user_list.h"
#include "social/messages/message_list_item_ctrl.h"

namespace olvane {
namespace {

std::optional<std::int64_t> PlayerOfTheRow(const SceneObject& touched) {
  const Ref<BaseUserListItemCtrl> row = touched.GetInParent<BaseUserListItemCtrl>();
  return row && row->Shown() ? std::optional(row->Shown()->Id) : std::nullopt;
}

// A row of a list of players (those followed, the followers, those blocked, a search's) names its player, whether it
// follows, greets or unblocks them or opens their profile; a message names itself, and its sender's profile and
// greeting the sender.
RECORD_ROWS {
  return {
      {PlayerOfTheRow, "user_id"},
      {PlayerOfTheRow, "target_user_id"},
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MessageListItemCtrl> row = touched.GetInParent<MessageListItemCtrl>();
         return row && row->Message() ? std::optional(row->Message()->Id) : std::nullopt;
       },
       "user_message_id"},
      // Its deletion names the box's owner, and the messages in a list.
      {[](const SceneObject& touched) -> std::optional<std::int64_t> {
         const Ref<MessageListItemCtrl> row = touched.GetInParent<MessageListItemCtrl>();
         if (!row || !row->Message() || touched.Path().find("deleteButton") != std::string::npos) return std::nullopt;
         return row->Message()->FromUserId;
       },
       "user_id"},
  };
}

}  // namespace
}  // namespace olvane
