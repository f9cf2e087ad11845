/*
 * Puts a card's or a beast's thumbnail under a parent object and returns it, or null when the
 * reward yields neither.
 */
#include "home/presents/reward_thumbnail.h"

#include "model/units/beast.h"
#include "model/units/card.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

Ref<SceneObject> AddRewardThumbnail(const IReward& reward, const Ref<SceneObject>& parent) {
  if (const Rec<Card> card = reward.Card()) {
    const Ref<ThumbCardCtrl> thumbnail = ThumbCardCtrl::Create(parent);
    thumbnail->Init(card);
    return thumbnail->Object();
  }
  // A reward that calls itself a card but has no card record gets nothing, not a beast.
  if (const Rec<Beast> beast = reward.Beast(); beast && !reward.IsCard()) {
    const Ref<ThumbBeastCtrl> thumbnail = ThumbBeastCtrl::Create(parent);
    thumbnail->Init(beast);
    return thumbnail->Object();
  }
  return nullptr;
}

}  // namespace olvane
