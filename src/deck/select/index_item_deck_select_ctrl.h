/*
 * Declares one entry of the deck index, whose main badge and selected mark are switched
 * independently, so both can show at once.
 */
#pragma once

#include "engine/controls/button.h"
#include "engine/widgets/label.h"

namespace olvane {

// A deck's numbered button in the deck choice popup.
class IndexItemDeckSelectCtrl : public Component {
  COMPONENT(IndexItemDeckSelectCtrl, Component);

 public:
  void Init(int deckNumber, bool isMain);
  void SwitchSelectedButton(bool isSelected);
  void SwitchMainDeck(bool isMain) { mainBadge->SetActive(isMain); }

  // Public because the popup that creates the entry sets the click handler.
  Wired<Button> IndexButton{this, "IndexButton"};
  int DeckNumber = 0;

 private:
  Wired<SceneObject> mainBadge{this, "mainBadge"};
  Wired<SceneObject> selectedMark{this, "selectedMark"};
  Wired<Label> numberLabel{this, "numberLabel"};
};

}  // namespace olvane
