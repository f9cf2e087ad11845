/*
 * Finds the player's own slimes by kind or group, and works out what one of them drops. The kind
 * of drop comes from the linked slime, its size from the figures on the player's row.
 */
#include "model/home/user_slime.h"

#include "base/sequences.h"
#include "framework/debug.h"
#include "model/core/table.h"

namespace olvane {

TABLE(UserSlime, "user_slimes",
      COLUMNS(Id, UserId, SlimeId, Level, exp, weight, Gachap, Penny, ap, NextExp, NextPenny, NextGachap, NextAp,
              PointCost, PennyCost),
      LINK(User, UserId));

Rec<UserSlime> UserSlime::FindBySlime(const Rec<olvane::Slime>& slime) {
  return slime ? Seq::FirstOrNull(AllBy("SlimeId", slime->Id)) : nullptr;
}

Rec<UserSlime> UserSlime::NormalSlime() {
  // The link is tested first because it may find no slime; such a row is passed over.
  return First([](const UserSlime& own) { return own.Slime() && own.Slime()->IsIn(olvane::Slime::Group::Gachap); });
}

SlimeDrop UserSlime::DropItem() const {
  const HOME_ITEM_TYPE type = Slime()->ChooseItemType();
  switch (type) {
    // Points and pennies go through a randomizer, while AP is given exactly as stored.
    case HOME_ITEM_TYPE::GACHA_P: return {type, MySlimeBehavior::GachapRandomized(Gachap)};
    case HOME_ITEM_TYPE::PENNY: return {type, MySlimeBehavior::PennyRandomized(Penny)};
    case HOME_ITEM_TYPE::AP: return {type, ap};
    default: Debug::LogError("Drop item type is unkown!"); return {type};
  }
}

}  // namespace olvane
