#pragma once

#include <functional>

#include "deck/select/screens.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Renames a deck.
class ChangeDeckNamePopup : public BasePopup {
  COMPONENT(ChangeDeckNamePopup, BasePopup);

 public:
  using OnRenamed = std::function<void(const PlayerText&)>;

  static constexpr char PARAM_KEY_DECK_NO[] = "deck";
  static constexpr char PARAM_KEY_UPDATE_NAME_CALLBACK[] = "updateNameCallback";

  void Init(Params param) override;

 private:
  void OnClickChangeDeckName();
  void Rename(const PlayerText& name);

  Wired<Input> nameInput{this, "nameInput"};
  Wired<Label> cautionLabel{this, "cautionLabel"};
  int deckNo = 0;
  std::string currentName;
  Callback<void(const PlayerText&)> updateNameCallback{this};
};

}  // namespace olvane
