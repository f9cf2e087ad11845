#pragma once

#include "model/core/record.h"

namespace olvane {

// How many of one item the player holds. A row stays when its amount falls to 0.
struct UserItem : Record<UserItem> {
  int Amount = 0;
  std::int64_t UserId = 0;
  std::int64_t ItemId = 0;

  One<struct Item> Item;
  One<struct User> User;

  // These two skip a row that has run out.
  static Rec<UserItem> FindInheritItem();
  static Rec<UserItem> FindReInheritItem();
  static Rec<UserItem> FindResetItem();
  static Rec<UserItem> Jewel();
  static RecList<UserItem> GachaTicket();
  static RecList<UserItem> BurstItem();
  // Whether the player holds an item that can awaken an orb of that evolution line, rarity and cost.
  static bool IsAvailableBurstItem(std::int64_t evolOriginId, int rarity, int unitCost);
};

}  // namespace olvane
