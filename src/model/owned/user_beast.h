#pragma once

#include "model/owned/iuser_unit.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/beast.h"

namespace olvane {

// A dragon that a player owns. Unlike an orb it evolves by an experience of its own, and it can boost an orb.
struct UserBeast : Record<UserBeast, IUserUnit> {
  NESTED_ENUM(DELETED_REASON, Powerup = 1, Sell = 3, Limitbreak = 5);

  static constexpr int LIMITBREAK_PENNY_BEAST_SR = 30000;
  static constexpr int LIMITBREAK_PENNY_BEAST_UR = 150000;
  static constexpr int LIMITBREAK_PENNY_BEAST_LG = 750000;
  static constexpr const char* BOOST_POWER_FORMAT = "{0:0.#}%UP";

  std::int64_t BeastId = 0;
  int EvolStepExp = 0;
  int PrevEvolStepExp = 0;
  int NextEvolStepExp = 0;
  int EvolExp = 0;  // what it gives as a feed
  int BoostLevel = 0;
  int BoostExp = 0;
  int PrevLevelBoostExp = 0;
  int NextLevelBoostExp = 0;

  One<struct Beast> Beast;
  One<struct UserBeastHeart> UserBeastHeart;
  One<struct UserBeastSubbreak> UserBeastSubbreak;

  // In table order.
  static RecList<UserBeast> FindByIds(const std::vector<std::int64_t>& ids);

  bool IsBeast() const override { return true; }
  Rec<IUnit> Unit() const override { return Beast(); }
  bool HasSkill() const override { return Beast() && Beast()->IsMainBeast(); }
  bool IsMaxAllSkillLevel() const override;
  int LimitBreakPenny() const override;
  Rec<IUserUnit> GetReloadedUserUnit() const override { return Find(Id); }

  ENUM_COLUMN(DeletedReason, DELETED_REASON, Powerup, Sell, Limitbreak);
  bool IsMainBeast() const { return UserBeastHeart.Any(); }
  bool IsSubBeast() const { return UserBeastSubbreak.Any(); }
  float EvolStepExpSliderValue() const;
  float BoostExpSliderValue() const;

  // The first form of its line, on which the boosts hang.
  Rec<struct Beast> BoostOriginBeast() const { return Beast() ? Beast()->Origin() : nullptr; }
  RecList<struct Boost> Boosts() const;
  // In percent. `sameMark` says that the boosted orb's mark is among this dragon's.
  float BoostPower(const Rec<Boost>& boost, bool sameMark) const;
  // Rounded down to one decimal.
  float BoostPowerFloor(const Rec<Boost>& boost, bool sameMark) const;
  // 0 for a dragon without boosts.
  float BoostPowerMax() const;

  static RecList<UserBeast> PowerupableUserBeasts();
  static RecList<UserBeast> LimitbreakableUserBeasts();
  static RecList<UserBeast> SellableUserBeasts();
  static RecList<UserBeast> HasHeartBeasts();
  static RecList<UserBeast> HasSubbreakBeasts();
  RecList<UserBeast> PowerupFeeds() const;
  RecList<UserBeast> LimitbreakFeeds() const;
  // Every kind of growth item for dragons; only boost items drop out when none is left.
  RecList<UserItem> BeastupAllItems() const;
  // The items that can still act on this dragon.
  RecList<UserItem> BeastupItems() const;
};

}  // namespace olvane
