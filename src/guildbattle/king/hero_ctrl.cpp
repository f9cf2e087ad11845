#include "guildbattle/king/hero_ctrl.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/date_time_util.h"
#include "framework/time_texts.h"
#include "framework/times.h"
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
  ShowTimeLeft();
}

// The countdown is a clock: it goes on while a presentation holds the screen, to the moment that the screen last took
// from the battle, where it stood still for the seconds of a cut-in and then jumped.
void HeroCtrl::ShowTimeLeft() {
  const DateTime now = Times::Now();
  // A call that comes back only after the battle's end counts to that end, not past it.
  const std::optional<DateTime> enabledAt =
      shownEnabledAt ? std::optional(GuildBattleStatus::WithinTheBattle(now, *shownEnabledAt)) : std::nullopt;
  const bool waiting = enabledAt && (*enabledAt - now).TotalSeconds() > 0;
  TimeBalloon->SetActive(waiting);
  if (!waiting) return;
  const TimeSpan left = *enabledAt - now;
  TimeToEnable->SetText(KsCommon::MinutesSecondsText(left));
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
