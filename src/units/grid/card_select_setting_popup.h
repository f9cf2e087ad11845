#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Edits the order and two switches of a plain list of orbs, for its opener to apply.
//
// Parameters: "level1", "inDeck", "cardOrder", "showLevel1", "showInDeck", "onDecideAction" (an `OnDecide`), and
// optionally "useCardOrders", the orders to offer.
class CardSelectSettingPopup : public BasePopup {
  COMPONENT(CardSelectSettingPopup, BasePopup);

 public:
  NESTED_ENUM(CARD_ORDER, NONE, NEW, HIGH_COST, LOW_COST, HIGH_RARITY, LOW_RARITY, HIGH_LVEL, LOW_LEVEL,
              HIGH_ASSAULT_ATTACK, LOW_ASSAULT_ATTACK, HIGH_ASSAULT_DEFENSE, LOW_ASSAULT_DEFENSE, HIGH_MAGIC_ATTACK,
              LOW_MAGIC_ATTACK, HIGH_MAGIC_DEFENSE, LOW_MAGIC_DEFENSE);
  using OnDecide = std::function<void(bool level1, bool inDeck, CARD_ORDER cardOrder)>;

  static std::string CardOrderDisplayName(CARD_ORDER order);
  void Init(Params param) override;

 private:
  void UpdateCheck();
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
  std::vector<CARD_ORDER> useCardOrders;
  Callback<void(bool, bool, CARD_ORDER)> onDecideAction{this};
};

}  // namespace olvane
