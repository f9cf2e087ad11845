/*
 * Declares a popup whose state is a working copy: Init fills it from the arguments, the click
 * handlers change it, and OnClickDecide gives it to the callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"
#include "units/grid/screens.h"

namespace olvane {

// Edits the order and two switches of a plain list of orbs, for its opener to apply.
class CardSelectSettingPopup : public BasePopup {
  COMPONENT(CardSelectSettingPopup, BasePopup);

 public:
  using CARD_ORDER = ScreenOf<CardSelectSettingPopup>::CARD_ORDER;
  using OnDecide = ScreenOf<CardSelectSettingPopup>::OnDecide;

  // Static, so the name of an order can be had without an open popup.
  static std::string CardOrderDisplayName(CARD_ORDER order);
  void Init(Params param) override;

 private:
  void UpdateCheck();
  // Has to be called after each change of cardOrder, since UpdateCheck redraws only the ticks.
  void UpdateCardOrderLabel() { sortLabel->SetText(CardOrderDisplayName(cardOrder)); }
  void OnClickOrder();
  void OnPickOrder(std::int64_t position);
  void OnClickLevel1();
  void OnClickIndeck();
  void OnClickDecide();
  void OnClickCancel() { Close(); }

  Wired<Label> sortLabel{this, "sortLabel"};
  Wired<SceneObject> level1Check{this, "level1Check"};
  Wired<SceneObject> inDeckCheck{this, "inDeckCheck"};
  Wired<SceneObject> level1Button{this, "level1Button"};
  Wired<SceneObject> inDeckButton{this, "inDeckButton"};
  bool level1 = false;
  bool inDeck = false;
  CARD_ORDER cardOrder = CARD_ORDER::NONE;
  // The picker's entries in their order; OnPickOrder maps a position back through this list.
  std::vector<CARD_ORDER> useCardOrders;
  Callback<void(bool, bool, CARD_ORDER)> onDecideAction{this};
};

}  // namespace olvane
