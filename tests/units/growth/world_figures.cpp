#include "tests/support/world_figures.h"

#include "model/owned/user_card.h"
#include "server/rewards.h"
#include "shell/popups/popup_manager.h"
#include "units/growth/line_feed_ctrl.h"
#include "units/growth/powerup_tab_ctrl.h"
#include "units/growth/result/powerup_skip_popup.h"

namespace olvane {
namespace {

// What the server takes for the power-up that the tab has chosen: the base's price for each feed.
std::optional<std::int64_t> PowerupPrice(const Seen& seen) {
  const Ref<PowerupTabCtrl> tab = seen.Row<PowerupTabCtrl>();
  if (!tab) return std::nullopt;
  const Rec<IUserUnit>& chosen = tab->ChosenBase();
  const server::Row* base =
      chosen ? seen.world[chosen.As<UserCard>() ? "user_cards" : "user_beasts"].Find(chosen->Id) : nullptr;
  if (!base) return std::nullopt;
  return (*base)["powerup_penny"].Int() * std::ssize(tab->ChosenFeeds());
}

// The result of a growth whose effect is skipped shows over the tab that chose it, which is built again from the
// records once the result closes.
bool IsResultUp() {
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  return front && front->Get<PowerupSkipPopup>();
}

WORLD_FIGURES {
  const auto gil = [](const Seen& seen) { return std::optional(seen.Holding(server::item::kPenny)); };
  // A unit's panel shows the gil of an evolution or a limit break only in a row of those tabs, which fills it.
  const auto gilOfARow = [](const Seen& seen) {
    return seen.Row<LineFeedCtrl>() ? std::optional(seen.Holding(server::item::kPenny)) : std::nullopt;
  };
  return {
      // The gil held, beside each price of growth: the power-ups' tabs and feed pickers, an item's use, evolution and
      // limit break.
      {.label = "myPennyLabel", .within = "", .reads = gil, .isHeld = IsResultUp},
      {.label = "evolMyPennyLabel", .within = "", .reads = gilOfARow, .isHeld = IsResultUp},
      {.label = "limitBreakMyPennyLabel", .within = "", .reads = gilOfARow, .isHeld = IsResultUp},
      {.label = "usePennyLabel", .within = "", .reads = PowerupPrice, .isHeld = IsResultUp},
  };
}

}  // namespace
}  // namespace olvane
