/*
 * Fills a grid cell in two steps. Describe keeps the unit, sets the deck badge and creates a
 * thumbnail of the matching kind; LoadUnitTexture later has that thumbnail show the unit. Describe
 * has to come first, as both loading and marking work on the thumbnail it creates.
 */
#include "units/grid/grid_unit_item_ctrl.h"

#include "engine/widgets/sprite.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(GridUnitItemCtrl, ACTIONS(OnClickItem));

GridUnitItemCtrl::GridUnitItemCtrl() : deckSprite(this, "deckBadge", Need::Optional) {}

// Defined here, where the thumbnail and sprite types are complete; the header only names them.
GridUnitItemCtrl::~GridUnitItemCtrl() = default;

void GridUnitItemCtrl::Describe(const PFF_DictionaryUnit& description) {
  // By `DECK_ICON`.
  constexpr std::array DECK_SPRITES{"label_deck_main", "label_deck_sub", "label_deck_in"};
  userUnit = description.userUnit;
  deckSprite->SetActive(description.deckIcon != DECK_ICON::None);
  // The icon's value is the index, so Deck picks label_deck_in. None has no entry and is kept out
  // by the check.
  if (deckSprite->ActiveSelf()) deckSprite->SetSprite(DECK_SPRITES.at(static_cast<std::size_t>(description.deckIcon)));
  if (userUnit->IsBeast()) {
    thumb = ThumbBeastCtrl::Create(thumbRoot);
  } else {
    thumb = ThumbCardCtrl::Create(thumbRoot);
  }
}

void GridUnitItemCtrl::LoadUnitTexture() {
  // Sets the flag and reads its old value in one step, so a second call does nothing.
  if (std::exchange(isTextureAlloc, true)) return;
  // An unset sortType equals neither kind, which gives the ordinary thumbnail.
  const bool showsBoost = sortType == SORT_TYPE::BoostCardBase || sortType == SORT_TYPE::BoostBeastBase;
  if (userUnit->IsBeast()) {
    using enum ThumbBeastCtrl::DISPLAY_TYPE;
    thumb->Get<ThumbBeastCtrl>()->Init(userUnit.As<UserBeast>(), showsBoost ? Boost : None, ThumbCtrl::DECK_ICON::None);
  } else {
    using enum ThumbCardCtrl::DISPLAY_TYPE;
    thumb->Get<ThumbCardCtrl>()->Init(userUnit.As<UserCard>(), showsBoost ? Boost : Skill, ThumbCtrl::DECK_ICON::None,
                                      sortType == SORT_TYPE::EvolBase);
  }
  // Comes after Init so that the listener can alter a finished thumbnail, for instance by setting
  // its lock icon.
  onThumbAfterInit(userUnit, ThumbObject());
}

Ref<SceneObject> GridUnitItemCtrl::ThumbObject() const { return thumb ? thumb->Object() : nullptr; }

// Needs Describe to have run; ThumbObject, by contrast, answers null until then.
void GridUnitItemCtrl::SetSelectedActive(bool isActive, int count) { thumb->SetSelected(isActive, count); }

}  // namespace olvane
