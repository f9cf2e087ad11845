#include "tests/support/world_figures.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/world.h"
#include "model/guild/rookie.h"
#include "model/owned/iuser_unit.h"
#include "units/books/unit_book_page.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/items/use_item_ctrl.h"

namespace olvane {
namespace {

// A member's power as the guild ranks it, the rookie's bonus added.
std::int64_t RankedPower(const server::Row& member) {
  return Rookie::GetRookieAtkDfnSum(member["is_rookie"].Bool(), static_cast<int>(member["atk_dfn_sum"].Int()));
}

// How far each of the player's guild mates stands above the player by power; none without a guild.
std::optional<std::vector<std::int64_t>> LeadsOverMe(const Seen& seen) {
  const server::Row* me = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
  if (!me) return std::nullopt;
  std::vector<std::int64_t> leads;
  for (const server::Row& other : seen.world["guild_users"].Where({{"guild_id", (*me)["guild_id"]}})) {
    if (RankedPower(other) > RankedPower(*me)) leads.push_back(RankedPower(other) - RankedPower(*me));
  }
  return leads;
}

// The unit of the card whose lock the touch lifts, an orb or a dragon.
std::optional<std::int64_t> UnlockedBy(const SceneObject& touched, bool isBeast) {
  const Ref<CardItemLayoutCtrl> card = touched.GetInParent<CardItemLayoutCtrl>();
  if (!card || !card->UserUnit() || card->UserUnit()->IsBeast() != isBeast) return std::nullopt;
  for (const SceneObject* at = &touched; at && at != card->Object(); at = at->ParentPointer()) {
    if (at->Name() == "unlockButton") return card->UserUnit()->Id;
  }
  return std::nullopt;
}

// The detail that a tap on a unit of a grid, or on an orb's card, opens shows that unit.
std::optional<std::int64_t> UnitOfTheDetail() {
  const Ref<UnitDetailPopup> detail = World::FindComponent<UnitDetailPopup>();
  return detail && detail->ShownUnit() ? std::optional(detail->ShownUnit()->Id) : std::nullopt;
}

// The dragon book's count: the published dragons whose page the player's book holds, each once. The orb book counts
// only the furthest form of each line, which the book works out of its own tables: it is left undeclared.
std::optional<std::int64_t> DragonsInTheBook(const Seen& seen) {
  const Ref<UnitBookPage> book = seen.label.GetInParent<UnitBookPage>();
  if (!book || !book->IsBeastBook()) return std::nullopt;
  std::set<std::int64_t> held;
  for (const server::Row& page : seen.world["user_beast_dictionaries"].Where({{"user_id", seen.me}})) {
    const server::Row* beast = seen.world["beasts"].Find(page["beast_id"]);
    if (beast && ((*beast)["publish_at"].IsNull() || (*beast)["publish_at"] <= seen.world.Now())) {
      held.insert(page["beast_id"].Int());
    }
  }
  return std::ssize(held);
}

// The orbs that the orb book counts as the player's, of its pages (`user_card_dictionaries`): each last form of a line
// held, and of a line's other forms held the furthest, as the book shows one page for a line not yet at its end.
std::optional<std::int64_t> OrbsInTheBook(const Seen& seen) {
  const Ref<UnitBookPage> book = seen.label.GetInParent<UnitBookPage>();
  if (!book || book->IsBeastBook()) return std::nullopt;
  // Orbs from this id on stand outside the collection.
  constexpr std::int64_t kExtraOrbsFrom = 900000;
  std::vector<const server::Row*> held;
  for (const server::Row& page : seen.world["user_card_dictionaries"].Where({{"user_id", seen.me}})) {
    const server::Row* orb = seen.world["cards"].Find(page["card_id"]);
    if (!orb || orb->Id() >= kExtraOrbsFrom) continue;
    if (!(*orb)["publish_at"].IsNull() && (*orb)["publish_at"] > seen.world.Now()) continue;
    if (std::ranges::find(held, orb) == held.end()) held.push_back(orb);
  }
  const auto isLast = [](const server::Row* orb) { return (*orb)["evol_step"] == (*orb)["max_evol_step"]; };
  std::map<std::int64_t, std::int64_t> furthest;
  for (const server::Row* orb : held) {
    if (isLast(orb)) continue;
    std::int64_t& step = furthest[(*orb)["evol_origin"].Int()];
    step = std::max(step, (*orb)["evol_step"].Int());
  }
  return std::ranges::count_if(held, [&](const server::Row* orb) {
    return isLast(orb) || (*orb)["evol_step"].Int() == furthest.at((*orb)["evol_origin"].Int());
  });
}

}  // namespace

WORLD_FIGURES {
  return {
      // What the player holds of an item: the one that a grid's choice uses, and the one of a row of items to use.
      {"itemAmountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<BaseGridPage> page = seen.Row<BaseGridPage>();
         return page && page->ConsumedItem() ? std::optional(seen.Holding(page->ConsumedItem()->ItemId)) : std::nullopt;
       }},
      {"AmountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<UseItemCtrl> row = seen.Row<UseItemCtrl>();
         return row && row->userItem ? std::optional(seen.Holding(row->userItem->ItemId)) : std::nullopt;
       }},
      // The growth page's panel: the player's power, place in the guild, and the power that the next place needs.
      {"sumLabel", "PowerupTopPage", [](const Seen& seen) { return std::optional(seen.Me()["atk_dfn_sum"].Int()); }},
      // A rookie's panel: the power before the bonus, and the power with it, which the guild's lists show as its power.
      {"rookieSumLabel", "PowerupTopPage",
       [](const Seen& seen) { return std::optional(seen.Me()["atk_dfn_sum"].Int()); }},
      {"rookieBonusLabel", "PowerupTopPage", [](const Seen& seen) { return std::optional(RankedPower(seen.Me())); }},
      {"rankLabel", "PowerupTopPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const auto leads = LeadsOverMe(seen);
         return leads ? std::optional<std::int64_t>(1 + std::ssize(*leads)) : std::nullopt;
       }},
      {"rankUpLabel", "PowerupTopPage",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const auto leads = LeadsOverMe(seen);
         if (!leads || leads->empty()) return std::nullopt;
         return *std::ranges::min_element(*leads);
       }},
      {"currentCountLabel", "DictionaryCardPage", &DragonsInTheBook},
      {"currentCountLabel", "DictionaryCardPage", &OrbsInTheBook},
  };
}

namespace {

// The card of a locked unit, whose lock its button lifts; a unit of a grid, and an orb's card, whose detail a tap
// opens.
RECORD_ROWS {
  return {{[](const SceneObject& touched) { return UnlockedBy(touched, false); }, "user_card_id"},
          {[](const SceneObject& touched) { return UnlockedBy(touched, true); }, "user_beast_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<GridUnitItemCtrl> cell = touched.GetInParent<GridUnitItemCtrl>();
             return cell && cell->UserUnit() ? std::optional(cell->UserUnit()->Id) : std::nullopt;
           },
           "", &UnitOfTheDetail},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<CardItemLayoutCtrl> card = touched.GetInParent<CardItemLayoutCtrl>();
             return card && card->UserUnit() ? std::optional(card->UserUnit()->Id) : std::nullopt;
           },
           "", &UnitOfTheDetail}};
}

}  // namespace
}  // namespace olvane
