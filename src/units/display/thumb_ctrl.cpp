/*
 * Runs the marks that orb and dragon thumbnails have in common: selection, deck, lock and boost.
 * The first three are set on demand, while the lock of an owned unit is also read anew at
 * intervals in Update. Derived classes start that by setting `userUnit`.
 */
#include "units/display/thumb_ctrl.h"

#include "base/format.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/owned/iuser_unit.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "units/display/unit_display_util.h"

namespace olvane {
namespace {

// Spares a reload of the record on each frame; a changed lock shows up about a second later at
// most.
constexpr float LOCK_REFRESH_SECONDS = 1;

}  // namespace

DEFINE_COMPONENT(ThumbCtrl);

void ThumbCtrl::SetSelected(bool isSelected, int count) {
  selectedRoot->SetActive(isSelected);
  if (!isSelected) return;
  // A count of 3 hides the tick and shows "3"; 0 shows the tick and empties the number.
  selectedImage->SetActive(count == 0);
  selectedNumLabel->SetText(count >= 1 ? ToText(count) : "");
}

void ThumbCtrl::ShowLockIcon() {
  // The lock is optional in a template, and without it the mask is left alone too.
  if (!lockSprite) return;
  lockSprite->SetActive(true);
  if (isMaskedWhenLocked) blackMaskSprite->SetActive(true);
}

void ThumbCtrl::HideLockIcon() {
  if (!lockSprite) return;
  lockSprite->SetActive(false);
  blackMaskSprite->SetActive(false);
}

void ThumbCtrl::Update() {
  if (!userUnit) return;
  // The interval starts at 0, so the first update reads the lock at once.
  updateInterval -= Clock::DeltaTime();
  if (updateInterval > 0) return;
  // The record is fetched again because the lock can change elsewhere. Once the unit is gone this
  // turns null, and later updates stop at the first check.
  userUnit = userUnit->GetReloadedUserUnit();
  if (!userUnit) return;
  SetLockIcon(userUnit->IsLocked());
  updateInterval = LOCK_REFRESH_SECONDS;
}

void ThumbCtrl::ShowDeckIcon(DECK_ICON deckIcon) {
  if (!deckSprite) return;
  deckSprite->SetActive(deckIcon != DECK_ICON::None);
  if (deckIcon == DECK_ICON::Main) deckSprite->SetSprite("label_deck_main");
  if (deckIcon == DECK_ICON::Sub) deckSprite->SetSprite("label_deck_sub");
}

void ThumbCtrl::viewBoostUI(const Rec<IUnit>& unit) {
  boostRoot->SetActive(true);
  // A dragon can have several marks, an orb has just one.
  UnitDisplayUtil::ShowBoostMarks(
      boostMakers, unit->IsBeast() ? unit.As<Beast>()->BoostMarks() : std::vector{unit.As<Card>()->Mark});
}

}  // namespace olvane
