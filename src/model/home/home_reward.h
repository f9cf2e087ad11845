/*
 * Describes what a treasure box on the field gives: a list of rewards, each naming its card, beast
 * or item by id, with the experience, a level-up mark and the box's type beside it.
 */
#pragma once

#include <optional>
#include <vector>

#include "model/core/imodel.h"

namespace olvane {

struct Beast;
struct BossReward;
struct Card;
struct Item;
struct ItemAmount;
struct Present;

// One orb, dragon or item that a treasure box on the field gives.
struct HomeRewardModel {
  // The id that is set tells the kind of the reward; one without ids answers false to all three
  // `Is` checks.
  OptionalId CardId;
  OptionalId BeastId;
  OptionalId ItemId;
  int Amount = 0;
  // Copied from a present; both `From` methods leave it empty.
  std::optional<int> Level;

  static HomeRewardModel From(const ItemAmount& itemAmount);
  static HomeRewardModel From(const olvane::Beast& beast);
  static std::vector<HomeRewardModel> CreateFromPresents(const RecList<Present>& presents);

  bool IsItem() const { return ItemId.has_value(); }
  bool IsCard() const { return CardId.has_value(); }
  bool IsBeast() const { return BeastId.has_value(); }
  // The return types are qualified because, inside the struct, the methods' names hide the types.
  Rec<olvane::Item> Item() const;
  Rec<olvane::Card> Card() const;
  Rec<olvane::Beast> Beast() const;
};

enum class HomeTreasureType { Box, EggR, EggSR };

// What one treasure box on the field gives.
struct HomeReward {
  HomeReward() = default;
  // Fills the rewards only: exp stays empty, isLevelup false and type Box until the caller changes
  // them.
  explicit HomeReward(const RecList<Present>& presents) : rewardModels(HomeRewardModel::CreateFromPresents(presents)) {}

  std::optional<int> exp;
  bool isLevelup = false;
  std::vector<HomeRewardModel> rewardModels;
  HomeTreasureType type = HomeTreasureType::Box;
};

}  // namespace olvane
