/*
 * Shows one unit of a feed grid as a thumbnail, or else the empty frame of its kind, orb or
 * dragon, as told by the flag that `Init` stores before it calls `ResetCard`.
 */
#include "units/growth/powerup_feed_card_ctrl.h"

#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(PowerupFeedCardCtrl, ACTIONS(OnClick));

void PowerupFeedCardCtrl::Init(const Rec<IUserUnit>& unit, std::function<void()> onDecide, bool forBeast) {
  OnDecide = std::move(onDecide);
  isBeast = forBeast;
  ResetCard(unit);
}

void PowerupFeedCardCtrl::ResetCard(const Rec<IUserUnit>& unit) {
  emptyCard->SetActive(!unit && !isBeast);
  emptyBeast->SetActive(!unit && isBeast);
  // The slot can be set again, so the old thumbnail has to go first.
  thumbRoot->DestroyChildren();
  if (const Rec<UserBeast> dragon = unit.As<UserBeast>()) ThumbBeastCtrl::Create(thumbRoot)->Init(dragon);
  if (const Rec<UserCard> orb = unit.As<UserCard>()) {
    ThumbCardCtrl::Create(thumbRoot)->Init(orb, ThumbCardCtrl::DISPLAY_TYPE::Skill);
  }
}

}  // namespace olvane
