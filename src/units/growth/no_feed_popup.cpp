/*
 * Tells the player that no orb or dragon can be fed and offers one way to get more. The isBeast
 * flag given to Open travels through the popup's arguments to Init, which picks the texts and
 * shows one of the two buttons.
 */
#include "units/growth/no_feed_popup.h"

#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "events/dragon/map/screens.h"
#include "framework/ks_strings.h"
#include "gacha/screens.h"
#include "model/dragon/dragon_battle_term.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(NoFeedPopup, ACTIONS(OnClickGacha, OnClickBoss));

void NoFeedPopup::Open(bool isBeast) { PopupManager::CreatePopup<NoFeedPopup>({.isBeast = isBeast}); }

void NoFeedPopup::Init(Params param) {
  const bool isBeast = ArgsOf<NoFeedPopup>(param).isBeast;
  noFeedLabel->SetText(isBeast ? KsStrings::CARD_NO_SELECTABLE_BEASTS : KsStrings::CARD_NO_SELECTABLE_ORB);
  goGachaLabel->SetText(isBeast ? KsStrings::CARD_NO_DRAGON_TO_BOSS : KsStrings::CARD_NO_ORB_TO_GACHA);
  const bool toGacha = !isBeast;
  // Exactly one button is visible, so the other's action cannot be reached by a click.
  gachaButton->SetActive(toGacha);
  bossButton->SetActive(!toGacha);
  // No hunt held: the way to the dragons is greyed, as the home's is.
  if (const Ref<Button> button = bossButton->Get<Button>()) button->SetInteractable(DragonBattleTerm::IsHeld());
}

void NoFeedPopup::OnClickGacha() { PageManager::Go<GachaPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

void NoFeedPopup::OnClickBoss() {
  // Unlike the gacha, this changes scene and drops the page history.
  PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

}  // namespace olvane
