#include "guildbattle/king/hero_ctrl.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/date_time_util.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "model/king/guild_battle_king.h"
#include "model/king/king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(HeroCtrl);
DEFINE_COMPONENT(HeroBonusInfoCtrl, ACTIONS(ShowHeroBonusInfoEffect));
DEFINE_COMPONENT(PlaySEForGuildBattleEventKing, ACTIONS(PlayGuildBattleEventKingSE));
DEFINE_COMPONENT(PlaySEForGuildBattleEventKingAtlas,
                 ACTIONS(PlayGuildBattleEventKingSE, PlayGuildBattleEventKingSEForAtlas));

void HeroCtrl::UpdateRemainTime() {
  const Rec<GuildBattleKing> king = GuildDataManager::Instance()->GuildBattleKing;
  shownEnabledAt = king ? king->SpecialEnabledAt : std::nullopt;
  ShowTimeLeft(Times::Now());
}

std::optional<HeroCtrl::Wait> HeroCtrl::WaitFor(std::optional<DateTime> enabledAt, DateTime now) {
  if (!enabledAt || *enabledAt <= now) return std::nullopt;
  // A call that comes back only after the battle's end never comes in it: a count to the end would promise one. A
  // battle that began after that end (the tutorial's scripted one) is its own.
  if (GuildBattleStatus::WithinTheBattle(now, *enabledAt) < *enabledAt) return Wait{.afterTheBattle = true};
  return Wait{.left = KsCommon::MinutesSecondsText(*enabledAt - now)};
}

// The countdown is a clock: it goes on while a presentation holds the screen, to the moment that the screen last took
// from the battle, where it stood still for the seconds of a cut-in and then jumped.
void HeroCtrl::ShowTimeLeft(DateTime now) {
  const std::optional<Wait> wait = WaitFor(shownEnabledAt, now);
  TimeBalloon->SetActive(wait.has_value());
  if (wait) TimeToEnable->SetText(wait->afterTheBattle ? AFTER_THE_BATTLE : wait->left);
  // The hero's window, open, reads the same.
  if (const auto popups = Object()->Get<PopupCtrlForGuildBattleEventKing>()) {
    if (const Ref<GuildBattleEventKingHeroPopup> window = popups->OpenHeroWindow()) window->ShowWait(wait);
  }
}

// A member has called the hero since the last call played here: it plays for this player too.
void HeroCtrl::SyncUpdate() {
  UpdateRemainTime();
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (!state->CanSpecialEffect()) return;
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  const Ref<PopupCtrlForGuildBattleEventKing> popups = Object()->Get<PopupCtrlForGuildBattleEventKing>();
  if (popups) popups->PutAwayForPresentation();
  state->UpdateLastSpecialInvokedUnixTime(DateTimeUtil::UnixTime(*king->SpecialInvokedAt) + 1);
  const Rec<King> master = King::Find(king->KingId);
  // A call without its damage plays as one that did none.
  if (popups) popups->InvokeSpecial(false, king->SpecialLastDamage.value_or(0), master ? master->Special() : nullptr);
}

void HeroBonusInfoCtrl::ShowHeroBonusInfoEffect() { KingBattleLink::ShowHeroBonusInfoEffect(); }

void PlaySEForGuildBattleEventKing::PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se) {
  AudioManager::PlayGuildBattleEventKingSE(se, 1);
}

void PlaySEForGuildBattleEventKingAtlas::PlayGuildBattleEventKingSE(GUILD_BATTLE_EVENT_KING_SE se) {
  AudioManager::PlayGuildBattleEventKingSE(se, 1);
}

void PlaySEForGuildBattleEventKingAtlas::PlayGuildBattleEventKingSEForAtlas(GUILD_BATTLE_EVENT_KING_SE_FOR_ATLAS se) {
  AudioManager::PlayGuildBattleEventKingSEForAtlas(se, 1);
}

}  // namespace olvane
