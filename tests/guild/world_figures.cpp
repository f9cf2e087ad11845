#include "tests/support/world_figures.h"

#include "common/chat/guild_chat_ctrl.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/user_search_item_ctrl.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"

namespace olvane {
namespace {

std::optional<std::int64_t> MemberOfTheRow(const SceneObject& touched) {
  const Ref<ListItemMemberCtrl> row = touched.GetInParent<ListItemMemberCtrl>();
  return row && row->Member() ? std::optional(row->Member()->UserId) : std::nullopt;
}

// A member's row, whose expulsion and profile name the member; a guild's row of a search or of the scouts, whose
// application, approval or refusal names the guild; a player found by the player search, whose scout and profile name
// the player; a line of the chat, whose writer's profile names the writer.
RECORD_ROWS {
  return {{MemberOfTheRow, "target_user_id"},
          {MemberOfTheRow, "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<UserSearchItemCtrl> row = touched.GetInParent<UserSearchItemCtrl>();
             return row && row->UserId() != 0 ? std::optional(row->UserId()) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<ListGuildChatCtrl> row = touched.GetInParent<ListGuildChatCtrl>();
             return row && row->Message() ? std::optional(row->Message()->UserId) : std::nullopt;
           },
           "user_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<GuildSearchItem> row = touched.GetInParent<GuildSearchItem>();
             return row && row->Shown() ? std::optional(row->Shown()->Id) : std::nullopt;
           },
           "guild_id"}};
}

}  // namespace
}  // namespace olvane
