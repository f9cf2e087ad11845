#include "guildbattle/king/guild_battle_event_king_hero_popup.h"

#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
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
  if (!hero) return;
  heroNameLabel->SetText(hero->Label);
  heroDescriptionLabel->SetText(hero->Text);
  if (const Rec<Card> card = Card::Find(hero->CardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, heroImageTexture);
  }
}

void GuildBattleEventKingHeroPopup::ShowInit() {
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
  ShowWait(HeroCtrl::WaitFor(king ? king->SpecialEnabledAt : std::nullopt, Times::Now()));
}

void GuildBattleEventKingHeroPopup::ShowWait(const std::optional<HeroCtrl::Wait>& wait) {
  callDisableButton->SetActive(wait.has_value());
  callButton->SetActive(!wait);
  callWaitLabel->Object()->SetActive(wait.has_value());
  if (wait) {
    callWaitLabel->SetText(wait->afterTheBattle ? "このバトルではもう呼べません"
                                                : Format("呼べるまで {0}", wait->left));
  }
}

void GuildBattleEventKingHeroPopup::OnClickInvokeHero() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (state->GuildBattle->Status->HP(User::Me()->GuildUser()) != 0) {
    popupCtrl->InvokeSpecial(true, -1, nullptr);
    return;
  }
  KsDialogManager::ShowDialog("気絶中のため使用できません。");
  refusalShowing = KsDialogManager::LatestShowing();
}

void GuildBattleEventKingHeroPopup::OnDisable() { KsDialogManager::TakeBack(std::exchange(refusalShowing, 0)); }

}  // namespace olvane
