/*
 * Fills a member's card and makes room in it for the boost block. ShowUnit has to come before
 * InitBoostUI, because the block is placed by the footer type that ShowUnit stores.
 */
#include "deck/members/deck_item_ctrl.h"

#include "deck/members/deck_list_item_card_boost_info_ctrl.h"
#include "framework/scene_operations.h"
#include "model/decks/user_deck_card.h"
#include "units/display/unit_display_util.h"

namespace olvane {

DEFINE_COMPONENT(DeckItemCtrl, FIELDS(boostInfoRise));
DEFINE_COMPONENT(DeckListItemCardCtrl);

void DeckItemCtrl::ShowUnit(const Rec<IUserUnit>& unit, Action onChange, Action onRemove, FOOTER_TYPE footerType) {
  boostFooterType = footerType;
  UpdateUnit(unit, footerType, {.onClickDecide = std::move(onChange), .onClickCancel = std::move(onRemove)});
}

void DeckItemCtrl::InitBoostUI(const Rec<UserDeckCard>& slot) {
  if (slot->UserDeckCardBeasts().empty()) return;
  const auto boostInfo = Get<DeckListItemCardBoostInfoCtrl>();
  boostInfo->InitBoostInfo(slot);
  // Read only after InitBoostInfo, which adds up the height as it writes the lines.
  lineHeight = boostInfo->LineHeight();
  reposition();
  layoutCtrl->ChangeDeckBoostUI(slot);
}

void DeckItemCtrl::reposition() {
  KsCommon::Grow(boostBgSprite, static_cast<float>(lineHeight));
  // Uses the background's height after it has grown, so these two steps cannot be swapped.
  layoutCtrl->SetFooterBoost(static_cast<int>(boostBgSprite->Height()), boostFooterType, boostInfoRoot);
  KsCommon::MoveDown(boostInfoRoot, -boostInfoRise);
}

}  // namespace olvane
