/*
 * Lets the player pick a past battle of the open event by day and slot, and fetches the regions as
 * they stood after it. Init works out which battles have been fought, builds the day and slot
 * buttons from that and preselects the latest one. The buttons call setDate and setBattleSchedule,
 * which move the markers and fill selectedBattleInfo; a new day resets the slot to the first.
 * OnClickDecide reads that selection, asks the server and passes the result to decideDelegate.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "events/region/screens.h"
#include "framework/debug.h"
#include "model/core/answer.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/region/battle_info.h"
#include "model/region/data_name.h"
#include "model/region/guild_region_battle.h"
#include "model/region/guild_region_battle_api.h"
#include "model/region/region_scores.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/base_popup.h"

namespace olvane::RegionBattle {

// Picks a day and a battle slot of the running region battle, fetches the regions as that battle left them, and
// hands them to the page.
class GuildRegionBattleRegionHistoryPopup : public BasePopup {
  COMPONENT(GuildRegionBattleRegionHistoryPopup, BasePopup);

 public:
  using DecideDelegate = std::function<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&)>;

  static constexpr int MAX_EVENT_DAYS = 6;
  // Objects are numbered from 01 while days and slots are counted from 0 in the code, so index 0
  // is "Date_01" or "Select_01".
  static constexpr char PATH_DATE_BUTTON_ROOT[] = "Date_{0:00}";
  static constexpr char PATH_DATE_BUTTON_ENABLE[] = "Btn_Date_Enable";
  static constexpr char PATH_DATE_BUTTON_DISABLE[] = "Btn_Date_Disable";
  static constexpr char PATH_DATE_BUTTON_TEXT[] = "Text";
  static constexpr char PATH_DATE_BUTTON_SELECT[] = "Base";
  static constexpr char PATH_BATTLE_SCHEDULE_BUTTON_ROOT[] = "Select_{0:00}";
  static constexpr char PATH_BATTLE_SCHEDULE_BUTTON_ENABLE[] = "Btn_Select_Enable";
  static constexpr char PATH_BATTLE_SCHEDULE_BUTTON_DISABLE[] = "Btn_Select_Disable";
  static constexpr char DATE_FORMAT[] = "M/d";

  // Closes without arguments or without an open event that has a start. The tables are sized
  // before the buttons are made, because the button makers and the setters write into them by
  // index.
  void Init(Params param) override {
    if (param.Empty()) {
      Debug::LogError("Paramが存在しないため、ポップアップを閉じます。");
      return Close();
    }
    const Rec<GuildRegionBattle> event = GuildRegionBattle::OpenEvent();
    if (!event || !event->StartAt) {
      Debug::LogError("イベント情報が存在しません");
      return Close();
    }
    const ScreenArgs<GuildRegionBattleRegionHistoryPopup> args = ArgsOf<GuildRegionBattleRegionHistoryPopup>(param);
    lastBattleInfo = args.lastBattle ? args.lastBattle : BattleInfo::Make([](BattleInfo&) {});
    decideDelegate = args.onDecide;
    daylyBattleTimes = GuildBattleSchedule::Models().Count();
    // Has a row for each of the six possible days even if the event is shorter, so any day that
    // setDate accepts can be indexed.
    isHistoryExistList.assign(MAX_EVENT_DAYS, std::vector<bool>(daylyBattleTimes, false));
    dateMarkers.assign(MAX_EVENT_DAYS, nullptr);
    slotEnabled.assign(daylyBattleTimes, nullptr);
    slotDisabled.assign(daylyBattleTimes, nullptr);
    slotMarkers.assign(daylyBattleTimes, nullptr);
    selectedBattleInfo = {};

    // A term longer than the days that the popup holds shows its first days only.
    const int days = std::min(event->EventTermDays(), MAX_EVENT_DAYS);
    std::optional<std::pair<int, int>> initial;
    DateTime date = *event->StartAt;
    for (int d = 0; d < days; ++d) {
      for (int i = 0; i < daylyBattleTimes; ++i) {
        isHistoryExistList[d][i] = IsHistoryExist(date, i + 1);
        // Overwritten by each later battle found, so the latest one remains. If days 0 and 1 are
        // complete and day 2 has just its first slot, the result is {2, 0}.
        if (isHistoryExistList[d][i]) initial = {d, i};
      }
      // A day can be picked once its first slot has been fought, since the slots of a day count
      // upward. The check for zero slots comes first because the day's row would be empty.
      MakeDateButton(daylyBattleTimes > 0 && isHistoryExistList[d][0], date, d);
      eventDateTimeList[d] = date;
      date = date.AddDays(1);
    }
    for (int i = 0; i < daylyBattleTimes; ++i) MakeScheduleButton(i);
    if (initial) {
      // The day must be set before the slot: setDate puts the slot back to the first one, which
      // would undo the preselection.
      setDate(initial->first);
      setBattleSchedule(initial->second);
    }
  }

 private:
  // Only the days are compared, so that an event that starts in the middle of a day still reaches its last battle.
  bool IsHistoryExist(DateTime date, int scheduleId) const {
    const DateTime lastDay = lastBattleInfo->Date.Date();
    // Days after the last battle have no history, and neither has any day when there was no battle
    // at all.
    if (lastBattleInfo->Date == DateTime::MinValue() || date.Date() > lastDay) return false;
    if (date.Date() < lastDay) return true;
    // On the last day the slots up to the last battle count: after slot 2, slots 1 and 2 exist and
    // slot 3 doesn't.
    return scheduleId <= lastBattleInfo->GuildBattleScheduleId;
  }

  Ref<SceneObject> DateRoot(int d) const { return dateRoot->Find(Format(PATH_DATE_BUTTON_ROOT, d + 1)); }

  // Shows one of the two looks of a day and writes the date on that one. A day whose object isn't
  // in the layout is skipped.
  void MakeDateButton(bool isEnabled, DateTime date, int d) {
    const Ref<SceneObject> root = DateRoot(d);
    if (!root) return;
    const std::string text = date.ToString(DATE_FORMAT);
    const Ref<SceneObject> enabled = root->Find(PATH_DATE_BUTTON_ENABLE);
    const Ref<SceneObject> disabled = root->Find(PATH_DATE_BUTTON_DISABLE);
    const Ref<SceneObject> shown = isEnabled ? enabled : disabled;
    enabled->SetActive(isEnabled);
    disabled->SetActive(!isEnabled);
    shown->Find(PATH_DATE_BUTTON_TEXT)->Get<Label>()->SetText(text);
    // Just a day with history gets a click handler and a marker; for the others the marker stays
    // null, which Mark accepts.
    if (isEnabled) {
      enabled->Get<Button>()->onClick.Add(this, [this, d] { setDate(d); });
      dateMarkers[d] = enabled->Find(PATH_DATE_BUTTON_SELECT);
    }
    root->SetActive(true);
  }

  // Wires the slot whether or not it has history, because that depends on the day; setDate
  // switches between its enabled and disabled looks.
  void MakeScheduleButton(int i) {
    if (i >= daylyBattleTimes) return Debug::LogError("不正なバトルです。");
    const Ref<SceneObject> root = scheduleRoot->Find(Format(PATH_BATTLE_SCHEDULE_BUTTON_ROOT, i + 1));
    if (!root) return;
    slotEnabled[i] = root->Find(PATH_BATTLE_SCHEDULE_BUTTON_ENABLE);
    slotDisabled[i] = root->Find(PATH_BATTLE_SCHEDULE_BUTTON_DISABLE);
    slotEnabled[i]->Get<Button>()->onClick.Add(this, [this, i] { setBattleSchedule(i); });
    slotMarkers[i] = slotEnabled[i]->Find(PATH_DATE_BUTTON_SELECT);
  }

  static void Mark(const Ref<SceneObject>& marker, bool isShown) {
    if (marker) marker->SetActive(isShown);
  }

  // Picks a day, refreshes the slots for it and moves on to its first slot.
  void setDate(int d) {
    if (d >= MAX_EVENT_DAYS) return Debug::LogError("不正な日付です。");
    dateNum = d;
    // The old marker goes off before the new one goes on. In the other order, a second tap on the
    // same day would leave it unmarked.
    Mark(dateMarkers[beforeDateNum], false);
    Mark(dateMarkers[d], true);
    selectedBattleInfo.Date = eventDateTimeList[d];
    beforeDateNum = d;
    for (int i = 0; i < daylyBattleTimes; ++i) {
      if (slotEnabled[i]) slotEnabled[i]->SetActive(isHistoryExistList[d][i]);
      if (slotDisabled[i]) slotDisabled[i]->SetActive(!isHistoryExistList[d][i]);
      // Clears all slot markers, as the slot picked on the day before may not exist on this one.
      Mark(slotMarkers[i], false);
    }
    // With no slots, slotMarkers is empty and index 0 below would be out of range.
    if (daylyBattleTimes == 0) return;
    Mark(slotMarkers[0], true);
    setBattleSchedule(0);
  }

  void setBattleSchedule(int i) {
    if (i >= daylyBattleTimes) return Debug::LogError("不正なバトルです。");
    battleScheduleNum = i;
    // Off before on, for the same reason as in setDate: both indexes can be the same slot.
    Mark(slotMarkers[beforeBattleScheduleNum], false);
    Mark(slotMarkers[i], true);
    beforeBattleScheduleNum = i;
    // Schedule ids start at 1 and the index at 0, so the id 0 is left to mean that nothing is
    // picked.
    selectedBattleInfo.GuildBattleScheduleId = i + 1;
  }

  void OnClickDecide() {
    // True when no battle has been fought yet, since Init then preselects nothing. The player is
    // asked to choose, and nothing is sent.
    if (selectedBattleInfo.Date == DateTime::MinValue() || selectedBattleInfo.GuildBattleScheduleId == 0) {
      Debug::Log("日付及びBattleScheduleIdがありません");
      KsDialogManager::ShowAlertDialog("表示したい領地履歴を選択してください。");
      return;
    }
    // A copy of the selection as it is now, so that the page gets the battle that was asked for
    // even if another button is tapped before the answer arrives.
    const Rec<BattleInfo> picked = BattleInfo::Make([&](BattleInfo& battle) {
      battle.Date = selectedBattleInfo.Date;
      battle.GuildBattleScheduleId = selectedBattleInfo.GuildBattleScheduleId;
    });
    GuildRegionBattleApi::RegionHistory(
        selectedBattleInfo.Date.ToString("yyyy-MM-dd"), selectedBattleInfo.GuildBattleScheduleId,
        Bind(this,
             [this, picked](const Data& answer) {
               if (const std::vector<std::string> messages = ApiCommon::Messages(answer); !messages.empty()) {
                 KsDialogManager::ShowDialog(messages.front());
               }
               if (decideDelegate) {
                 decideDelegate(picked, AnswerOf<GuildRegionBattleApi::RegionHistoryAnswer>(answer)->RegionStatuses);
               }
               Close();
             }),
        [](const Data&) {});
  }

  Rec<BattleInfo> lastBattleInfo;
  // The day and slot picked; none until then.
  struct {
    DateTime Date;
    int GuildBattleScheduleId = 0;
  } selectedBattleInfo;
  // Filled for the days that Init lists; later entries keep their default date.
  std::array<DateTime, MAX_EVENT_DAYS> eventDateTimeList{};
  int daylyBattleTimes = 0;
  int dateNum = 0;
  int beforeDateNum = 0;
  int battleScheduleNum = 0;
  int beforeBattleScheduleNum = 0;
  std::vector<std::vector<bool>> isHistoryExistList;
  Callback<void(const Rec<BattleInfo>&, const RecList<GuildRegionBattleRegionStatus>&)> decideDelegate{this};
  // Indexed by day, with null for a day that can't be picked. The three slot lists below are
  // indexed by slot, with null where the layout has no such slot.
  std::vector<Ref<SceneObject>> dateMarkers;
  std::vector<Ref<SceneObject>> slotEnabled;
  std::vector<Ref<SceneObject>> slotDisabled;
  std::vector<Ref<SceneObject>> slotMarkers;

  Wired<SceneObject> dateRoot{this, "dateRoot"};
  Wired<SceneObject> scheduleRoot{this, "scheduleRoot"};
};

DEFINE_COMPONENT(GuildRegionBattleRegionHistoryPopup, ACTIONS(OnClickDecide));

}  // namespace olvane::RegionBattle
