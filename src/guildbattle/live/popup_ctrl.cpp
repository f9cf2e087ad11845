/*
 * Opens the battle page's popups and keeps the open ones current. Most are made on first use by an
 * accessor and then kept, so opening one again only activates it and refills it. AlwaysUpdate
 * drives those that are active, along with the gauges and the clock of the time left. That clock
 * belongs to the page rather than to a popup, so it is hidden and shown anew on each tick. The
 * tutorial reaches the same skill popup through its own methods.
 */
#include "guildbattle/live/popup_ctrl.h"

#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/times.h"
#include "framework/transform_util.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_ap_heal_popup.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "guildbattle/live/guild_battle_info_popup.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/heart_ctrl.h"
#include "guildbattle/live/member_list_popup.h"
#include "guildbattle/live/screens.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/labels/sprite_label.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// The skill popup, made on first use, brought into sight for one of its tabs.
Ref<GuildBattleSkillSelectPopup> Shown(Ref<GuildBattleSkillSelectPopup> popup) {
  // Activated before the tab is chosen, because the accessor leaves a new popup inactive.
  popup->Object()->SetActive(true);
  return popup;
}

}  // namespace

DEFINE_COMPONENT(PopupCtrl,
                 FIELDS(gaugeDuration, skillSelectPopupTemplate, skillDetailPopupTemplate, battleInfoPopupTemplate,
                        apHealPopupTemplate, memberListPopupTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, ShowBackupPopup, ShowShootPopup,
                         ShowYellPopup, ShowAllyMemberListPopup, ShowEnemyMemberListPopup, ShowBattleInfoPopup,
                         ShowApHealPopup, ShowHeartPopup, showAllyActiveHeartPopup, showEnemyActiveHeartPopup,
                         AllPopupClose, Skip3DEffect, TestUsersApi));

std::string PopupCtrl::ApGaugeText(int value) const { return Format("{0}/100", value); }

// True while the heart control has a cut-in to play; a page without that control has none ahead.
bool PopupCtrl::PresentationAhead() const {
  const Ref<HeartCtrl> hearts = Object()->Get<HeartCtrl>();
  return hearts && hearts->CutInToPlay();
}

void PopupCtrl::AlwaysUpdate() {
  // The gauges that a popup has borrowed go with it when the page is left while the popup is open.
  if (!HpValue || !ApValue) return;
  // Done before the gauges are updated, so that they are back from a popup that is no longer in
  // sight.
  if (gaugesHome && !Gauges->Parent()->ActiveInHierarchy()) AllPopupClose();
  UpdateGauges();

  // Hidden first and shown again below only if the skill popup or the player's dragon break popup
  // is active. Closing either one therefore needs no step of its own to remove the clock.
  TimesRoot->SetActive(false);
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) {
    _skillSelectPopup->AlwaysUpdate();
    ShowRemainingTime();
  }
  if (_battleInfoPopup && _battleInfoPopup->Object()->ActiveSelf()) _battleInfoPopup->ShowAlwaysUpdate();
  if (_userHeartPopup && _userHeartPopup->Object()->ActiveSelf()) {
    _userHeartPopup->AlwaysUpdate();
    ShowRemainingTime();
  }
  // The sub break popup is updated without bringing up the clock.
  if (_userSubbreakPopup && _userSubbreakPopup->Object()->ActiveSelf()) _userSubbreakPopup->AlwaysUpdate();
}

// Laid out again only when it changes: the clock is looked at on every tick.
void PopupCtrl::ShowLossTimeAhead() {
  const std::optional<BattlePageWays::LossTimeShown> ahead = BattlePageWays::LossTime();
  // Two empty values are equal as well, so a battle with no loss time ahead returns here on each
  // tick without touching the layout.
  if (ahead == shownLossTimeAhead) return;
  shownLossTimeAhead = ahead;
  TimeLossTimeAhead->Object()->SetActive(ahead.has_value());
  if (ahead) TimeLossTimeAhead->SetText(BattlePageWays::LossTimeText(*ahead));
  // The whole clock moves aside to make room for the notice and goes back to 0 when the notice
  // ends.
  TimesRoot->SetLocalX(ahead ? BattlePageWays::LOSS_TIME_AHEAD_SHIFT : 0);
}

// Switches between the minutes and seconds before the end and the loss time mark after it. At the
// exact end the clock still shows, with nothing left; the mark takes over a moment later.
void PopupCtrl::ShowRemainingTime() {
  if (TutorialManager::NowTutorial()) return;
  TimesRoot->SetActive(true);
  const DateTime end = LiveBattle()->GuildBattle->EndAt;
  const DateTime now = Times::Now();
  const bool lossTime = now > end;
  TimeHeadline->SetActive(!lossTime);
  TimeMinutes->Object()->SetActive(!lossTime);
  TimeSeconds->Object()->SetActive(!lossTime);
  TimeLossTime->SetActive(lossTime);
  // Runs before the return for loss time, so that a notice still on show is cleared once its time
  // has come.
  ShowLossTimeAhead();
  if (lossTime) return;
  // Can't be negative here, since a time past the end has already returned.
  const TimeSpan left = end - now;
  BattlePageWays::ShowClock(*TimeMinutes, *TimeSeconds, left);
}

// Makes the popup once, with this control as its hub, and leaves it inactive; callers that want it
// seen pass it through Shown. The clock this brings up lasts only until the next tick if the popup
// stays hidden.
Ref<GuildBattleSkillSelectPopup> PopupCtrl::skillSelectPopup() {
  if (!_skillSelectPopup) {
    const Ref<SceneObject> popup =
        MakePopup(skillSelectPopupTemplate, ScreenParams<GuildBattleSkillSelectPopup>({.hub = Ref<PopupCtrl>(this)}));
    // Made before it is asked for (the tutorial's battle fills it in on arrival), it waits out of sight.
    popup->SetActive(false);
    _skillSelectPopup = popup->Get<GuildBattleSkillSelectPopup>();
  }
  ShowRemainingTime();
  return _skillSelectPopup;
}

// Returned as it stands, without a change to whether it is active, so that is left to the caller.
Ref<GuildBattleSkillDetailPopup> PopupCtrl::SkillDetailPopup() {
  if (!_skillDetailPopup)
    _skillDetailPopup = MakePopup(skillDetailPopupTemplate, {})->Get<GuildBattleSkillDetailPopup>();
  return _skillDetailPopup;
}

Ref<GuildBattleInfoPopup> PopupCtrl::BattleInfoPopup() {
  if (!_battleInfoPopup) _battleInfoPopup = MakePopup(battleInfoPopupTemplate, {})->Get<GuildBattleInfoPopup>();
  return _battleInfoPopup;
}

Ref<GuildBattleApHealPopup> PopupCtrl::ApHealPopup() {
  if (!_apHealPopup) {
    _apHealPopup =
        MakePopup(apHealPopupTemplate, ScreenParams<GuildBattleApHealPopup>({.hub = Ref<GuildBattlePopupHub>(this)}))
            ->Get<GuildBattleApHealPopup>();
  }
  return _apHealPopup;
}

// The time left shows with the player's own dragon break popup.
Ref<GuildBattleHeartPopup> PopupCtrl::userHeartPopup() {
  // The base class finds or makes the popup; this override adds only the clock, and only when
  // there is a popup.
  const Ref<GuildBattleHeartPopup> popup = GuildBattlePopupHub::userHeartPopup();
  if (popup) ShowRemainingTime();
  return popup;
}

// This and the five methods after it differ only in the tab they fill. The popup is made and
// active before its tab method runs, and each passes itself to Opened last.
void PopupCtrl::ShowAssaultPopup() {
  Shown(skillSelectPopup())->ShowAssaultPopup();
  Opened(&PopupCtrl::ShowAssaultPopup);
}
void PopupCtrl::ShowMagicPopup() {
  Shown(skillSelectPopup())->ShowMagicPopup();
  Opened(&PopupCtrl::ShowMagicPopup);
}
void PopupCtrl::ShowHealPopup() {
  Shown(skillSelectPopup())->ShowHealPopup();
  Opened(&PopupCtrl::ShowHealPopup);
}
void PopupCtrl::ShowBackupPopup() {
  Shown(skillSelectPopup())->ShowBackupPopup();
  Opened(&PopupCtrl::ShowBackupPopup);
}
void PopupCtrl::ShowShootPopup() {
  Shown(skillSelectPopup())->ShowShootPopup();
  Opened(&PopupCtrl::ShowShootPopup);
}
void PopupCtrl::ShowYellPopup() {
  Shown(skillSelectPopup())->ShowYellPopup();
  Opened(&PopupCtrl::ShowYellPopup);
}

// Passes no method to Opened, unlike the skill tabs. The true asks for the enemy's list, and the
// request is hosted on this control.
void PopupCtrl::ShowEnemyMemberListPopup() {
  AllPopupClose();
  Opened(nullptr);
  memberListPopup()->ShowMemberListPopupWithConnect(true).HostOn(this);
}

void PopupCtrl::ShowBattleInfoPopup() {
  AllPopupClose();
  // The accessor must come first: it sets the field that the next line uses. The popup is also
  // active before it is filled.
  BattleInfoPopup()->Object()->SetActive(true);
  _battleInfoPopup->ShowInit();
  Opened(&PopupCtrl::ShowBattleInfoPopup);
}

void PopupCtrl::ShowApHealPopup() {
  AllPopupClose();
  // The same order as for the battle info: the accessor fills the field, then the popup is
  // activated, then set up.
  ApHealPopup()->Object()->SetActive(true);
  _apHealPopup->ShowInit();
  Opened(&PopupCtrl::ShowApHealPopup);
}

void PopupCtrl::showEnemyActiveHeartPopup() {
  Opened(&PopupCtrl::showEnemyActiveHeartPopup);
  const Ref<GuildDataManager> state = LiveBattle();
  const Rec<GuildBattleStatus> status = state->GuildBattle->EnemyStatus;
  // Stays null unless the enemy has a sub break, reactive or latent. The popup then gets only the
  // member who started the dragon break.
  Rec<GuildUser> second;
  if (state->EnemySubbreakForReactive() || state->EnemySubbreakForLatency()) {
    second = EnemyGuildUser::FindOnEitherSide(status->SubbreakBootGuildUserId);
  }
  const Ref<GuildBattleHeartPopup> popup = ActiveHeartPopup();
  popup->Object()->SetActive(true);
  popup->UpdateActiveHeartInfo(status, EnemyGuildUser::FindOnEitherSide(status->HeartBootGuildUserId), second, true);
}

void PopupCtrl::UpdateSkillSelectPopupHeart(bool isEnemy, bool emptyMain, bool emptySub, bool isActive,
                                            bool isEffective, std::optional<TimeSpan> time) {
  // News for a hidden popup is dropped, and none is made just to receive it.
  if (_skillSelectPopup && _skillSelectPopup->Object()->ActiveSelf()) {
    _skillSelectPopup->UpdateHeartInfo(isEnemy, emptyMain, emptySub, isActive, isEffective, time);
  }
}

// The popup is put away before the effect begins, so that it doesn't cover it. The false marks a
// dragon break; InvokeSubbreakReady passes true for a sub break.
void PopupCtrl::InvokeHeartReady(std::int64_t heartId) {
  if (_userHeartPopup) _userHeartPopup->Object()->SetActive(false);
  BattleEffectLink::InvokeHeartReady(this, heartId, false, nullptr);
}

void PopupCtrl::InvokeSubbreakReady(std::int64_t subbreakId) {
  if (_userSubbreakPopup) _userSubbreakPopup->Object()->SetActive(false);
  BattleEffectLink::InvokeHeartReady(this, subbreakId, true, nullptr);
}

void PopupCtrl::Skip3DEffect() { BattleEffectLink::Skip3DEffect(); }

// Uses the accessor and not the field, so the tutorial can fill the skill popup before the player
// has opened it.
void PopupCtrl::ManualUpdateForTutorial(int ap, int usableNum) {
  ApValue->SetValueInt(ap);
  skillSelectPopup()->ManualUpdateForTutorial(usableNum);
}

// Here too the popup is made if need be, and stays out of sight until a tab is opened.
void PopupCtrl::ShowTutorialTimeLeft(int seconds) { skillSelectPopup()->ShowTutorialTimeLeft(seconds); }

void PopupCtrl::TestUsersApi() { GuildBattlesApi::Users(); }

}  // namespace olvane
