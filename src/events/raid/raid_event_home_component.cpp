/*
 * Runs the raid part of the home screen: orbs towards a summon, the player's undefeated boss, RP,
 * fevers and missions. Init takes the needed orbs from the event and refreshOrb the held ones;
 * their difference, orbLimitCounts, decides through isCanSummon which panels show. For a gained
 * orb, IsGetOrbCanSummon tells whether it completes the set and GetOrb marks the gain. PostSync
 * then tries the summon, or GainsNotSent lowers the block when no answer will come. AlwaysUpdate
 * repaints the panels until the event ends and LeaveEvent switches the object off.
 */
#include "events/raid/raid_event_home_component.h"

#include <algorithm>

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/raid/raid_battle_moves.h"
#include "events/raid/screens.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/field/field_block.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "model/account/bot_util.h"
#include "model/preferences/setting_events.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

constexpr int MOST_SHOWN_ORBS = 999;
constexpr float PRESS_FADE_SECONDS = 0.1f;
constexpr double HELP_BALLOON_SECONDS = 1;

Rec<UserRaid> MyRaid() { return User::Me()->UserRaid(); }

// Gives an index into the per-colour arrays, which are filled red, yellow, green, blue, so the
// enumerators from RAID_RED_P on must keep that order. The clamp keeps other types within the
// arrays' range.
int ColorOf(HOME_ITEM_TYPE type) {
  return std::clamp(static_cast<int>(type) - static_cast<int>(HOME_ITEM_TYPE::RAID_RED_P), 0,
                    RaidEventHomeComponent::COLORS - 1);
}

}  // namespace

DEFINE_COMPONENT(RaidEventHomeComponent,
                 FIELDS(summonRaidBossHelpBalloonTemplate, getOrbCountEffect, thumbCardCtrlTemplate,
                        thumbBeastCtrlTemplate, timeFeverEffect3DTemplate, timeFeverEffect2DTemplate,
                        rareBossFeverEffect3DTemplate, rareBossFeverEffect2DTemplate),
                 ACTIONS(OnPress, OnClickEventInfoButton, OnClickDailyMissionButton, OnClickSummon, OnClickGoBattle,
                         OnClickSupportList));

// Needing 10 and holding 4 leaves 6; holding 12 leaves 0, not -2. The cap applies to the stored
// limit as well as to the label.
int RaidEventHomeComponent::OrbLimitCount(int need, int held) { return std::clamp(need - held, 0, MOST_SHOWN_ORBS); }

Rec<UserRaidBossBattle> RaidEventHomeComponent::myUserRaidBossBattle() const {
  return User::Me()->UserRaidBossBattle();
}

// A battle record can remain after the boss is defeated, so its presence alone is not enough.
bool RaidEventHomeComponent::isBossRaiding() const {
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  return battle && !battle->Defeated;
}

// Reads the working limits rather than the user's record, so deductions made by IsGetOrbCanSummon
// count before the next refreshOrb.
bool RaidEventHomeComponent::isCanSummon() const {
  return std::ranges::none_of(orbLimitCounts, [](int count) { return count > 0; });
}

std::vector<Ref<SceneObject>> RaidEventHomeComponent::OrbSprites() const {
  const WiredList<SceneObject>& sprites = isBossRaiding() ? summonRaidBossOrbSprites : orbSprites;
  return {sprites.begin(), sprites.end()};
}

void RaidEventHomeComponent::Init() {
  homeQuestPage = World::FindComponent<HomeQuestPage>();
  homeQuestCtrl = World::FindComponent<HomeQuestCtrl>();
  if (homeQuestPage && homeQuestPage->ExpFrame()) {
    homeQuestPage->ExpFrame()->LowerItemFrame(ITEM_FRAME_POSITION_Y);
  }
  fevers.Attach(World::Find("HomeCtrl2"), homeQuestPage);

  const Rec<RaidEvent> event = RaidEvent::CurrentEvent();
  // Storing the new id makes this reset run once per event, not at every Init.
  if (event && event->Id != Setting::RaidEvent::EventId()) {
    Setting::RaidEvent::SetEventId(static_cast<int>(event->Id));
    Setting::RaidEvent::ResetShowId();
    BotUtil::ClearBotFlag();
  }
  if (event) {
    // Must be set before refreshOrb below, which measures the held orbs against these needs.
    summonNeedOrbCounts = {event->UseRaidOrbRed, event->UseRaidOrbYellow, event->UseRaidOrbGreen,
                           event->UseRaidOrbBlue};
  }
  notSummonRaidUIRoot->SetActive(!isBossRaiding());
  summonRaidUIRoot->SetActive(isBossRaiding());
  TweenAlpha::Begin(possessionOrbCountUIRoot, 0, 0);
  refreshOrb();
  missions.setNextRewardIconForDefeatedCount();
  // Comes after refreshOrb because the choice of panels depends on the limits computed there.
  ApplyPanelSwitch();
  if (isBossRaiding()) {
    bossPanel.summonRaidBossDisplayInit();
    summonRaidBossDisplayUpdate();
  }
  RpImpl();
  feverCheck();
  eventInfoButton->SetActive(!User::Me()->InBattle());
  showEventTimeLimit();
}

Routine RaidEventHomeComponent::AfterInit(Rec<HomeApi::InitAnswer> home) {
  missions.postClearEventMission();
  co_await NextFrame();
}

void RaidEventHomeComponent::PostSync(const Data& data) {
  // An answer has come, so GainsNotSent no longer has a block to lower.
  isSummonBlockRaised = false;
  // During a hero's attack isGetOrb stays set, so a later sync can still try the summon.
  if ((homeQuestCtrl && homeQuestCtrl->IsHeroAttacking()) || !isGetOrb) {
    FieldBlock::Lower();
    return;
  }
  isGetOrb = false;
  refreshOrb();
  // Cleared missions are posted here only if summon() returns false.
  if (!summon()) missions.postClearEventMission();
}

void RaidEventHomeComponent::GainsNotSent() {
  // No answer will come to lower what the field raised for the summon; the next sending still tries it.
  if (!std::exchange(isSummonBlockRaised, false)) return;
  // The exchange has already cleared the flag, so a repeated call lowers nothing. isGetOrb is left
  // as it was, which lets the next sync try again.
  FieldBlock::Lower();
}

void RaidEventHomeComponent::AlwaysUpdate() {
  // While this flag is set nothing is repainted, and even the end of the event waits.
  if (isSummonEffect) return;
  if (!RaidEvent::CurrentEvent()) return LeaveEvent();
  if (isBossRaiding()) {
    summonRaidBossDisplayUpdate();
  } else {
    notSummonRaidUIRoot->SetActive(true);
    summonRaidUIRoot->SetActive(false);
  }
  ApplyPanelSwitch();
  feverCheck();
  eventInfoButton->SetActive(!User::Me()->InBattle());
  showEventTimeLimit();
}

// Gives back the item frame that Init lowered, which lies outside this object, before switching
// the object off.
void RaidEventHomeComponent::LeaveEvent() {
  fevers.hideRareBossFeverEffect();
  fevers.hideTimeFeverEffect();
  if (homeQuestPage && homeQuestPage->ExpFrame()) {
    homeQuestPage->ExpFrame()->ReturnItemFrame();
  }
  Object()->SetActive(false);
}

// RP and missions exclude each other: RP shows with a living boss or a full set of orbs, missions
// otherwise. The summon button needs the full set and no living boss.
void RaidEventHomeComponent::ApplyPanelSwitch() {
  const bool raiding = isBossRaiding();
  const bool canSummon = isCanSummon();
  rpRoot->SetActive(raiding || canSummon);
  summonRaidButton->SetActive(canSummon && !raiding);
  if (raiding || canSummon) {
    missions.HideMissionAndReward();
  } else {
    missions.displayEventMissionOrDailyMission();
  }
}

void RaidEventHomeComponent::refreshOrb() {
  if (const Rec<UserRaid> raid = MyRaid()) {
    possessionOrbCounts = {raid->RaidOrbRed, raid->RaidOrbYellow, raid->RaidOrbGreen, raid->RaidOrbBlue};
  } else {
    possessionOrbCounts = {};
  }
  orbCountDisplayUpdate();
}

void RaidEventHomeComponent::orbCountDisplayUpdate() {
  for (int color = 0; color < COLORS; ++color) {
    const int need = summonNeedOrbCounts[color];
    const int held = possessionOrbCounts[color];
    orbLimitCounts[color] = OrbLimitCount(need, held);
    // Needing 5 and holding 5 gives 0 and is met; a need of 0 is met with no orbs at all.
    const bool isMet = need - held < 1;
    orbLimitCountRoots[color]->SetActive(!isMet);
    orbOkRoots[color]->SetActive(isMet);
    if (isMet) {
      summonRaidBossOrbEffects[color]->SetActive(true);
    } else {
      orbLimitCountLabels[color]->SetText(std::to_string(orbLimitCounts[color]));
    }
    // The first colour code is for holding none and the second for holding at least one, even if
    // that is too few. Only the held count is capped, not the need.
    possessionOrbCountOrbCountLabels[color]->SetText(
        Format(TEXT_POSSESSION_ORB_COUNT, held < 1 ? "FF0000" : "FFFF00", std::clamp(held, 0, MOST_SHOWN_ORBS), need));
  }
}

bool RaidEventHomeComponent::IsGetOrbCanSummon(HOME_ITEM_TYPE type, int count) {
  int& limit = orbLimitCounts[ColorOf(type)];
  // With limits 2, 0, 0, 0, a gain of 2 in the first colour closes the last gap. A larger gain
  // takes the limit below zero, which the tests treat as met, until refreshOrb computes it anew.
  limit -= count;
  if (std::ranges::any_of(orbLimitCounts, [](int left) { return left > 0; })) return false;
  const bool isSummoning = !isBossRaiding() && notSummonRaidUIRoot->ActiveInHierarchy() && !User::Me()->InBattle();
  // Remembered so that GainsNotSent knows there is a block to lower.
  if (isSummoning) isSummonBlockRaised = true;
  return isSummoning;
}

void RaidEventHomeComponent::GetOrb(HOME_ITEM_TYPE type, int count) {
  isGetOrb = true;
  const int color = ColorOf(type);
  // This sum serves the test below; refreshOrb at the end reloads the counts from the user's raid
  // record.
  possessionOrbCounts[color] += count;
  // The effect plays once the colour is complete, or for every gain while a boss lives. Needing 5
  // with 3 held, a gain of 1 shows none and a gain of 2 shows "+2".
  if (summonNeedOrbCounts[color] - possessionOrbCounts[color] < 1 || isBossRaiding()) {
    const Ref<SceneObject> effect = getOrbCountEffect.Instantiate(OrbSprites().at(color));
    if (const Ref<Label> label = effect->GetInChildren<Label>()) label->SetText("+" + std::to_string(count));
  }
  refreshOrb();
}

void RaidEventHomeComponent::OnPress(bool pressed) {
  TweenAlpha::Begin(possessionOrbCountUIRoot, PRESS_FADE_SECONDS, pressed ? 1.f : 0.f);
}

void RaidEventHomeComponent::summonRaidBossDisplayUpdate() {
  if (!myUserRaidBossBattle()) return;
  notSummonRaidUIRoot->SetActive(false);
  summonRaidUIRoot->SetActive(true);
  // Has to be asked before the update below hands the new HP to the changer, which is what the
  // loss is measured against. The balloon routine isn't awaited, so the update follows without its
  // delays.
  if (bossPanel.HasLostHp()) helpBalloonImpl();
  bossPanel.summonRaidBossDisplayUpdate();
}

Routine RaidEventHomeComponent::helpBalloonImpl() {
  // Waits only if a visible combo is fading out; otherwise the balloon appears at once.
  if (bossPanel.HideCombo()) co_await Seconds(RaidEventHomeBossPanel::COMBO_FADE_SECONDS);
  bossPanel.ShowHelpBalloon();
  co_await Seconds(HELP_BALLOON_SECONDS);
  bossPanel.ShowCombo();
}

void RaidEventHomeComponent::feverCheck() {
  const Rec<UserRaidBossBattle> mine = myUserRaidBossBattle();
  // A raiding boss implies a battle record, so mine is not null where it is read.
  const Rec<RaidBoss> myBoss = isBossRaiding() ? RaidBoss::Find(mine->RaidBossId) : nullptr;
  fevers.feverCheck(myBoss && myBoss->IsRare());
}

// Loops without end and is started by Init without being awaited. Each pass works out the RP
// again, so regained points appear without a sync.
Routine RaidEventHomeComponent::RpImpl() {
  while (true) {
    if (const Rec<UserRaid> raid = MyRaid()) {
      const int rp = raid->GetRPWithRegain();
      rpNumLabel->SetText("RP " + Extentions::ToCommaString(rp));
      rpProgressBar->SetValue(raid->MaxRp > 0 ? static_cast<float>(rp) / static_cast<float>(raid->MaxRp) : 0.f);
    }
    co_await Times::UntilNextSecond();
  }
}

void RaidEventHomeComponent::showEventTimeLimit() {
  if (const Rec<RaidEvent> event = RaidEvent::CurrentEvent()) {
    eventTimeLimitLabel->SetText(KsCommon::RemainTimeFormatD(event->TermTo - Times::Now()));
  }
}

void RaidEventHomeComponent::OnClickEventInfoButton() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_RAID_INDEX()},
                                    {.refreshType = REFRESH_TYPE::ForcePage});
}

void RaidEventHomeComponent::OnClickDailyMissionButton() {
  // Marked as seen before the popup is created.
  missions.MarkListSeen();
  PopupManager::CreatePopup<RaidEventDailyMissionListPopup>();
}

}  // namespace olvane
