#pragma once

#include "engine/widgets/sprite.h"
#include "units/grid/base_card_item_ctrl.h"

namespace olvane {

struct UserDeckBeast;

// The status card of a deck's member, with room above its footer for what boost dragons give an orb.
class DeckItemCtrl : public BaseCardItemCtrl {
  COMPONENT(DeckItemCtrl, BaseCardItemCtrl);

 public:
  using FOOTER_TYPE = CardItemLayoutCtrl::FOOTER_TYPE;
  using Action = std::function<void()>;

  // Does nothing for an orb without boost dragons.
  virtual void InitBoostUI(const Rec<UserDeckCard>& slot);
  // The deck's place that the card fills, which a change of it or its removal names.
  void HoldSlot(const Rec<UserDeckCard>& slot) { cardSlot = slot; }
  void HoldSlot(const Rec<UserDeckBeast>& slot) { beastSlot = slot; }
  const Rec<UserDeckCard>& CardSlot() const { return cardSlot; }
  const Rec<UserDeckBeast>& BeastSlot() const { return beastSlot; }

 protected:
  void ShowUnit(const Rec<IUserUnit>& unit, Action onChange, Action onRemove, FOOTER_TYPE footerType);

  int lineHeight = 0;

 private:
  void reposition();

  Wired<SceneObject> boostInfoRoot{this, "boostInfoRoot"};
  Wired<Sprite> boostBgSprite{this, "boostBgSprite"};
  // How far the block's origin lies above the place that the card gives it.
  float boostInfoRise = 0;
  FOOTER_TYPE boostFooterType = FOOTER_TYPE::ChangRemove;
  Rec<UserDeckCard> cardSlot;
  Rec<UserDeckBeast> beastSlot;
};

// The card of a member that is not the leader.
class DeckListItemCardCtrl : public DeckItemCtrl {
  COMPONENT(DeckListItemCardCtrl, DeckItemCtrl);

 public:
  void Init(const Rec<IUserUnit>& unit, Action onChange, Action onRemove, FOOTER_TYPE footerType) {
    ShowUnit(unit, std::move(onChange), std::move(onRemove), footerType);
  }
};

}  // namespace olvane
