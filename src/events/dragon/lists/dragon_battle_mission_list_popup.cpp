/*
 * Fills the dragon battle's mission list and the entries in it. The popup reads the current
 * missions and the term's rewards, works out which are new, and then lets row routines build the
 * entries over later frames while it writes the headings and saves what has been seen. Each entry
 * takes a ParamHash and branches into a day mission or a point reward; both branches share the
 * reward icon, the stamp and the progress bar. With IsResult set, an entry animates the bar from
 * the progress before the battle instead of setting it at once.
 */
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"

#include <algorithm>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/lists/screens.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/dragon_battle_term.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/popup_manager.h"

namespace olvane::DragonBattle {
namespace {

constexpr float BAR_WAIT = 0.4f;
// Of each list, far more than a term sets.
constexpr std::size_t MAX_ROWS = 100;
// Added once per frame, not per second: a run from empty to full takes about twenty frames, so its
// duration follows the frame rate.
constexpr float BAR_STEP = 0.05f;
constexpr float FLAVOR_WIDENING = 100;
constexpr char ACHIEVED_BG[] = "mission_yet_list_bg";

}  // namespace

DEFINE_COMPONENT(DragonBattleMissionListCtrl);
DEFINE_COMPONENT(DragonBattleMissionListPopup, FIELDS(dragonBattleMissionListCtrlPrefab));

// One entry.

void DragonBattleMissionListCtrl::Init(const ParamHash& param) {
  // Keeps a copy, since the list passes a temporary and DayMission() and PointReward() read the
  // parameters later.
  missionParam = param;
  if (param.IsDayMission) {
    viewDayMission(param);
  } else {
    viewPointMission(param);
  }
  viewNewBadge(param.IsNewBadge);
}

void DragonBattleMissionListCtrl::viewDayMission(const ParamHash& param) {
  dayView->SetActive(true);
  const Rec<DragonBattleMission>& mission = param.CurrentMission;
  // The lookup may find nothing, and the entry then counts as achieved: viewDayAchievementBar()
  // fills the bar and the stamp is shown.
  userMission = UserDragonBattleMission::First(
      [id = mission->Id](const UserDragonBattleMission& row) { return row.DragonBattleMissionId == id; });
  missionReward = DragonBattleMissionReward::First(
      [id = mission->Id](const DragonBattleMissionReward& row) { return row.DragonBattleMissionId == id; });
  rewardItem = missionReward ? missionReward->Item() : nullptr;
  dayMissionLabel->SetText(mission->Label);
  // Without a reward or its item, both labels keep the text they already have, and
  // LoadRewardIcon() leaves the picture alone.
  if (missionReward && rewardItem) {
    dayRewardLabel->SetText(Format("{0} {1:#,0}{2}", rewardItem->Label, missionReward->Amount, rewardItem->Unit));
    rewardAmountLabel->SetText(Format("x{0:#,0}", missionReward->Amount));
  }
  viewDayAchievementBar(param.IsResult);
  viewAchievementStamp(!userMission);
  LoadRewardIcon();
}

void DragonBattleMissionListCtrl::viewDayAchievementBar(bool isResult) {
  if (!userMission) {
    dayAchievementAmount->SetText("あと0体");
    achievementBar->SetValue(1);
    return;
  }
  dayAchievementAmount->SetText(Format("あと{0:#,0}体", userMission->Goal - userMission->Amount));
  const float goal = static_cast<float>(userMission->Goal);
  // On the result screen the bar moves by one kill. With a goal of 10 and an amount of 4, the
  // label reads 6 to go and the bar runs from 0.3 to 0.4.
  if (isResult) {
    showAchivementBarAnimation(static_cast<float>(userMission->Amount - 1), static_cast<float>(userMission->Amount),
                               goal);
  } else {
    // A goal of 0 gives a full bar rather than a division by zero.
    achievementBar->SetValue(goal > 0 ? static_cast<float>(userMission->Amount) / goal : 1);
  }
}

void DragonBattleMissionListCtrl::viewPointMission(const ParamHash& param) {
  pointView->SetActive(true);
  const Rec<DragonBattleReward>& reward = param.BattleReward;
  rewardItem = reward->Item();
  const std::string amount = reward->Amount ? Extentions::ToCommaString(*reward->Amount) : std::string();
  if (rewardItem) pointRewardLabel->SetText(Format("{0} {1:#,0}{2}", rewardItem->Label, amount, rewardItem->Unit));
  LoadRewardIcon();
  rewardAmountLabel->SetText(Format("x{0:#,0}", reward->Amount.value_or(1)));
  const bool loop = reward->KindEnum() == DragonBattleReward::KIND::UserLoop;
  if (loop) {
    pointMissionLabel->SetText(Format("以降 ドラゴンP {0:#,0} ごと", reward->Point));
    if (pointRewrdFlavorTextLabel)
      pointRewrdFlavorTextLabel->SetWidth(pointRewrdFlavorTextLabel->Width() + FLAVOR_WIDENING);
  } else {
    pointMissionLabel->SetText(Format("ドラゴンP {0:#,0}", reward->Point));
  }
  const Rec<UserDragonBattle>& state = param.UserDragonBattleState;
  if (param.IsResult) {
    const Rec<DragonBattleTerm> term = reward->DragonBattleTerm();
    // A reward without a term shows a remaining time of zero.
    remainTimeLabel->SetText(Format("あと{0}", KsCommon::RemainTimeFormatD(term ? term->GetRemainTime() : TimeSpan())));
    // The sprite grows by the width of the label, so the text has to be set first.
    remainTimeSprite->SetWidth(remainTimeSprite->Width() + remainTimeLabel->Width());
    viewPointAchivementBar(param);
    // The stamp is judged against the goal that held before the battle, the same one that
    // viewPointAchivementBar() runs the bar toward. Without an old record both fall back to the
    // current one.
    const Rec<UserDragonBattle> before = param.OldUserDragonBattle ? param.OldUserDragonBattle : state;
    viewAchievementStamp(state && state->DragonMissionP >= reward->GetGoalPoint(before));
    return;
  }
  if (pointRewrdFlavorTextLabel && rewardItem) pointRewrdFlavorTextLabel->SetText(rewardItem->FlavorText);
  viewAchievementStamp(state && state->DragonMissionP >= reward->GetGoalPoint(state));
  // A repeating reward has neither stamp nor bar in the list.
  if (loop) return achievementRoot->SetActive(false);
  // The bar stands where the result leaves it, at the points gained since the step before: left empty, it told a
  // player halfway to the reward that nothing was gained.
  const std::int64_t now = state ? state->DragonMissionP : 0;
  const std::int64_t last = reward->GetLastGoaledRewardPoint(state);
  const std::int64_t goal = reward->GetGoalPoint(state);
  ShowBarEnds(last, goal);
  // With the last step at 1,000, the goal at 3,000 and 1,500 points now, the bar stands at 500 /
  // 2,000 = 0.25. If the goal doesn't lie above the last step, there is no span to divide by and
  // the bar is full.
  achievementBar->SetValue(
      goal > last ? std::clamp(static_cast<float>(now - last) / static_cast<float>(goal - last), 0.0f, 1.0f) : 1.0f);
}

// Writes the points at which the bar begins and ends. Day missions don't call it, so their two end
// labels stay as the prefab has them.
void DragonBattleMissionListCtrl::ShowBarEnds(std::int64_t last, std::int64_t goal) {
  const auto show = [](const Ref<Label>& label, std::int64_t points) {
    label->Object()->SetActive(true);
    label->SetText(Format("{0:#,0}P", points));
  };
  show(achievementFromLabel, last);
  show(achievementToLabel, goal);
}

void DragonBattleMissionListCtrl::viewPointAchivementBar(const ParamHash& param) {
  const Rec<DragonBattleReward>& reward = param.BattleReward;
  const Rec<UserDragonBattle> before =
      param.OldUserDragonBattle ? param.OldUserDragonBattle : param.UserDragonBattleState;
  const std::int64_t now = param.UserDragonBattleState ? param.UserDragonBattleState->DragonMissionP : 0;
  const std::int64_t old = before ? before->DragonMissionP : 0;
  // Both ends of the bar come from the record before the battle; taken from the new record, they
  // could move to the next stretch and the bar would no longer show what the battle brought.
  const std::int64_t last = reward->GetLastGoaledRewardPoint(before);
  const std::int64_t goal = reward->GetGoalPoint(before);
  // A battle can carry the points past the goal, so the rest is held at 0 instead of turning
  // negative.
  pointAchievementAmountLabel->SetText(Format("あと{0:#,0}P", std::max<std::int64_t>(0, goal - now)));
  ShowBarEnds(last, goal);
  // The amounts are counted from the last step, not from zero. With the step at 1,000, the goal at
  // 3,000, 1,500 points before and 2,000 now, this passes 500, 1,000 and 2,000, and the bar runs
  // from 0.25 to 0.5.
  showAchivementBarAnimation(static_cast<float>(std::max<std::int64_t>(0, old - last)), static_cast<float>(now - last),
                             static_cast<float>(goal - last));
}

// Callers don't await it, so the bar goes on moving after Init() has returned. Amounts outside 0
// to max are clamped, and a max of 0 or less shows a full bar.
Routine DragonBattleMissionListCtrl::showAchivementBarAnimation(float oldAmount, float current, float max) {
  const float from = max > 0 ? std::clamp(oldAmount / max, 0.0f, 1.0f) : 1.0f;
  const float to = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 1.0f;
  float value = from;
  // Set before the wait, so that the old progress is visible until the bar starts to move.
  achievementBar->SetValue(value);
  co_await Seconds(BAR_WAIT);
  while (to >= value) {
    value += BAR_STEP;
    // The last addition can carry the value past 1, and the bar must not be given more than full.
    achievementBar->SetValue(std::min(value, 1.0f));
    co_await NextFrame();
  }
}

// Serves both kinds of entry, so it hides the amount labels of both. It runs after the amounts are
// written, and a shown stamp then covers them whatever they say.
void DragonBattleMissionListCtrl::viewAchievementStamp(bool show) {
  achievementStamp->SetActive(show);
  achievementBg->SetActive(!show);
  // The stamp stands where the points or kills still to go are written: once it is there, nothing is left to go.
  dayAchievementAmount->Object()->SetActive(!show);
  pointAchievementAmountLabel->Object()->SetActive(!show);
  if (show && bg) bg->SetSprite(ACHIEVED_BG);
}

void DragonBattleMissionListCtrl::viewNewBadge(bool isNew) {
  if (isNew) newMission->SetActive(true);
}

void DragonBattleMissionListCtrl::LoadRewardIcon() {
  if (rewardItem) ImageDownloadManager::LoadTexture(rewardItem, ICON_PING_TYPE::Small, rewardIcon);
}

// The popup.

void DragonBattleMissionListPopup::Init(Params param) {
  PopupManager::ShowPopupLetterBox();
  const int mapId = static_cast<int>(ArgsOf<DragonBattleMissionListPopup>(param).mapId);
  ImageDownloadManager::LoadTexture(CreateImageInfo(BackGroundUtil::FieldBgKind(mapId)), BG);
  BuildList();
}

// Does more than answer: it also remembers the highest new id, which BuildList() saves afterwards.
// With 12 as the last id checked, ids 11, 13 and 15 give false, true, true and leave 15 to be
// saved.
bool DragonBattleMissionListPopup::isNewMission(std::int64_t missionId) {
  if (missionId <= lastCheckedUserMissionId) return false;
  newCheckedUserMissionId = std::max(newCheckedUserMissionId, missionId);
  return true;
}

// The day's missions first, then the rewards of the points, each a few rows a frame.
Routine DragonBattleMissionListPopup::MakeRows(Routine missions, std::function<Routine()> rewards) {
  co_await Ended(missions);
  co_await Ended(rewards());
  table->Reposition();
}

void DragonBattleMissionListPopup::BuildList() {
  lastCheckedUserMissionId = Setting::DragonBattle::LastCheckedUserMissionId();
  newCheckedUserMissionId = 0;
  const RecList<DragonBattleMission> missions = DragonBattleMission::CurrentMissions();
  std::vector<bool> isNew;
  // Asked here for all missions, not inside missionRow: the rows are made over several frames, but
  // the highest new id has to be known when it is saved at the end of this method.
  for (const auto& mission : missions) isNew.push_back(isNewMission(mission->Id));
  const auto missionRow = [this, missions, isNew](std::size_t index) {
    const Ref<DragonBattleMissionListCtrl> entry =
        dragonBattleMissionListCtrlPrefab.Instantiate<DragonBattleMissionListCtrl>(gridRoot);
    entry->Init(DragonBattleMissionListCtrl::ParamHash(missions[index], isNew[index], false));
    // Zero padding makes the order of the names follow the ids: mission 12 begins with "21_0012"
    // and mission 103 with "21_0103". The "21_" prefix sorts ahead of the rewards' "31_".
    entry->Object()->SetName(Format("{0}{1:0000}{2}", DAY_MISSION_NUM, missions[index]->Id, entry->Object()->Name()));
  };
  // The end of the first mission stands for the whole list; if it has none, the label isn't
  // written.
  if (!missions.empty() && missions.front()->EndAt) {
    dragonBattleMissionTermLabel->SetText(missions.front()->EndAt->ToString("[M/d HH:mmまで]"));
  }

  const Rec<DragonBattleTerm> term = DragonBattleTerm::CurrentTerm();
  const RecList<UserDragonBattle> records = term ? term->UserDragonBattles() : RecList<UserDragonBattle>();
  const Rec<UserDragonBattle> state = Seq::FirstOrNull(records);
  const std::int64_t storedTermId = Setting::DragonBattle::LastCheckedDragonBattleTermId();
  // A player without a record in this term gets no badges, and the term isn't stored as checked
  // either, so the badges can still appear once a record exists.
  const bool termIsNew = state && state->DragonBattleTermId != storedTermId;
  const RecList<DragonBattleReward> rewards =
      Seq::Sorted(term ? term->DragonBattleRewards() : RecList<DragonBattleReward>(),
                  [](const Rec<DragonBattleReward>& a, const Rec<DragonBattleReward>& b) {
                    const bool loopA = a->KindEnum() == DragonBattleReward::KIND::UserLoop;
                    const bool loopB = b->KindEnum() == DragonBattleReward::KIND::UserLoop;
                    // Repeating rewards go below the others, whatever their step.
                    if (loopA != loopB) return !loopA;
                    // A reward without a step comes first.
                    return a->Step.value_or(-1) < b->Step.value_or(-1);
                  });
  const auto rewardRow = [this, rewards, state, termIsNew](std::size_t index) {
    const Ref<DragonBattleMissionListCtrl> entry =
        dragonBattleMissionListCtrlPrefab.Instantiate<DragonBattleMissionListCtrl>(gridRoot);
    entry->Init(DragonBattleMissionListCtrl::ParamHash(rewards[index], state, termIsNew, nullptr, false));
    // Named by position in the sorted list, not by id, so that sorting by name gives back the
    // order made above.
    entry->Object()->SetName(Format("{0}{1:00000000}{2}", POINT_MISSION_NUM, index, entry->Object()->Name()));
  };
  // Not awaited: the lines below run without waiting for the rows. The row functions therefore
  // hold copies of their lists, which outlive this call.
  MakeRows(RowFeed::Fill(this, missions.size(), MAX_ROWS, "The dragon battle's missions", missionRow), [=, this] {
    return RowFeed::Fill(this, rewards.size(), MAX_ROWS, "The dragon points' rewards", rewardRow);
  });
  const Rec<UserDragonBattle> current = UserDragonBattle::CurrentUserDragonBattle();
  dragonPointLabel->SetText(Extentions::ToCommaString(current ? current->DragonMissionP : 0));
  const Rec<DragonBattleTerm> currentTerm = current ? current->DragonBattleTerm() : nullptr;
  if (currentTerm && currentTerm->StartAt && currentTerm->EndAt) {
    dragonPointMissionTermLabel->SetText(
        Format("[{0} 〜 {1}まで]", currentTerm->StartAt->ToString("M/d"), currentTerm->EndAt->ToString("M/d HH:mm")));
  }
  // Saved only when it rises. With nothing new the value is still 0 and the setting stays as it
  // was.
  if (newCheckedUserMissionId > Setting::DragonBattle::LastCheckedUserMissionId()) {
    Setting::DragonBattle::SetLastCheckedUserMissionId(newCheckedUserMissionId);
  }
  if (termIsNew && term) Setting::DragonBattle::SetLastCheckedDragonBattleTermId(term->Id);
}

}  // namespace olvane::DragonBattle
