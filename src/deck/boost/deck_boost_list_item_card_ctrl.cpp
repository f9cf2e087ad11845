/*
 * Fills one list card with an orb, its mark and its boost dragons. Init stores the callbacks and
 * draws the orb; InitBoostUI then adds the mark and the dragon thumbnails.
 */
#include "deck/boost/deck_boost_list_item_card_ctrl.h"

#include "base/format.h"
#include "deck/deck_util.h"
#include "framework/scene_operations.h"
#include "model/units/card.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/unit_display_util.h"

namespace olvane {

DEFINE_COMPONENT(DeckBoostListItemCardCtrl, ACTIONS(OnClickRemove, OnClickChangeBoost));

void DeckBoostListItemCardCtrl::Init(const Rec<UserDeckCard>& slot, Action onChangeCard, Action onChangeBoost,
                                     Action onRemove, FOOTER_TYPE footerType) {
  // Copied here and moved two lines below, because both this card's own remove action and ShowUnit
  // need it.
  onClickRemove = onRemove;
  onClickChangeBoost = std::move(onChangeBoost);
  ShowUnit(slot->UserCard(), std::move(onChangeCard), std::move(onRemove), footerType);
}

void DeckBoostListItemCardCtrl::InitBoostUI(const Rec<UserDeckCard>& slot) {
  markSprite->SetSprite(Concat(MARK_SPRITE_NAME_TMP, slot->UserCard()->Card()->Mark));
  boostIconInfo(slot);
  Base::InitBoostUI(slot);
  KsCommon::Grow(bgsprite, static_cast<float>(lineHeight));
}

void DeckBoostListItemCardCtrl::boostIconInfo(const Rec<UserDeckCard>& slot) {
  const RecList<UserBeast> dragons = slot->UserDeckCardBeastUserBeasts();
  // The index ties a dragon to its place, so an empty place is skipped without shifting those
  // after it.
  for (std::size_t i = 0; i < dragons.size(); ++i) {
    if (!dragons[i]) continue;
    ThumbBeastCtrl::Create(boostRoots.at(i))
        ->Init(dragons[i], ThumbBeastCtrl::DISPLAY_TYPE::Boost, ThumbCtrl::DECK_ICON::None);
    boostLuster.at(i)->SetActive(DeckUtil::SuitsMark(dragons[i], slot->UserCard()));
  }
}

}  // namespace olvane
