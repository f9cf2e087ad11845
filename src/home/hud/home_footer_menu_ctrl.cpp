/*
 * Redraws the home page's lower buttons once a second from the player's record and the terms of
 * the running events. Init takes in what is read once for the visit and then, outside the
 * tutorial, starts Refresh, a loop that calls the updaters for the battle, boss, mission and
 * present buttons in turn. The updaters work out their state anew from the models on each pass;
 * what they share between passes is the handful of flags that Init sets, so Init has to come
 * first.
 */
#include "home/hud/home_footer_menu_ctrl.h"

#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/tweener.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/badge_ctrl.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/campaigns/season_mission.h"
#include "model/campaigns/user_bingo_mission_board.h"
#include "model/campaigns/user_season_mission.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/capture/capture_event.h"
#include "model/dragon/dragon_battle_campaign.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/guildbattle/guild_battle_event_bravery.h"
#include "model/guildbattle/guild_battle_event_league.h"
#include "model/guildbattle/guild_ranking_battle.h"
#include "model/guildbattle/special_reward_guild_battle_term.h"
#include "model/king/guild_battle_event_king.h"
#include "model/masters/global_setting.h"
#include "model/missions/user_general_mission.h"
#include "model/missions/user_mission.h"
#include "model/missions/user_mission_reward.h"
#include "model/preferences/setting_home.h"
#include "model/raid/raid_event.h"
#include "model/region/guild_region_battle.h"
#include "model/scout/scout_event.h"
#include "model/tournament/guild_tournament_battle.h"
#include "model/user/user.h"
#include "shell/pages/base_page.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// Makes room for the battle button, or for an event's.
constexpr float SHIFTED_ROW_X = -85;
// The grand prix sword is drawn a little right of its button's centre.
constexpr std::string_view GRANPRI_SWORD = "btn_reward_granpri_sword";
constexpr float GRANPRI_SWORD_X = -4;
// The battle time's place on its plate, right of its word.
constexpr float BATTLE_TIME_X = 20;

// The front of the battle button during a battle event; empty in an ordinary battle.
std::string_view EventBattleEmblem() {
  // The order settles which emblem wins when terms overlap, with the special rule before
  // everything else. A ranking battle looks at the king event too: with that open it gets the
  // combined picture, and the king's own emblem is reached only when no ranking battle is in term.
  if (GuildBattleEvent::InTerm()) return "btn_special_rule_battle_sword";
  if (SpecialRewardGuildBattleTerm::InTerm()) return "btn_reward_battle_sword";
  if (GuildRankingBattle::InTerm()) {
    return GuildBattleEventKing::IsOpen() ? "btn_ranking_battle_with_event_king_battling" : GRANPRI_SWORD;
  }
  if (GuildBattleEventKing::InTerm()) return "btn_guild_battle_event_king_battling";
  if (GuildBattleEventLeague::InTerm()) return "btn_guild_battle_event_league_sword";
  if (GuildBattleEventBravery::InTerm()) return "btn_guild_battle_event_damage_ranking";
  if (GuildRegionBattle::InTerm()) return "btn_RegionBattle_sword";
  if (GuildTournamentBattle::InTerm()) return "btn_tournament_battle_sword";
  return {};
}

void SetPulsing(const Ref<Sprite>& face, bool isPulsing) {
  const Ref<Tweener> pulse = face->Get<Tweener>();
  if (isPulsing) {
    // Refresh comes here every second, so a pulse that is already playing is left to run on
    // instead of being started again.
    if (!pulse->IsPlaying()) pulse->PlayForward();
  } else {
    // Back to the tween's start before it stops, so that the face is not left halfway through a
    // pulse.
    pulse->ResetToBeginning();
    pulse->Stop();
  }
}

// An entry to something that is not open now is greyed, and takes no tap.
void SetOpen(const Ref<SceneObject>& button, const Ref<Sprite>& face, bool isOpen) {
  face->SetGrey(!isOpen);
  button->Get<Button>()->SetEnabled(isOpen);
}

bool HasNewDailyMission(const User& me) {
  const DateTime now = Times::Now();
  const int lastCheckedId = Setting::Home::LastCheckedUserGeneralDailyMissionId();
  return Seq::Any(me.UserGeneralMissions(), [&](const Rec<UserGeneralMission>& mission) {
    // The id test relies on later missions having higher ids: with 40 as the last checked, an open
    // daily mission 41 counts as new and mission 40 does not.
    return mission->IsDaily() && mission->ExpiredAt > now && !mission->ClearedAt && mission->Id > lastCheckedId;
  });
}

// The rewards that the mission list still pays: of missions that have expired, nothing comes.
int MissionRewardCount(const User& me) {
  const DateTime now = Times::Now();
  // Three lists make up one number: two general rewards, one season reward and one bingo reward
  // give 4. The bingo rows are counted without a look at the time.
  return Seq::Count(me.UserGeneralMissions(), [now](const auto& row) { return row->IsRewardWaiting(now); }) +
         Seq::Count(me.UserSeasonMissions(), [now](const auto& row) { return row->IsRewardWaiting(now); }) +
         Seq::Count(UserMissionReward::FindByUserId(me.Id), &UserMissionReward::IsBingo);
}

}  // namespace

DEFINE_COMPONENT(HomeFooterMenuCtrl);

void HomeFooterMenuCtrl::Init(const std::vector<DragonBattleGuerrillaInfo>& guerrillas) {
  // Kept so that UpdateBossButton can tell when guerrilla time starts or ends after this.
  isOldGuerrillaDragon = DragonBattleGuerrilla::IsGuerrillaTimeNow();
  // An entry without a RemainAmount counts as still open. Amounts of 0 and none give true; 0 and 0
  // give false, and so does an empty list.
  isGuerrillaOpen = isOldGuerrillaDragon && Seq::Any(guerrillas, [](const DragonBattleGuerrillaInfo& info) {
                      return !info.RemainAmount || *info.RemainAmount > 0;
                    });
  isDragonBattleTutorialFinished = User::Me()->IsDragonBattleTutorialFinished();
  isCountdownPresentOpen = GlobalSetting::IsTreasureBoxStart();
  if (!isCountdownPresentOpen) ShowCountdownPresentComingSoon();
  // All badges and timers start hidden, and stay so in the tutorial.
  if (!TutorialManager::NowTutorial()) Refresh().HostOn(Object()->GetInParent<BasePage>());
}

Routine HomeFooterMenuCtrl::Refresh() {
  while (true) {
    // Fetched again on each pass, so that the updaters work on the current record and not on one
    // kept from Init.
    const Rec<User> me = User::Me();
    UpdateBattleButton(*me);
    UpdateBossButton();
    UpdateMissionButton(*me);
    // Skipped while the boxes have not started, or the pass would hide the start date that
    // ShowCountdownPresentComingSoon has put up.
    if (isCountdownPresentOpen) UpdateCountdownPresent(*me);
    co_await Times::UntilNextSecond();
  }
}

bool HomeFooterMenuCtrl::IsEventTerm() {
  return !EventBattleEmblem().empty() || CaptureEvent::CurrentEvent() || ScoutEvent::CurrentEvent() ||
         RaidEvent::CurrentEvent() || GuildRegionBattle::PrepareEvent();
}

void HomeFooterMenuCtrl::UpdateBattleButton(const User& me) {
  const bool inBattle = me.InBattle();
  battleButton->SetActive(inBattle);
  // This comes before the return below because an event shifts the row without a battle too. With
  // a raid event alone the row stands at -85 and the battle button stays hidden; with neither, the
  // row goes back to 0.
  mainRoot->SetLocalX(inBattle || IsEventTerm() ? SHIFTED_ROW_X : 0);
  if (!inBattle) return;

  const std::string emblem(EventBattleEmblem());
  const bool isEvent = !emblem.empty();
  battleButtonSprite->SetSprite(isEvent ? "btn_reward_battle" : "btn_battle");
  battleButtonFrontSprite->SetSprite(isEvent ? emblem : "btn_battle_sword");
  // Once moved, the sword keeps its place for the rest of the visit.
  if (emblem == GRANPRI_SWORD) battleButtonFrontSprite->Object()->SetLocalX(GRANPRI_SWORD_X);
  battleButtonEffectNormal->SetActive(!isEvent);
  battleButtonEffectEvent->SetActive(isEvent);
  // The time left carries its word; in the extra time the plate says so alone.
  const bool inTime = me.InBattleWithoutLossTime();
  battleTimeLimitWord->SetActive(inTime);
  battleTimeLimitLabel->Object()->SetLocalX(inTime ? BATTLE_TIME_X : 0);
  // The countdown runs to the end without loss time, which can pass while InBattle still holds;
  // from then on the fixed text takes its place.
  battleTimeLimitLabel->SetText(inTime ? KsCommon::RemainTimeFormatMS(me.BattleEndAtWithoutLossTime() - Times::Now())
                                       : "延長中");
}

void HomeFooterMenuCtrl::UpdateBossButton() {
  const bool isGuerrillaTime = DragonBattleGuerrilla::IsGuerrillaTimeNow();
  // The exchange stores the new state and yields the old one, so the test is true once for each
  // change. The amounts given to Init speak only for the guerrilla time running then, and one that
  // begins later is taken as open. The flag is also set when the time ends, which shows nothing by
  // itself, because showsGuerrilla asks for isGuerrillaTime as well.
  if (std::exchange(isOldGuerrillaDragon, isGuerrillaTime) != isGuerrillaTime) isGuerrillaOpen = true;

  // Out of a hunt's term the button promises nothing: no badge, no timer, no pulse.
  const bool isHeld = DragonBattleTerm::IsHeld();
  SetOpen(bossButton, bossSprite, isHeld);
  // A greyed button says why it takes no tap.
  bossClosedPlate->SetActive(!isHeld);
  // At most one of the three signs shows: guerrilla goes before chase, and chase before campaign.
  // Until the dragon battle tutorial is finished, the guerrilla badge shows for the whole of a
  // held term, whatever the hour. With a chased dragon in an open guerrilla time, the badge shows
  // and the escape timer stays off.
  const bool showsGuerrilla = isHeld && (!isDragonBattleTutorialFinished || (isGuerrillaTime && isGuerrillaOpen));
  const bool showsChase = isHeld && !showsGuerrilla && UserDragon::IsChased();
  bossGuerrillaBadge->SetActive(showsGuerrilla);
  bossChaseTimeLimit->SetActive(showsChase);
  bossCampaignBadge->SetActive(isHeld && !showsGuerrilla && !showsChase &&
                               DragonBattleCampaign::IsDragonBattleCampaignTimeNow());
  if (showsChase) bossChaseTimeLimitLabel->SetText(KsCommon::RemainTimeFormatMS(UserDragon::ChasedDragonEscapeTime()));
  SetPulsing(bossSprite, showsGuerrilla);
}

void HomeFooterMenuCtrl::UpdateMissionButton(const User& me) {
  const bool hasBingo = me.UserBingoMissionBoards.Any();
  // A bingo board outranks rookie missions, and those outrank the plain face.
  if (hasBingo) {
    missionSprite->SetSprite("btn_bingo_mission");
  } else {
    missionSprite->SetSprite(UserMission::MyRookieMissions().empty() ? "btn_mission" : "btn_rookie_mission");
  }

  const bool hasSeason = SeasonMission::ExistCurrentMission();
  // A bingo board hides both badges, and a running season hides the one for new daily missions.
  // The reward count below depends on neither.
  missionSpecialBadge->SetActive(!hasBingo && hasSeason);
  missionNewBadge->SetActive(!hasBingo && !hasSeason && HasNewDailyMission(me));

  const int rewardCount = MissionRewardCount(me);
  missionCompletedCountBadgeCtrl->Init(rewardCount);
  SetPulsing(missionSprite, rewardCount > 0);
}

void HomeFooterMenuCtrl::UpdateCountdownPresent(const User& me) {
  const Rec<UserTreasureBox> box = me.UserTreasureBox();
  // Three states come out of this: without a box neither badge nor timer shows, a box ready to
  // open has the badge and the pulse, and one still waiting has the timer.
  const bool canOpen = box && box->IsReceive();
  countdownPresentBadge->SetActive(canOpen);
  countdownPresentTimeLimit->SetActive(box && !canOpen);
  SetPulsing(countdownPresentButtonSprite, canOpen);
  if (!box || canOpen) return;
  countdownPresentTimeLimitLabel->SetText(
      Format("開封まで\n[FFFF00]{0}[-]", KsCommon::RemainTimeFormatDayToHMS(box->LimitTime())));
}

void HomeFooterMenuCtrl::ShowCountdownPresentComingSoon() {
  SetOpen(countdownPresentButton, countdownPresentButtonSprite, false);
  const DateTime start = GlobalSetting::instance()->TreasureBoxStartAt;
  countdownPresentTimeLimit->SetActive(true);
  // Each number is padded to two digits: a start on 5 April at 9:00 reads 04/05 above 09:00.
  countdownPresentTimeLimitLabel->SetText(
      Format("{0:D2}/{1:D2}\n{2:D2}:{3:D2}開始", start.Month(), start.Day(), start.Hour(), start.Minute()));
}

}  // namespace olvane
