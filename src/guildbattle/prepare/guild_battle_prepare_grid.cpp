// The prepare page's grid of today's and tomorrow's battles.

#include <fmt/format.h>

#include "base/sequences.h"
#include "engine/controls/table.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/scene_operations.h"
#include "framework/times.h"
#include "guildbattle/prepare/guild_battle_prepare_page.h"
#include "guildbattle/prepare/prepare_links.h"
#include "guildbattle/prepare/schedule_items.h"
#include "model/guildbattle/guild_battle_event_schedule.h"

namespace olvane {

namespace {

// Added to the summed row heights to give the height of a day's background.
constexpr int GRID_MARGIN = 160;
constexpr int TOMORROW_MARGIN = 70;

}  // namespace

// Any index outside the list gives 0, so callers pass -1 for a slot that has no rank.
int GuildBattlePreparePage::RankAt(int index) const {
  return index >= 0 && index < static_cast<int>(beforeBattleRankList.size()) ? beforeBattleRankList[index] : 0;
}

// An event's rules win, but only if an event is running now and one also covers the battle's
// start. Otherwise the special rule for that start and slot is tried, and setSpecialRule leaves
// the row alone if there is none.
void GuildBattlePreparePage::MarkRow(const Ref<SceneObject>& row, DateTime start, std::int64_t scheduleId,
                                     bool isEndHistory) {
  if (GuildBattleEvent::CurrentEvent()) {
    if (const auto event = GuildBattleEvent::CurrentEvent(start)) return setRule(row, event, scheduleId);
  }
  setSpecialRule(row, GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(start, scheduleId),
                 isEndHistory);
}

// Today's column is built in three parts: battles already fought, the present match, then slots
// still to come. It relies on Init having stored the match, the histories and the ranks, and on
// UpdateViews having loaded the slots.
void GuildBattlePreparePage::CreateScheduleGrid() {
  const DateTime now = Times::Now();
  int todayNumber = 0;
  float todaySum = 0;
  const auto addRow = [&](const Ref<Table>& parent, int& number) {
    const auto row = listItemBattleScheduleCtrlTemplate.Instantiate<ListItemBattleScheduleCtrl>(parent->Object());
    row->Object()->SetName(fmt::format("01_schedule_{:03}", ++number));
    return row;
  };

  for (const auto& h : Seq::OrderBy(guildBattleHistories, &GuildBattleHistory::StartAt)) {
    // Compares calendar days, not a span of 24 hours: a battle at 23:00 yesterday is left out at
    // 01:00 today.
    if (h->StartAt.ToString("yyyyMMdd") != now.ToString("yyyyMMdd")) continue;
    const auto row = addRow(scheduleTodayTable, todayNumber);
    // addRow has already counted this row, so the day's first battle asks with 1, not 0.
    const auto ratings = _guildBattleResultData.DailyRatingOf(todayNumber);
    row->InitWithHistory(h, ratings ? ratings->Ally : std::nullopt, ratings ? ratings->Enemy : std::nullopt);
    MarkRow(row->Object(), h->StartAt, h->GuildBattleScheduleId, true);
    // Read after MarkRow, which makes the background taller when there are rules to show.
    todaySum += row->bg->Size().y;
  }
  if (guildBattle) {
    const auto row = addRow(scheduleTodayTable, todayNumber);
    row->InitWithMatch(guildBattle);
    MarkRow(row->Object(), guildBattle->StartAt, guildBattleScheduleId, false);
    todaySum += row->bg->Size().y;
  }
  for (const auto& slot : guildBattleSchedules) {
    if (DateTimeUtil::UnixTime(slot->StartAt()) <= DateTimeUtil::UnixTime(now)) continue;
    // The present match has its row already, and its slot would show it twice.
    if (guildBattle && guildBattle->StartAt == slot->StartAt()) continue;
    // Slot ids 1 to 3 become places 0 to 2 in the rank list; another id becomes -1 and so rank 0.
    const int number = slot->Id >= 1 && slot->Id <= 3 ? static_cast<int>(slot->Id) - 1 : -1;
    const auto row = addRow(scheduleTodayTable, todayNumber);
    row->InitWithSchedule(slot, ListItemBattleScheduleCtrl::SCHEDULE_DAY::Today, RankAt(number));
    MarkRow(row->Object(), slot->StartAt(), slot->Id, false);
    todaySum += row->bg->Size().y;
  }

  int tomorrowNumber = 0;
  float tomorrowSum = 0;
  for (const auto& slot : guildBattleSchedules) {
    // Tomorrow's ranks stand further on in the same list: slot 2 reads place 1 +
    // TOMORROW_FIRST_BATTLE_ARRAY_NUM.
    const int number =
        slot->Id >= 1 && slot->Id <= 3 ? static_cast<int>(slot->Id) - 1 + TOMORROW_FIRST_BATTLE_ARRAY_NUM : -1;
    const auto row = addRow(scheduleTommorowTable, tomorrowNumber);
    row->InitWithSchedule(slot, ListItemBattleScheduleCtrl::SCHEDULE_DAY::Tomorrow, RankAt(number));
    const DateTime t = slot->StartAt().AddDays(1);
    // With no event running today, tomorrow's event is not looked up, so one that starts tomorrow
    // is not announced here.
    const Rec<GuildBattleEvent> event = GuildBattleEvent::CurrentEvent() ? GuildBattleEvent::CurrentEvent(t) : nullptr;
    if (event) {
      setRule(row->Object(), event, slot->Id);
      tomorrowSum += row->bg->Size().y;
    } else if (const auto special = GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(t, slot->Id);
               special && isTomorrowBattleEvent(t)) {
      setSpecialRule(row->Object(), special, false);
      tomorrowSum += row->bg->Size().y;
    }
  }

  scheduleBGSpriteToday->SetHeight(todaySum + GRID_MARGIN);
  // Tomorrow's background keeps its default height until the counted rows and their margin outgrow
  // it.
  if (tomorrowSum + TOMORROW_MARGIN > BG_DEFAULT_HEIGHT) scheduleBGSpriteTommorow->SetHeight(tomorrowSum + GRID_MARGIN);
  scheduleTodayTable->Reposition();
  scheduleTommorowTable->Reposition();
}

void GuildBattlePreparePage::setRule(const Ref<SceneObject>& rowObject, const Rec<GuildBattleEvent>& event,
                                     std::int64_t scheduleId) {
  const auto schedule = event->GuildBattleEventScheduleFromGuildBattleScheduleId(scheduleId);
  if (!schedule) return;
  const Ref<ListItemBattleScheduleCtrl> row = rowObject->Get<ListItemBattleScheduleCtrl>();
  const auto parts = GuildBattlePrepareLinks::SplitRules(schedule->Label);
  const int n = static_cast<int>(parts.size());
  row->ruleDetailButton->SetActive(false);
  // The rules are added after the text that the label already has, so this is meant to run once
  // for a row.
  std::string text = row->ruleLabel->Text();
  for (const auto& part : parts) text += part + "\n";
  row->ruleLabel->SetText(text);
  row->elmRule->Object()->SetActive(true);
  row->elmRule->SetHeight(row->elmRule->Size().y + RULE_HEIGHT * n - RULE_HEIGHT);
  // Offsets grow with the number of rules. Two rules put the line at -214 and the title at -40,
  // make the background 95 taller, and set visible buttons at -95.
  row->buttonTopLine->SetLocalY(-30.0f * n - 154);
  row->ruleTitle->SetLocalY(-15.0f * n - 10);
  row->bg->SetHeight(row->bg->Size().y + 30.0f * n + 35);
  if (row->buttonsRoot && row->buttonsRoot->ActiveSelf()) row->buttonsRoot->SetLocalY(-30.0f * n - 35);
}

void GuildBattlePreparePage::setSpecialRule(const Ref<SceneObject>& rowObject,
                                            const Rec<GuildBattleSpecialRuleSchedule>& schedule, bool isEndHistory) {
  if (!schedule) return;
  const Ref<ListItemBattleScheduleCtrl> row = rowObject->Get<ListItemBattleScheduleCtrl>();
  row->guildBattleSpecialRuleSchedule = schedule;
  const auto parts = GuildBattlePrepareLinks::SplitRules(schedule->Label);
  const int n = static_cast<int>(parts.size());
  // Room is kept for at least two lines, so one rule takes as much space as two. With three rules
  // the title goes to -55 and the background grows by 125.
  const int m = std::max(n, 2);
  // When everyone fights in front there is no asking for the back, so the button is drawn off and
  // takes no touch.
  if (schedule->IsAllFront()) {
    row->hopeBackButtons->SetSprite("btn_hope_back_off");
    if (const auto touch = row->hopeBackButtons->Object()->Get<TouchArea>()) touch->SetEnabled(false);
  }
  // Rules beyond the row's labels are not written, though the heights below still count them.
  for (int i = 0; i < n && i < static_cast<int>(row->ruleLabels.size()); ++i) row->ruleLabels[i]->Show(parts[i]);
  row->ruleLabel->Object()->SetActive(false);
  row->elmRule->Object()->SetActive(true);
  row->elmRule->SetHeight(row->elmRule->Size().y + RULE_HEIGHT * (m - 1));
  if (n > 2) KsCommon::MoveDown(row->ruleDetailButton, (RULE_HEIGHT * m - 60) / 2);
  row->buttonTopLine->SetLocalY(-30.0f * m - 154);
  row->ruleTitle->SetLocalY(-15.0f * (m - 1) - 25);
  row->bg->SetHeight(row->bg->Size().y + 30.0f * (m - 1) + 65);
  if (row->buttonsRoot && row->buttonsRoot->ActiveSelf()) row->buttonsRoot->SetLocalY(-30.0f * (m - 1) - 65);
  // A finished battle's row also carries its rating, so the rule box and the line move below it.
  // This comes after SetLocalY, which would overwrite the shift.
  if (isEndHistory) {
    KsCommon::MoveDown(row->elmRule->Object(), RATING_LABEL_HEIGHT);
    KsCommon::MoveDown(row->buttonTopLine, RATING_LABEL_HEIGHT);
  }
}

}  // namespace olvane
