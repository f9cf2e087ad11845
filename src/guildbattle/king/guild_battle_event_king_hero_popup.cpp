/*
 * Shows the king's hero and lets the player call its special attack. Init must come first, since
 * it stores the popup hub that ShowInit and OnClickInvokeHero use. ShowInit borrows the hub's
 * gauges and has the wait drawn, by way of the page's HeroCtrl if there is one and from the king's
 * record if not. Both ways fainting and waiting decide together which call button stands, and the
 * tap checks fainting once more before it asks the hub to invoke the special.
 */
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"

#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/king/hero_ctrl.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/king/king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {
namespace {

constexpr char FAINTED[] = "気絶中のため使用できません。";

// Null when the battle has no king, the king has no master record or that record has no special.
Rec<Special> HeroOfKing() {
  const Rec<GuildBattleKing> king = GuildDataManager::Instance()->GuildBattleKing;
  const Rec<King> master = king ? King::Find(king->KingId) : nullptr;
  return master ? master->Special() : nullptr;
}

}  // namespace

DEFINE_COMPONENT(GuildBattleEventKingHeroPopup, ACTIONS(OnClickInvokeHero, OnClickClose));

void GuildBattleEventKingHeroPopup::Init(Params param) {
  popupCtrl = ArgsOf<GuildBattleEventKingHeroPopup>(param).hub;
  const Rec<Special> hero = HeroOfKing();
  // The hub is already stored by now, so without a hero the window can still open; its name, text
  // and picture are just not written.
  if (!hero) return;
  heroNameLabel->SetText(hero->Label);
  heroDescriptionLabel->SetText(hero->Text);
  if (const Rec<Card> card = Card::Find(hero->CardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, heroImageTexture);
  }
}

void GuildBattleEventKingHeroPopup::ShowInit() {
  // The gauges are the hub's one set, moved under this window's header. The position is cleared
  // because it is relative to the new parent.
  popupCtrl->Gauges->SetParent(headerGaugeRoot);
  popupCtrl->Gauges->SetLocalPosition({0, 0, 0});
  // The page's balloon takes the record's moment afresh and tells this window, so that the two read alike from the
  // window's first frame: they stood a second apart as it opened.
  if (const Ref<HeroCtrl> balloon = popupCtrl->Object()->Get<HeroCtrl>()) {
    balloon->UpdateRemainTime();
  } else {
    ShowWait();
  }
}

void GuildBattleEventKingHeroPopup::ShowWait() {
  const Rec<GuildBattleKing> king = GuildDataManager::Instance()->GuildBattleKing;
  // An absent king is passed on as no enabling time, and WaitFor decides what that means.
  ShowWait(HeroCtrl::WaitFor(king ? king->SpecialEnabledAt : std::nullopt, Times::Now()));
}

void GuildBattleEventKingHeroPopup::ShowWait(const std::optional<HeroCtrl::Wait>& wait) {
  // A fainted player is told so before the tap, as the skill windows tell him, and the call waits for him to stand.
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // HP is read only once state, battle and user are all known to be there; if one is missing the
  // player counts as not fainted.
  const bool fainted =
      state && state->GuildBattle && User::Me() && state->GuildBattle->Status->HP(User::Me()->GuildUser()) == 0;
  // Fainting wins over the wait in the texts below. A fainted player whose hero is also 30 seconds
  // away reads about fainting, and the countdown appears once he stands.
  const bool refused = fainted || wait.has_value();
  callDisableButton->SetActive(refused);
  callButton->SetActive(!refused);
  callWaitLabel->Object()->SetActive(refused);
  if (const Ref<Button> button = callDisableButton->Get<Button>()) button->SetText(fainted ? "気絶中" : "準備中");
  if (fainted) {
    const std::optional<std::string> revive = state->TimeToRevive();
    // The time to stand up is added only when there is one to show; a missing or empty text leaves
    // the plain sentence.
    callWaitLabel->SetText(!revive || revive->empty() ? std::string(FAINTED)
                                                      : Format("{0}（あと{1}で立ち上がります）", FAINTED, *revive));
  } else if (wait) {
    callWaitLabel->SetText(wait->afterTheBattle ? "このバトルではもう呼べません"
                                                : Format("呼べるまで {0}", wait->left));
  }
}

void GuildBattleEventKingHeroPopup::OnClickInvokeHero() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // HP is read afresh, since the player may have fainted after the button was last drawn.
  if (state->GuildBattle->Status->HP(User::Me()->GuildUser()) != 0) {
    popupCtrl->InvokeSpecial(true, -1, nullptr);
    return;
  }
  KsDialogManager::ShowDialog(FAINTED);
  refusalShowing = KsDialogManager::LatestShowing();
}

// The number is set to 0 as it is handed over, so a second disable cannot take back the same
// dialog again.
void GuildBattleEventKingHeroPopup::OnDisable() { KsDialogManager::TakeBack(std::exchange(refusalShowing, 0)); }

}  // namespace olvane
