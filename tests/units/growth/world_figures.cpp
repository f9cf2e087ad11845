#include "tests/support/world_figures.h"

#include "engine/scene/world.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"
#include "server/rewards.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/price_watch.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/growth/auto_select_setting_popup.h"
#include "units/growth/burst_item_popup.h"
#include "units/growth/inherit_popups.h"
#include "units/growth/inherit_tab_ctrl.h"
#include "units/growth/line_feed_ctrl.h"
#include "units/growth/powerup_tab_ctrl.h"
#include "units/growth/result/limit_break_effect_ctrl.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_skip_popup.h"
#include "units/items/use_item_ctrl.h"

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

// A stat of the unit that a skipped growth raised, as the server's records of it hold it after the growth.
std::optional<std::int64_t> RaisedStat(const Seen& seen, const char* stat) {
  const Ref<PowerupSkipPopup> popup = seen.Row<PowerupSkipPopup>();
  const Rec<IUserUnit> unit = popup ? popup->Unit() : nullptr;
  const server::Row* raised =
      unit ? seen.world[unit.As<UserCard>() ? "user_cards" : "user_beasts"].Find(unit->Id) : nullptr;
  return raised && !(*raised)[stat].IsNull() ? std::optional((*raised)[stat].Int()) : std::nullopt;
}

// A stat of the unit on the result of a growth that plays, as the server's record of it holds it after the growth.
std::optional<std::int64_t> GrownStat(const Seen& seen, const char* stat) {
  const Ref<PowerupEffectPage> page = seen.Row<PowerupEffectPage>();
  const Rec<IUserUnit> unit = page ? page->GrownUnit() : nullptr;
  const server::Row* grown =
      unit ? seen.world[unit.As<UserCard>() ? "user_cards" : "user_beasts"].Find(unit->Id) : nullptr;
  return grown && !(*grown)[stat].IsNull() ? std::optional((*grown)[stat].Int()) : std::nullopt;
}

// A limit break of several steps shows the stats after each step in turn: only the last step's are the record's.
bool IsShortOfTheLastStep() {
  for (const Ref<LimitBreakEffectCtrl>& bar : World::FindComponents<LimitBreakEffectCtrl>()) {
    if (bar->ActiveInHierarchy() && !bar->isEnd()) return true;
  }
  return false;
}

// The rings that inheriting takes one of, and those that inheriting again does.
constexpr server::Id INHERIT_RING = 351, REINHERIT_RING = 352;

// The rings of the row of a skill to pass on, which it shows before and after the one that the skill takes, or says
// that there are none.
std::optional<std::int64_t> RingsOfTheRow(const Seen& seen) {
  using enum ListItemSkillCtrl::BUTTON_TYPE;
  const Ref<ListItemSkillCtrl> row = seen.Row<ListItemSkillCtrl>();
  if (!row || (row->ButtonType() != SelectInheritSkill && row->ButtonType() != SelectReInheritSkill)) {
    return std::nullopt;
  }
  const std::int64_t held = seen.Holding(row->ButtonType() == SelectReInheritSkill ? REINHERIT_RING : INHERIT_RING);
  return held > 0 ? std::optional(held) : std::nullopt;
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
      // The stats of the raised unit on the result of a growth whose effect is skipped.
      {"assaultAtkLabel", "PowerupSkipPopup", [](const Seen& seen) { return RaisedStat(seen, "assault_atk"); }},
      {"assaultDfnLabel", "PowerupSkipPopup", [](const Seen& seen) { return RaisedStat(seen, "assault_dfn"); }},
      {"magicAtkLabel", "PowerupSkipPopup", [](const Seen& seen) { return RaisedStat(seen, "magic_atk"); }},
      {"magicDfnLabel", "PowerupSkipPopup", [](const Seen& seen) { return RaisedStat(seen, "magic_dfn"); }},
      // The same stats after the growth on the result that plays it.
      {.label = "Tx_After",
       .within = "RootAT",
       .reads = [](const Seen& seen) { return GrownStat(seen, "assault_atk"); },
       .isHeld = IsShortOfTheLastStep},
      {.label = "Tx_After",
       .within = "RootDF",
       .reads = [](const Seen& seen) { return GrownStat(seen, "assault_dfn"); },
       .isHeld = IsShortOfTheLastStep},
      {.label = "Tx_After",
       .within = "RootMA",
       .reads = [](const Seen& seen) { return GrownStat(seen, "magic_atk"); },
       .isHeld = IsShortOfTheLastStep},
      {.label = "Tx_After",
       .within = "RootMD",
       .reads = [](const Seen& seen) { return GrownStat(seen, "magic_dfn"); },
       .isHeld = IsShortOfTheLastStep},
      // The rings held, on the tabs of inheriting and of inheriting again, and on the rows of the skills to pass on.
      {"itemCountLabel", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         if (seen.Row<ReInheritTabCtrl>()) return seen.Holding(REINHERIT_RING);
         if (seen.Row<InheritTabCtrl>()) return seen.Holding(INHERIT_RING);
         return std::nullopt;
       }},
      {"inheritItemAmountLabel", "", &RingsOfTheRow},
      // Each awakening item held, on its row of the awakening items' window.
      {"amountLabel", "BurstItemPopup",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const Ref<PopupBurstItemCtrl> row = seen.Row<PopupBurstItemCtrl>();
         return row ? std::optional(seen.Holding(row->ItemId())) : std::nullopt;
       }},
  };
}

// A feed of the evolution's tab, which the evolution takes; a skill of the orb that a skill passed on takes the place
// of; an item of the player's, which its row uses.
// A power-up by feeds, of an orb or of a dragon, at the gil that the tab says it needs.
PRICED_CONTROLS {
  return {{"強化する", "PowerupPage", "usePennyLabel", 0, "cards/powerup", &HeldItem<server::item::kPenny>},
          {"強化する", "PowerupPage", "usePennyLabel", 0, "beasts/powerup", &HeldItem<server::item::kPenny>}};
}

RECORD_ROWS {
  return {// The amount of an item to use, as its picker offers it.
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const std::optional<PickerChoice> choice = PickerChoiceAt(touched);
             const std::vector<std::int64_t> figures = choice ? FiguresOf(choice->text) : std::vector<std::int64_t>{};
             if (!choice || choice->title != "個数選択" || figures.size() != 1) return std::nullopt;
             return figures.front();
           },
           "amount"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<UseItemCtrl> row = touched.GetInParent<UseItemCtrl>();
             return row && row->userItem ? std::optional(row->userItem->ItemId) : std::nullopt;
           },
           "item_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             const Ref<LineFeedCtrl> row = touched.GetInParent<LineFeedCtrl>();
             const Rec<IUserUnit> feed = row && row->layoutCtrl ? row->layoutCtrl->UserUnit() : nullptr;
             return feed ? std::optional(feed->Id) : std::nullopt;
           },
           "feed_user_card_id"},
          {[](const SceneObject& touched) -> std::optional<std::int64_t> {
             if (!touched.GetInParent<InheritOverrideSkillSelectPopup>() &&
                 !touched.GetInParent<ReInheritOverrideSkillSelectPopup>()) {
               return std::nullopt;
             }
             const Ref<ListItemSkillCtrl> row = touched.GetInParent<ListItemSkillCtrl>();
             return row && row->UserCardSkills().size() == 1 ? std::optional(row->UserCardSkills().front()->Id)
                                                             : std::nullopt;
           },
           "override_user_card_skill_id"}};
}

// The bounds of cost that the automatic choice of feeds asks the server for: "-", which the picker's 「指定なし」
// writes, asks for none.
std::optional<std::string> CostBound(const SceneObject& label, std::string_view text) {
  if (!label.GetInParent<AutoSelectSettingPopup>()) return std::nullopt;
  if (text == "-" || text == "指定なし") return "";
  const std::vector<std::int64_t> figures = FiguresOf(text);
  return figures.size() == 1 ? std::optional(std::to_string(figures.front())) : std::nullopt;
}

CHOSEN_VALUES { return {{"costMinLabel", "min_cost", &CostBound}, {"costMaxLabel", "max_cost", &CostBound}}; }

}  // namespace
}  // namespace olvane
