/*
 * Declares a player's notice and two static readers that pick notices by kind or by page name.
 */
#pragma once

#include <string_view>

#include "model/core/record.h"
#include "model/social/iletter.h"

namespace olvane {

// A notice to the player.
struct UserLetter : Record<UserLetter, ILetter> {
  // The numbers run on from 1, so Hello is 3; a kind added in the middle would renumber those
  // after it.
  NESTED_ENUM(KIND, Present = 1, Status, Hello, News, Scouted, LevelupReward, RecommendNewMember, ReceiveCollaboEvent);

  std::optional<int> Kind;
  OptionalId UserId;

  One<struct User> User;

  ENUM_COLUMN(Kind, KIND, Present, Status, Hello, News, Scouted, LevelupReward, RecommendNewMember,
              ReceiveCollaboEvent);

  static void ReadHello();
  static void ReadByPageName(std::string_view pageName);
};

}  // namespace olvane
