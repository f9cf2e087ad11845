#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// Anything that is counted: currencies, growth items, tickets and event items. Its name tells what it is for.
struct Item : Record<Item> {
  // The ids of the items with a fixed role. Card and Beast stand for a unit where a reward needs an item.
  NESTED_ENUM(Types, Card = 1, Beast = 2, Gachap = 11, Potion = 21, SmallPotion = 22, Jewel = 31, Penny = 41,
              Medal = 51, Coin = 61, GuildPenny = 71, HomePoint = 81, MpElixir = 91, Inherit = 351, ReInherit = 352,
              ResetItem = 401, PointItem = 402, TicketPremium = 1001, TicketSuperPremium = 1002,
              TicketSuperPremium13Cost = 1006, CapturePoint = 20000, ScaleVuvevu = 30000, ProofCard = 30102,
              RaidItemFerver = 31002);

  OptionalId IconId;
  std::string Name;
  std::string Label;
  std::string Unit;  // the counting word after an amount
  int MaxAmount = 0;
  std::string FlavorText;
  int ImageNumber = 0;
  int VersionNumber = 0;
  bool GuildItem = false;
  int Priority = 0;  // the order in the lists of growth items
  std::string GuildBattleRewardFlavorText;

  One<struct Icon> Icon;

  static Rec<Item> FindItem(Types type) { return Find(static_cast<int>(type)); }
  static Rec<Item> Jewel() { return FindItem(Types::Jewel); }
  static RecList<Item> ItemsHasIcon();

  // A test is also true for every longer name: a "beastup" item is IsBeast as well.
  bool IsPowerup() const { return Name.starts_with("powerup"); }
  bool IsBeastup() const { return Name.starts_with("beastup"); }
  bool IsSkillup() const { return Name.starts_with("skillup"); }
  bool IsSkillupFront() const { return Name.starts_with("skillup_front"); }
  bool IsSkillupBack() const { return Name.starts_with("skillup_back"); }
  bool IsSkillupReactive() const { return Name.starts_with("skillup_reactive"); }
  bool IsSkillupBeast() const { return Name.starts_with("skillup_beast"); }
  bool IsSkillupAll() const { return Name.starts_with("skillup_all"); }
  bool IsLimitSkillUpItem() const { return Name.starts_with("max_skillup"); }
  bool IsLimitSkillUpFrontItem() const { return Name.starts_with("max_skillup_front"); }
  bool IsLimitSkillUpBackItem() const { return Name.starts_with("max_skillup_back"); }
  bool IsLimitSkillUpReactiveItem() const { return Name.starts_with("max_skillup_reactive"); }
  bool IsLimitAllSkillUpItem() const { return Name.starts_with("max_skillup_all"); }
  bool IsEvolup() const { return Name.starts_with("evolup"); }
  bool IsBoostup() const { return Name.starts_with("boostup"); }
  bool IsBurstCard() const { return Name.starts_with("burst_card"); }
  bool IsBurstBeast() const { return Name.starts_with("burst_beast"); }
  bool IsInherit() const { return Name.starts_with("inherit"); }
  bool IsReInherit() const { return Name.starts_with("re_inherit"); }
  bool IsReset() const { return Name.starts_with("reset_potential"); }
  bool IsTicket() const { return Name.starts_with("ticket_premium"); }
  bool IsGachap() const { return Name.starts_with("gachap"); }
  bool IsPenny() const { return Name.starts_with("penny"); }
  bool IsBravep() const { return Name.starts_with("brave_point"); }
  bool IsCard() const { return Name.starts_with("card"); }
  bool IsBeast() const { return Name.starts_with("beast"); }

  // An awakening item's name holds a rarity and perhaps a limit to one evolution line or up to a cost:
  // "burst_card_r4", "burst_card_r4_for#1234", "burst_card_r5_for#cost13".
  int BurstRarity() const;
  bool IsBurstLimitedItem() const;
  bool IsCostLimitBurstItem() const;
  bool IsBurstForUnitEvolOrigin() const;
  // The id of the first unit of the line; 0 when the item has no such limit or it cannot be read.
  int BurstForUnitEvolOrigin() const;
  bool IsBurstItemCostOverUnitCost(int unitCost) const;
  // Reads the number that ends the name as a cost, whatever kind of limit it is.
  bool IsBurstItemCostOverBeastCost(int cost) const;
  std::optional<std::string> GetBurstForBeastLabel() const;
};

}  // namespace olvane
