#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "base/sequences.h"
#include "engine/scene/clock.h"
#include "model/items/item.h"
#include "model/owned/iuser_unit.h"
#include "model/owned/user_beast.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/growth/powerup_page.h"
#include "units/growth/result/screens.h"

namespace olvane {

// The power-up of orbs, or of dragons for `UserBeast`, as the player last left it: the base and the feeds that its
// page keeps for the tab, which is given to open.
template <class Unit>
POWERUP_CARD_TAB_STATE KeepBaseAndFeeds(std::int64_t baseId, const std::vector<std::int64_t>& feedIds) {
  constexpr bool isBeast = std::same_as<Unit, UserBeast>;
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerup : SELECT_TYPE::Powerup, {Unit::Find(baseId)});
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerupFeed : SELECT_TYPE::PowerupFeed,
                    ListOf<IUserUnit>(Unit::FindByIds(feedIds)));
  return isBeast ? POWERUP_CARD_TAB_STATE::BeastPowerup : POWERUP_CARD_TAB_STATE::Powerup;
}

// Steps that lead away from the growth page and back to it.
class GrowthJourneyTest : public JourneyTest {
 protected:
  using Ids = std::vector<std::int64_t>;

  static int Gold() { return User::Me()->Amount(Item::Types::Penny); }

  void PickInGrid(const std::string& page, const Ids& ids) {
    WaitForPage(page);
    const auto grid = PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl();
    for (const std::int64_t id : ids) {
      const auto cell = [&] {
        return Seq::FirstOrNull(grid->UnitItemCtrlList(), [&](const auto& each) { return each->UserUnit()->Id == id; });
      };
      while (!cell() || !player.CanTap(cell()->Object())) player.Tap("rightArrow").Wait(1);
      player.Tap(cell()->Object());
    }
    player.Tap(player.CanSee("longDecideBtn") ? "longDecideBtn" : "決定");
    WaitForPage<PowerupPage>();
  }

  void TapThroughResult() {
    WaitForPage<PowerupEffectPage>();
    for (int taps = 0; taps < 80 && !PageManager::IsCurrentPage<PowerupPage>(); ++taps) {
      player.TapAt({360, 1100}).Wait(0.4f);
    }
    WaitForPage<PowerupPage>();
    EXPECT_EQ(Clock::TimeScale(), 1);
  }

  // Taps through the result, which must show that text on the way.
  void TapThroughResultSeeing(const std::string& text, const std::string& shot) {
    WaitForPage<PowerupEffectPage>();
    for (int step = 1; step < 400 && !player.CanSee(text); ++step) {
      if (step % 20 == 0) player.TapAt({360, 1100});
      player.Wait(0.1f);
    }
    player.Sees(text).Shot(shot, 0.2f);
    TapThroughResult();
  }
};

}  // namespace olvane
