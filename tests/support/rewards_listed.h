#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guildbattle/prepare/battle_result_items.h"
#include "home/rewards/treasure_get_item_ctrl.h"

namespace olvane {

// What a screen lists of a battle's rewards: each item's name and the amount beside it, summed where one item comes
// twice.
using RewardsListed = std::map<std::string, std::int64_t>;

// The figure at the start of a text, its commas left out ("5,000ギル獲得しました。", "x20"): -1 when it holds none.
inline std::int64_t LeadingFigure(std::string text) {
  if (text.starts_with("x")) text.erase(0, 1);
  std::string digits;
  for (const char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') break;
    digits += c;
  }
  return digits.empty() ? -1 : std::stoll(digits);
}

inline std::string TextOf(const SceneObject& within, const char* id) {
  const Ref<SceneObject> label = within.FindDeep(id);
  return label ? label->Get<Label>()->PlainText() : std::string();
}

// The rows of the result detail's 獲得報酬.
inline RewardsListed RewardsOfTheResultDetail() {
  RewardsListed listed;
  for (const Ref<BattleResultPresentItemCtrl>& row : World::FindComponents<BattleResultPresentItemCtrl>()) {
    if (!row->Object()->ActiveInHierarchy()) continue;
    listed[TextOf(*row->Object(), "presentNameLabel")] += LeadingFigure(TextOf(*row->Object(), "presentAmountLabel"));
  }
  return listed;
}

// The home's treasure view of the same battle: the totals of gil and gacha points where their plates show, by the
// names the plates give them, and each item's slot.
inline RewardsListed RewardsOfTheTreasureView() {
  RewardsListed listed;
  const Ref<TreasureGetItemCtrl> view = World::FindComponent<TreasureGetItemCtrl>();
  if (!view) return listed;
  for (const auto& [name, id] : {std::pair{"ギル", "pennyNumLabel"}, std::pair{"ガチャP", "gachaPointNumLabel"}}) {
    const Ref<SceneObject> total = view->Object()->FindDeep(id);
    if (total && total->ActiveInHierarchy()) listed[name] += LeadingFigure(total->Get<Label>()->PlainText());
  }
  for (const Ref<Label>& label : view->Object()->GetAllInChildren<Label>()) {
    const SceneObject& slot = *label->Object()->Parent();
    if (label->Object()->Id() != "itemNameLabel" || !slot.ActiveInHierarchy()) continue;
    listed[label->PlainText()] += LeadingFigure(TextOf(slot, "itemNumLabel"));
  }
  return listed;
}

}  // namespace olvane
