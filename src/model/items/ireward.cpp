/*
 * Words a reward, taking its label and counting word from what it links to.
 */
#include "model/items/ireward.h"

#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

std::string IReward::Label() const {
  if (const auto item = Item()) return item->Label;
  if (const auto card = Card()) return card->Label;
  if (const auto beast = Beast()) return beast->Label;
  return "";
}

std::string IReward::Unit() const {
  if (const auto item = Item()) return item->Unit;
  // The ids decide here, not the links: an orb missing from the tables has a counting word but no
  // label.
  return IsCard() || IsBeast() ? UNIT_COUNTING_WORD : "";
}

}  // namespace olvane
