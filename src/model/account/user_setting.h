#pragma once

#include "model/core/record.h"

namespace olvane {

// The choices that the server keeps for an account. They change only through requests.
struct UserSetting : Record<UserSetting> {
  // What happens by itself to a newly drawn orb of each rarity.
  NESTED_ENUM(GACHA_AUTO_RARE1, GachaAutoRare1None, GachaAutoRare1Powerup, GachaAutoRare1Sell);
  NESTED_ENUM(GACHA_AUTO_RARE2, GachaAutoRare2None, GachaAutoRare2Powerup, GachaAutoRare2Sell);
  NESTED_ENUM(GACHA_AUTO_RARE3, GachaAutoRare3None, GachaAutoRare3Powerup, GachaAutoRare3Sell);

  bool FeedSelectLevel1 = false;
  bool FeedSelectEvoled = false;
  bool FeedSelectR2 = false;
  bool FeedSelectR3 = false;
  std::string GachaAutoR1;
  std::string GachaAutoR2;
  std::string GachaAutoR3;
  OptionalId BaseUserCardId;
  std::optional<bool> RejectHasSkill;
  int GachaAutoRare1 = 0;
  int GachaAutoRare2 = 0;
  int GachaAutoRare3 = 0;
  bool AutoRaiseDragonDropRate = false;
  std::int64_t UserId = 0;
  bool Adult = false;
  bool LeaderCardSet = false;

  One<struct User> User;
  One<struct UserCard> BaseUserCard;

  ENUM_COLUMN(GachaAutoRare1, GACHA_AUTO_RARE1, GachaAutoRare1None, GachaAutoRare1Powerup, GachaAutoRare1Sell);
  ENUM_COLUMN(GachaAutoRare2, GACHA_AUTO_RARE2, GachaAutoRare2None, GachaAutoRare2Powerup, GachaAutoRare2Sell);
  ENUM_COLUMN(GachaAutoRare3, GACHA_AUTO_RARE3, GachaAutoRare3None, GachaAutoRare3Powerup, GachaAutoRare3Sell);
};

}  // namespace olvane
