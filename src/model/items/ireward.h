#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// The base of a record that gives an item, an orb or a dragon. Its list names the three ids and the three links.
struct IReward : IModel {
  // The counting word of orbs and dragons.
  static constexpr auto UNIT_COUNTING_WORD = "体";

  OptionalId ItemId;
  OptionalId CardId;
  OptionalId BeastId;

  One<struct Item> Item;
  One<struct Card> Card;
  One<struct Beast> Beast;

  bool IsItem() const { return ItemId.has_value(); }
  bool IsCard() const { return CardId.has_value(); }
  bool IsBeast() const { return BeastId.has_value(); }

  // Of the item, else the orb, else the dragon; empty when there is none.
  std::string Label() const;
  std::string Unit() const;
};

}  // namespace olvane
