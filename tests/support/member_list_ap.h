#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/guild/guild_user.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace olvane {

// The AP that each row of the battle's member list reads, by its member's user.
inline std::map<std::int64_t, std::string> MemberListApRows() {
  std::map<std::int64_t, std::string> read;
  for (const Ref<MemberListItemCtrl>& row : World::FindComponents<MemberListItemCtrl>()) {
    if (!row->Object()->ActiveInHierarchy() || !row->guildUser) continue;
    read[row->guildUser->UserId] = row->Object()->Find("Status/AP/Current")->Get<Label>()->PlainText();
  }
  return read;
}

// The AP that the server holds of a member: the player's his own record's, a mate's his newest seat's.
inline std::int64_t HeldAp(TestServer& server, std::int64_t userId) {
  if (userId == server.Me().Id()) return server.Me()["ap"].Int();
  std::int64_t newest = 0, ap = -1;
  for (const server::Row& seat : server["guild_battle_members"].Where({{"user_id", userId}})) {
    if (seat.Id() > newest) newest = seat.Id(), ap = seat["ap"].Int();
  }
  return ap;
}

// With the member list open, a mate acts and his AP moves in the world: a few seconds after the log tells of it,
// every row reads what the server holds. The mates' rows kept the AP of the list's answer for as long as it stood.
inline void ExpectTheOpenMemberListToFollowTheMatesAp(Player& player, TestServer& server, const std::string& shot) {
  const auto disagreeing = [&] {
    std::string wrong;
    for (const auto& [userId, text] : MemberListApRows()) {
      if (text != std::to_string(HeldAp(server, userId))) wrong += " " + std::to_string(userId) + ":" + text;
    }
    return wrong;
  };
  const std::map<std::int64_t, std::string> opened = MemberListApRows();
  ASSERT_GT(opened.size(), 2u);
  player.WaitFor(
      [&] {
        return std::ranges::any_of(opened, [&](const auto& entry) {
          return entry.first != server.Me().Id() && entry.second != std::to_string(HeldAp(server, entry.first));
        });
      },
      90);
  player.WaitFor([&] { return disagreeing().empty(); }, MemberListPopup::FOLLOW_SECONDS + 4);
  ASSERT_TRUE(World::FindComponent<MemberListPopup>()->Object()->ActiveInHierarchy()) << "the list went";
  EXPECT_EQ(disagreeing(), "") << "rows that kept what they read";
  EXPECT_NE(MemberListApRows(), opened);
  player.Shot(shot);
}

}  // namespace olvane
