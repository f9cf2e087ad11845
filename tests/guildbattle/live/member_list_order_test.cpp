/*
 * Gives ReOrderGuildMemberListItems seven members and checks the order of the ids it returns.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/livebattle/guild_member_list_item.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// The front row as it came, then the back row strongest first, ties as they came.
TEST(MemberListOrder, TheFrontRowKeepsItsOrderAndTheBackRowGoesByStrength) {
  struct Member {
    std::int64_t id;
    int index;
    int strength;
  };
  // Indexes 3, 0 and 4 put ids 2, 4 and 6 in front, in the order received. Behind them come 7 with
  // 800, then 3 and 5 with 700 each, and 1 with 500.
  const Member received[] = {{1, 7, 500}, {2, 3, 100}, {3, 5, 700}, {4, 0, 900}, {5, 9, 700}, {6, 4, 50}, {7, 6, 800}};
  RecList<GuildMemberListItem> items;
  for (const Member& one : received) {
    items.push_back(GuildMemberListItem::Make([&](GuildMemberListItem& item) {
      item.GuildUserId = one.id;
      item.Index = one.index;
      item.TotalAtkDfn = one.strength;
    }));
  }
  EXPECT_THAT(Seq::Select(MemberListPopup::ReOrderGuildMemberListItems(items),
                          [](const auto& item) { return item->GuildUserId; }),
              ElementsAre(2, 4, 6, 7, 3, 5, 1));
}

}  // namespace
}  // namespace olvane
