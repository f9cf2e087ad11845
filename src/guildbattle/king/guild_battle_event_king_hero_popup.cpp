#include "guildbattle/king/guild_battle_event_king_hero_popup.h"

#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "framework/times.h"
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
  ShowWait();
}

void GuildBattleEventKingHeroPopup::ShowWait() {
  const Rec<GuildBattleKing> king = GuildDataManager::Instance()->GuildBattleKing;
  const DateTime now = Times::Now();
  // A call that comes back only after the battle's end counts to that end, as the page's balloon does.
  const std::optional<DateTime> enabledAt =
      king && king->SpecialEnabledAt ? std::optional(GuildBattleStatus::WithinTheBattle(now, *king->SpecialEnabledAt))
                                     : std::nullopt;
  const bool waiting = enabledAt && (*enabledAt - now).TotalSeconds() > 0;
  callDisableButton->SetActive(waiting);
  callButton->SetActive(!waiting);
  callWaitLabel->Object()->SetActive(waiting);
  if (waiting) callWaitLabel->SetText(Format("呼べるまで {0}", KsCommon::MinutesSecondsText(*enabledAt - now)));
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
