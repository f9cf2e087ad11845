#pragma once

#include "deck/members/deck_item_ctrl.h"

namespace olvane {

// The card of an orb with its boost dragons. The card's footer changes the orb, its own button the dragons.
class DeckBoostListItemCardCtrl : public DeckItemCtrl {
  COMPONENT(DeckBoostListItemCardCtrl, DeckItemCtrl);

 public:
  static constexpr char MARK_SPRITE_NAME_TMP[] = "boost_symbol_0";

  void Init(const Rec<UserDeckCard>& slot, Action onChangeCard, Action onChangeBoost, Action onRemove,
            FOOTER_TYPE footerType);
  void InitBoostUI(const Rec<UserDeckCard>& slot) override;

 private:
  void boostIconInfo(const Rec<UserDeckCard>& slot);
  void OnClickRemove() { onClickRemove(); }
  void OnClickChangeBoost() { onClickChangeBoost(); }

  Wired<Sprite> bgsprite{this, "bgsprite"};
  Wired<Sprite> markSprite{this, "markSprite"};
  WiredList<SceneObject> boostRoots{this, "boostRoots"};
  WiredList<SceneObject> boostLuster{this, "boostLuster"};
  Callback<void()> onClickRemove{this};
  Callback<void()> onClickChangeBoost{this};
};

}  // namespace olvane
