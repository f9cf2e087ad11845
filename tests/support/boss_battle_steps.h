#pragma once

#include <cstdint>

#include "events/dragon/battle/home_boss_page.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/player.h"

namespace olvane {

// Into a boss battle on that map with the player's strongest orbs, as the chase's preparation sends them.
inline void EnterBossBattle(Player& p, std::int64_t mapId = 1) {
  const RecList<UserCard> orbs = User::Me()->DragonBattleMembers();
  PageManager::GoScene<HomeBossPage>(
      {.dragonBattleMapID = mapId, .bossParam = HomeBossPage::Param(orbs), .orbCount = static_cast<int>(orbs.size())},
      {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
  p.Wait(1);
}

}  // namespace olvane
