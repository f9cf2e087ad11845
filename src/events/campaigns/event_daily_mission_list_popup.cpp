/*
 * Shows the day's event missions in order of Id and keeps the list in step with the player while
 * the popup stands. A derived popup gives the missions and the row template; CleateMissionList
 * sorts them, notes what the rows will show and starts feeding them in. Update then rebuilds the
 * list when the day's first mission changes, and otherwise refreshes the rows when the player's
 * mission or amount does. NowRow picks the player's row for today, and StatusOf places each
 * mission before, at or after it.
 */
#include "events/campaigns/event_daily_mission_list_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/text_operations.h"
#include "model/capture/user_capture.h"
#include "model/events/event_mission.h"
#include "model/events/user_event_mission.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"

namespace olvane {
namespace {

constexpr char GUIDE_LINE[] = "ここにあるのが今日のミッションだよ♪\n豪華報酬が手に入るから順番に達成して行ってね♪";
constexpr float GUIDE_ENTRY = 0.5f;
constexpr float TYPING_STEP = 0.02f;
// An event's missions of every day, with room to spare: events last weeks.
constexpr std::size_t MAX_MISSIONS = 100;

using STATUS = EventDailyMissionListItem::MISSION_STATUS;

// Missions are cleared in order of Id, so one row tells the state of them all. With the row at
// mission 12, 3 of 5 done, mission 11 is Clear, 12 is Target and 13 is NotClear. At 5 of 5 mission
// 12 turns Clear, and nothing is Target until the row moves on.
STATUS StatusOf(const EventMission& mission, const UserEventMission& row) {
  if (mission.Id == row.EventMissionId && row.Amount != mission.Goal) return STATUS::Target;
  if (mission.Id > row.EventMissionId) return STATUS::NotClear;
  return STATUS::Clear;
}

}  // namespace

DEFINE_COMPONENT(EventDailyMissionListItem);
DEFINE_COMPONENT(EventDailyMissionListPopup);
DEFINE_COMPONENT(CaptureEventDailyMissionListPopup);

void EventDailyMissionListItem::Init(const EventMission& eventMission, const UserEventMission& userEventMission,
                                     MISSION_STATUS missionStatus) {
  shownId = eventMission.Id;
  ShowProgress(eventMission, userEventMission, missionStatus);

  const Rec<Item> item = eventMission.ItemId ? Item::Find(*eventMission.ItemId) : nullptr;
  rewardItemTexture->SetTexture(nullptr);
  if (item) ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, rewardItemTexture);
  // A single item gets no number on its picture; the name label below gives the amount in either
  // case.
  rewardItemAmountLabel->Object()->SetActive(eventMission.ItemAmount > 1);
  rewardItemAmountLabel->SetText("×" + Extentions::ToCommaString(eventMission.ItemAmount));
  rewardItemNameLabel->SetText(Format("報酬:{0}×{1:#,0}", item ? item->Label : "", eventMission.ItemAmount));
  missionNameLabel->SetText(eventMission.Label);
}

void EventDailyMissionListItem::ShowProgress(const EventMission& eventMission, const UserEventMission& userEventMission,
                                             MISSION_STATUS missionStatus) {
  nowMissionIcon->SetActive(missionStatus == STATUS::Target);
  clearIcon->SetActive(missionStatus == STATUS::Clear);
  // On for the mission in hand as well, which therefore shows this icon together with
  // nowMissionIcon.
  notClearIcon->SetActive(missionStatus != STATUS::Clear);
  const int goal = eventMission.Goal;
  // The amount in userEventMission belongs to the mission in hand alone, so the other rows must
  // not use it. For a goal of 5 a row ahead shows 0/5, a cleared one 5/5, and the target with 3
  // done shows 3/5 and a bar at 0.6.
  switch (missionStatus) {
    case STATUS::NotClear:
      bgSprite->SetSprite("mission_list_bg_other");
      missionProgressSlider->SetValue(0);
      missionProgressCountLabel->SetText(Format("{0}/{1}", 0, goal));
      break;
    case STATUS::Target:
      bgSprite->SetSprite("mission_list_bg_focus");
      missionProgressSlider->SetValue(goal > 0 ? static_cast<float>(userEventMission.Amount) / goal : 0);
      missionProgressCountLabel->SetText(Format("{0}/{1}", userEventMission.Amount, goal));
      break;
    case STATUS::Clear:
      bgSprite->SetSprite("mission_list_bg_clear");
      missionProgressSlider->SetValue(1);
      missionProgressCountLabel->SetText(Format("{0}/{1}", goal, goal));
      break;
  }
}

void EventDailyMissionListPopup::Init(Params param) {
  Base::Init(param);
  dailyMissionUpdateDateTimeLabel->SetText("毎日 4:00");
}

UserEventMission EventDailyMissionListPopup::NowRow() const {
  // The newest row of one of today's missions, as the server counts today's medal points into; a row of another day
  // (yesterday's, or one the day has not come to) tells nothing of today. Before today's first mission, a row of the
  // player's that has not begun.
  const auto isToday = [this](const Rec<UserEventMission>& row) {
    // Today is decided by the listed missions, not by a date, so orderedMissions has to be filled
    // before NowRow is called.
    return std::ranges::any_of(orderedMissions,
                               [&](const auto& mission) { return mission->Id == row->EventMissionId; });
  };
  if (const Rec<UserEventMission> now = UserEventMission::NowUserEventMission(); now && isToday(now)) return *now;
  const auto today = Seq::Where(User::Me()->UserEventMissions(), isToday);
  if (const Rec<UserEventMission> newest = Seq::MaxBy(today, &UserEventMission::Id)) return *newest;
  UserEventMission provisional;
  if (!orderedMissions.empty()) provisional.EventMissionId = orderedMissions.front()->Id;
  return provisional;
}

void EventDailyMissionListPopup::CleateMissionList(const RecList<EventMission>& missions,
                                                   const std::string& rowTemplate) {
  // Stopped first, as a feed still running would add rows of the old list to the new one.
  rowFeed.Stop();
  for (const Ref<EventDailyMissionListItem>& row : rows) {
    if (row) row->Object()->Destroy();
  }
  rows.clear();
  orderedMissions.clear();
  // Set before the early return, so a day without missions is remembered as 0 and Update does not
  // rebuild the empty list each time. Until the first list is made it has no value, and Update
  // leaves the list alone.
  shownFirstId = missions.empty() ? 0 : Seq::MinBy(missions, &EventMission::Id)->Id;
  if (missions.empty()) return;
  orderedMissions = Seq::OrderBy(missions, &EventMission::Id);
  const UserEventMission row = NowRow();
  // Noted here so that Update has something to compare with; it redraws only when one of the two
  // differs.
  shownMissionId = row.EventMissionId;
  shownAmount = row.Amount;

  const Template source = Template::Load(rowTemplate);
  // The list and template are captured by value, because rows are made after this method has
  // returned.
  const auto makeRow = [this, source, listed = orderedMissions](std::size_t index) {
    const auto item = source.Instantiate<EventDailyMissionListItem>(listRoot);
    // Padding with zeros makes the names sort as text in the order of the index; unpadded, 10
    // would come before 9.
    item->Object()->SetName(fmt::format("{:024}", index));
    // Read anew for each row, so one that is fed in late starts from the progress of that moment.
    const UserEventMission now = NowRow();
    item->Init(*listed[index], now, StatusOf(*listed[index], now));
    rows.push_back(item);
  };
  const auto repositioned = [this] {
    if (const Ref<Table> table = listRoot->Get<Table>()) table->Reposition();
  };
  rowFeed =
      RowFeed::Fill(this, orderedMissions.size(), MAX_MISSIONS, "The event's daily missions", makeRow, repositioned);
}

void EventDailyMissionListPopup::Update() {
  Base::Update();
  // The day's missions give way to the next day's at its turn, as the list opened then would show them.
  if (const RecList<EventMission> today = TodaysMissions();
      shownFirstId && (today.empty() ? 0 : Seq::MinBy(today, &EventMission::Id)->Id) != *shownFirstId) {
    CleateMissionList(today, RowTemplate());
  }
  if (orderedMissions.empty()) return;
  const UserEventMission now = NowRow();
  // What a row shows follows from the player's mission and its amount alone; the row's state tells nothing more.
  if (now.EventMissionId == shownMissionId && now.Amount == shownAmount) return;
  shownMissionId = now.EventMissionId;
  shownAmount = now.Amount;
  // While the feed is still running there are fewer rows than missions. The two are matched by
  // index, so rows must stay in the order of orderedMissions.
  for (std::size_t index = 0; index < rows.size() && index < orderedMissions.size(); ++index) {
    if (rows[index]) rows[index]->ShowProgress(*orderedMissions[index], now, StatusOf(*orderedMissions[index], now));
  }
}

std::vector<Ref<Tweener>> EventDailyMissionListPopup::TweenBalloon() {
  // Looked up on first use and then kept; an empty result is looked up again next time.
  if (tweenBalloon.empty()) tweenBalloon = balloon->GetAll<Tweener>();
  return tweenBalloon;
}

Routine EventDailyMissionListPopup::PlayDozuzuStory() {
  label->SetText("");
  dozuzuTalkRoot->SetActive(true);
  dozuzuAnimator->Object()->SetActive(true);
  co_await Seconds(GUIDE_ENTRY);
  if (const std::vector<Ref<Tweener>> tweens = TweenBalloon(); !tweens.empty()) tweens.front()->Replay();
  // Split by character rather than by byte: the line is Japanese, and a cut inside a character
  // would show broken text. Fifty characters take about one second to type.
  const std::vector<std::string> characters = Characters(GUIDE_LINE);
  std::string shown;
  for (const std::string& character : characters) {
    shown += character;
    label->SetText(shown);
    co_await Seconds(TYPING_STEP);
  }
}

RecList<EventMission> CaptureEventDailyMissionListPopup::TodaysMissions() const {
  return EventMission::TodayMissionListForCapture().value_or(RecList<EventMission>());
}

void CaptureEventDailyMissionListPopup::Init(Params param) {
  const RecList<EventMission> today = TodaysMissions();
  CleateMissionList(today, ROW_TEMPLATE);
  if (!today.empty()) {
    const int day = today.front()->Day;
    // The setting holds Day + 1. On Day 3 it becomes 4, so a second opening that day finds 4 < 4
    // false, and on Day 4 the test 4 < 5 plays the guide again. It is stored before the guide
    // starts, so closing halfway counts as seen.
    if (Setting::EventMission::ShowPopupEventMissionDay() < day + 1) {
      Setting::EventMission::SetShowPopupEventMissionDay(day + 1);
      PlayDozuzuStory();
    }
  }
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  // A player without a capture row is shown the same text as one with nothing left for today.
  if (capture && capture->IsRestLotteryCount()) {
    remainLotterySlimeLabel->SetText("本日あと       出現！");
    remainLotterySlimeCountLabel->SetText(Format("{0}体", capture->RestLotteryCount));
    remainLotterySlimeBanner->SetSprite("info_gachaken_slime");
  } else {
    remainLotterySlimeLabel->SetText("本日全て討伐済み");
    remainLotterySlimeCountLabel->SetText("");
    remainLotterySlimeBanner->SetSprite("info_gachaken_slime_comp");
  }
  Base::Init(param);
}

}  // namespace olvane
