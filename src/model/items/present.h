#pragma once

#include <optional>
#include <string>

#include "model/items/ireward.h"

namespace olvane {

// An entry of the present box. An orb counts before a dragon, and a dragon before an item.
struct Present : Record<Present, IReward> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  enum class KIND { Unit, Item };

  std::string Reason;
  DateTime CreatedAt;
  int Amount = 0;
  std::optional<int> Level;
  std::optional<DateTime> DeletedAt;  // when it was received
  std::int64_t PresentReasonId = 0;
  std::int64_t UserId = 0;

  One<struct User> User;

  KIND Kind() const { return IsCard() || IsBeast() ? KIND::Unit : KIND::Item; }
  // It names something that the client's tables lack.
  bool IsInvalid() const;
  // The item given, or the one that stands for orbs or for dragons.
  Rec<struct Item> GetItem() const;
  std::string ItemName() const;
  std::string DispAmountWithUnit() const;
};

// A present that has just been received.
struct AcceptedPresent : Record<AcceptedPresent, Present> {
  std::string PageLinkName;  // the link key of the page where it can be used
};

}  // namespace olvane
