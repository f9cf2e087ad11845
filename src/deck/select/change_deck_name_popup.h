/*
 * Declares the popup that renames one deck, holding what Init reads from its arguments until the
 * button is pressed.
 */
#pragma once

#include "deck/select/screens.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Renames a deck.
class ChangeDeckNamePopup : public BasePopup {
  COMPONENT(ChangeDeckNamePopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  void OnClickChangeDeckName();
  void Rename(const PlayerText& name);

  Wired<Input> nameInput{this, "nameInput"};
  Wired<Label> cautionLabel{this, "cautionLabel"};
  int deckNo = 0;
  // The name as it stood at Init; an equal input sends no request.
  std::string currentName;
  Callback<void(const PlayerText&)> updateNameCallback{this};
};

}  // namespace olvane
