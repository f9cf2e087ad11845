/*
 * Takes a new name for one deck from a text field, trims it and sends it to the server if it
 * differs from the current one. Pressing the button closes the popup at once: a refused name is
 * reported in a dialog, and the server's answer goes to a callback that holds its own copies and
 * uses nothing of the popup.
 */
#include "deck/select/change_deck_name_popup.h"

#include "base/format.h"
#include "base/text.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "framework/ks_strings.h"
#include "framework/string_util.h"
#include "model/decks/decks_api.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {

namespace {

// Half of the limit that Rename checks against, so the number in both texts follows when that
// limit changes.
constexpr int MAX_FULL_WIDTH_COUNT = DeckPage::DECK_NAME_MAX_COUNT / 2;

}  // namespace

DEFINE_COMPONENT(ChangeDeckNamePopup, ACTIONS(OnClickChangeDeckName));

void ChangeDeckNamePopup::Init(Params param) {
  const auto args = ArgsOf<ChangeDeckNamePopup>(param);
  updateNameCallback = args.onRenamed;
  deckNo = args.deckNo;
  currentName = DeckUtil::MyDeck(deckNo)->DisplayName.Typed();
  cautionLabel->SetText(Format(KsStrings::DECK_NAME_CAUTION, MAX_FULL_WIDTH_COUNT));
  nameInput->SetValue(currentName);
}

void ChangeDeckNamePopup::OnClickChangeDeckName() {
  // Trimmed before the comparison, so blanks added only at the ends count as no change.
  const PlayerText name(Trim(nameInput->Value().Typed()));
  if (name.Typed() != currentName) Rename(name);
  Close();
}

void ChangeDeckNamePopup::Rename(const PlayerText& name) {
  if (name.empty()) {
    KsDialogManager::ShowDialog(KsStrings::DECK_NO_TEXT);
  } else if (StringUtil::IsOverwrapSize(name.Typed(), DeckPage::DECK_NAME_MAX_COUNT)) {
    KsDialogManager::ShowDialog(Format(KsStrings::DECK_NAME_COUNT_OVER, MAX_FULL_WIDTH_COUNT));
  } else {
    // The popup is gone when the answer comes.
    DecksApi::UpdateName(deckNo, name.Typed(), [name, onRenamed = updateNameCallback.Get()](const Data& answer) {
      if (onRenamed) onRenamed(name);
      DeckUtil::AlertFirstMessage(answer);
    });
  }
}

}  // namespace olvane
