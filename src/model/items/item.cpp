/*
 * Reads an item's rarity and limits out of its name by searching for fixed marks. What follows the
 * limit mark is either the id of an evolution line or a cost, and the tests here keep the two
 * apart.
 */
#include "model/items/item.h"

#include "base/text.h"
#include "model/core/table.h"
#include "model/units/beast.h"

namespace olvane {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view RARITY_MARK = "_r";
constexpr std::string_view LIMIT_MARK = "_for#";
constexpr std::string_view COST_LIMIT_MARK = "_for#cost";

}  // namespace

TABLE(Item, "items",
      COLUMNS(Id, IconId, Name, Label, Unit, MaxAmount, FlavorText, ImageNumber, VersionNumber, GuildItem, Priority,
              GuildBattleRewardFlavorText),
      LINK(Icon, IconId));

RecList<Item> Item::ItemsHasIcon() {
  return Where([](const Item& item) { return item.Icon.Any(); });
}

int Item::BurstRarity() const {
  // Goes on past an "_r" that merely begins a word: in "burst_ring_r5" the first is followed by
  // "i", the second gives 5. One digit is read, so rarities must stay below 10.
  for (std::size_t at = Name.find(RARITY_MARK); at != Name.npos; at = Name.find(RARITY_MARK, at + 1)) {
    if (const auto rarity = TryParseInt(Name.substr(at + RARITY_MARK.size(), 1))) return *rarity;
  }
  return 0;
}

bool Item::IsBurstLimitedItem() const { return Contains(Name, "burst") && Contains(Name, LIMIT_MARK); }
bool Item::IsCostLimitBurstItem() const { return Contains(Name, COST_LIMIT_MARK); }
// The cost mark begins with the limit mark, so cost items must be ruled out, or their cost would
// be taken for a line.
bool Item::IsBurstForUnitEvolOrigin() const { return Contains(Name, LIMIT_MARK) && !IsCostLimitBurstItem(); }

int Item::BurstForUnitEvolOrigin() const {
  if (!IsBurstForUnitEvolOrigin()) return 0;
  return TryParseInt(Name.substr(Name.find(LIMIT_MARK) + LIMIT_MARK.size())).value_or(0);
}

bool Item::IsBurstItemCostOverUnitCost(int unitCost) const {
  return IsCostLimitBurstItem() && IsBurstItemCostOverBeastCost(unitCost);
}

bool Item::IsBurstItemCostOverBeastCost(int cost) const {
  // Takes the digits after the last non-digit: "burst_card_r5_for#cost13" gives 13, which is
  // enough for costs up to 13. Without digits at the end the parse is empty, and an empty optional
  // is less than a number, so the answer is false.
  return TryParseInt(Name.substr(Name.find_last_not_of(DIGITS) + 1)) >= cost;
}

std::optional<std::string> Item::GetBurstForBeastLabel() const {
  const Rec<Beast> beast = Beast::Find(BurstForUnitEvolOrigin());
  return beast ? std::optional(beast->Label) : std::nullopt;
}

}  // namespace olvane
