/*
 * Opens the mission list: it has the missions remade, sorts them into three tabs, picks a tab bar
 * and a first tab, then builds that tab's rows and asks for its rewards. Tabs are built lazily, on
 * their first showing, and later showings just lay the table out again. currentMissionType and the
 * TabState array are the shared state, and applyValues must set the type before the other methods
 * read it. isInitDone and isInEffect hold off taps while the popup opens or plays its effects. A
 * last routine waits for the earliest expiry and replaces the popup.
 */
#include "home/missions/home_mission_list_popup.h"

#include "assets/image_download_manager.h"
#include "base/sequences.h"
#include "engine/animation/tweener.h"
#include "events/campaigns/screens.h"
#include "framework/times.h"
#include "home/presents/screens.h"
#include "model/account/my_api.h"
#include "model/campaigns/season_mission.h"
#include "model/core/answer.h"
#include "model/home/home_api.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace {

// Among the popup's tweeners.
constexpr int VISIBLE = 0;
constexpr int INVISIBLE = 1;

constexpr float PAUSE_BEFORE_REWARDS = 0.1f;
// Of a tab, far more missions than a day, a week or an event sets.
constexpr std::size_t MAX_ROWS = 200;
// The order matters: initFirstPage takes the first match, so daily goes before weekly and weekly
// before event.
constexpr MissionType TABS[] = {MissionType::DAILY, MissionType::WEEKLY, MissionType::EVENT};
// The clock is looked at in steps of this length, so a term's end may be noticed up to half a
// second late.
constexpr float RENEWAL_LOOK_SECONDS = 0.5f;
constexpr char TERM_OVER_NOTICE[] = "ミッションが更新されました。";

int LastCheckedId(MissionType tab) {
  if (tab == MissionType::DAILY) return Setting::Home::LastCheckedUserGeneralDailyMissionId();
  if (tab == MissionType::WEEKLY) return Setting::Home::LastCheckedUserGeneralWeeklyMissionId();
  return Setting::Home::LastCheckedUserSeasonMissionId();
}

void SetLastCheckedId(MissionType tab, int id) {
  if (tab == MissionType::DAILY) return Setting::Home::SetLastCheckedUserGeneralDailyMissionId(id);
  if (tab == MissionType::WEEKLY) return Setting::Home::SetLastCheckedUserGeneralWeeklyMissionId(id);
  Setting::Home::SetLastCheckedUserSeasonMissionId(id);
}

}  // namespace

DEFINE_COMPONENT(HomeMissionListPopup, FIELDS(rowTemplate, delayForAllEffect, waitTimeForStampEffect),
                 ACTIONS(OnClickDailyButton, OnClickWeeklyButton, OnClickEventButton, OnClickGoPresent,
                         OnClickGoBingoMission, EndFadeOut));

void HomeMissionListPopup::Init(Params param) {
  Base::Init(param);
  Open(param);
}

Routine HomeMissionListPopup::Open(Params param) {
  // Lowered however the opening ends, also when the popup goes first and stops it.
  openingBlock.emplace();
  openingLoading.emplace();
  co_await Ended(FetchAndShow(param));
  // checkRewards may have let the holds go already for the story; a second reset does nothing.
  openingBlock.reset();
  openingLoading.reset();
  // Until here taps on the tabs, the present and bingo buttons and the close button are ignored.
  // The rewards of the first tab have been asked for by now.
  isInitDone = true;
  // FetchAndShow sets tabBar only after both requests have succeeded, so an empty one means that
  // there is nothing to show.
  if (!tabBar) {
    Close();
    co_return;
  }
  RenewAtTheTermsEnd();
}

// Looks through all three tabs, not just the open one, and through missions that get no row. Terms
// ending today and next week give today's; without missions there is no end and no renewal.
std::optional<DateTime> HomeMissionListPopup::FirstExpiry() const {
  std::optional<DateTime> first;
  for (const TabState& tab : tabs) {
    for (const MissionEntry& mission : tab.missions) {
      if (!first || mission.expiredAt < *first) first = mission.expiredAt;
    }
  }
  return first;
}

// The rows are the server's missions of their term: once a term shown here is over (the day's at its renewal), they
// are no longer the player's, and the list opens again on the same tab with what the server holds now.
Routine HomeMissionListPopup::RenewAtTheTermsEnd() {
  const std::optional<DateTime> end = FirstExpiry();
  if (!end) co_return;
  // The notice is held back while stamps play, the popup fades or another block or dialog is up,
  // so it may come well after the term's end.
  const auto busy = [this] {
    return isInEffect || isWaitingForFadeOut || BlockManager::IsBlock() || KsDialogManager::IsDialogShowing() ||
           KsDialogManager::IsAlertShowing();
  };
  while (Times::Now() < *end || busy()) co_await Seconds(RENEWAL_LOOK_SECONDS);
  co_await KsDialogManager::ShowAlertDialog(TERM_OVER_NOTICE);
  // Looked at again because a fade-out may have begun while the alert was awaited; a leaving popup
  // must not open a new one.
  if (isWaitingForFadeOut) co_return;
  PopupManager::CreatePopup<HomeMissionListPopup>({.openTab = currentMissionType});
  Close();
}

Routine HomeMissionListPopup::FetchAndShow(Params param) {
  if (ApiCommon::HasError(co_await MyApi::RemakeMissions())) co_return;
  const Data answer = co_await HomeApi::ValidSeasonMissions();
  if (ApiCommon::HasError(answer)) co_return;

  ReadMissions(AnswerOf<HomeApi::ValidSeasonMissionsAnswer>(answer)->ValidSeasonMissions);
  // The bar depends on two facts, a running event and a bingo board, which gives four sets of
  // buttons. ReadMissions must have run, since it sets isInEvent.
  const bool existBingoMission = User::Me()->UserBingoMissionBoards.Any();
  if (existBingoMission) {
    tabBar = isInEvent ? objectForEventAndBingo : objectForBingo;
  } else {
    tabBar = isInEvent ? objectForEvent : objectForUsual;
  }
  // The counts must come before a tab is chosen: initFirstPage looks for one above 0, and
  // applyValues copies the chosen tab's.
  countUnreceivedMissions();
  checkNewMissions();
  if (const std::optional<MissionType> openTab = ArgsOf<HomeMissionListPopup>(param).openTab) {
    applyValues(*openTab);
  } else {
    initFirstPage();
  }
  applyExpireDateLabels();
  applyObjectsActivity();
  Object()->GetAll<Tweener>().at(VISIBLE)->Replay();
  co_await showChallengeList();
}

// General missions whose term is over are dropped, also at the exact moment of expiry; season
// missions are taken as the server listed them. An empty entry is skipped.
void HomeMissionListPopup::ReadMissions(const RecList<UserSeasonMission>& seasonMissions) {
  const auto add = [this](const std::optional<MissionEntry>& entry) {
    if (entry) Tab(entry->tab).missions.push_back(*entry);
  };
  for (const Rec<UserGeneralMission>& mission : User::Me()->UserGeneralMissions()) {
    if (mission->ExpiredAt > Times::Now()) add(MissionEntry::From(*mission));
  }
  for (const Rec<UserSeasonMission>& mission : seasonMissions) add(MissionEntry::From(*mission));

  const std::vector<MissionEntry>& season = Tab(MissionType::EVENT).missions;
  isInEvent = !season.empty();
  if (isInEvent) {
    // Not awaited, so the list can open before the header picture is there.
    ImageDownloadManager::LoadTexture(SeasonMission::Find(season.front().definitionId), headerTextureAtEvent);
  }
}

void HomeMissionListPopup::countUnreceivedMissions() {
  for (TabState& tab : tabs) {
    tab.unreceivedCount = static_cast<int>(std::ranges::count_if(tab.missions, &MissionEntry::IsWaiting));
  }
}

// Compares the highest id of a tab with the last one seen: ids 101 and 104 with 102 seen mark 104
// as new, and with 104 seen mark nothing. An empty tab is skipped, as it has no highest element to
// read.
void HomeMissionListPopup::checkNewMissions() {
  for (const MissionType type : TABS) {
    TabState& tab = Tab(type);
    if (tab.missions.empty()) continue;
    const std::int64_t newest = std::ranges::max_element(tab.missions, {}, &MissionEntry::id)->id;
    if (newest > LastCheckedId(type)) tab.newMissionId = static_cast<int>(newest);
  }
}

// With 0, 2 and 1 rewards waiting on the daily, weekly and event tabs, the weekly one opens.
void HomeMissionListPopup::initFirstPage() {
  for (const MissionType type : TABS) {
    if (Tab(type).unreceivedCount > 0) return applyValues(type);
  }
  applyValues(MissionType::DAILY);
}

void HomeMissionListPopup::applyValues(MissionType type) {
  currentMissionType = type;
  // A copy, because checkRewards sets the tab's own count to 0 while the effects still need the
  // number for their delays.
  waitCountForComplete = Tab(type).unreceivedCount;
}

void HomeMissionListPopup::applyObjectsActivity() {
  // Comes before the buttons are drawn, so the tab being opened loses its new mark at once while
  // the others keep theirs.
  saveNewMissionId();
  tabBar->SetActive(true);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabObjects[i]->SetActive(i == TabIndex());
    tabBar->ShowTab(i, i == TabIndex(), tabs[i].unreceivedCount, tabs[i].newMissionId.has_value());
  }
}

void HomeMissionListPopup::saveNewMissionId() {
  // The exchange empties the mark, so the id is stored once and not again on later visits.
  if (const auto id = std::exchange(Tab(currentMissionType).newMissionId, std::nullopt)) {
    SetLastCheckedId(currentMissionType, *id);
  }
}

// The label list is indexed by the value of MissionType and must keep that order. An empty weekly
// tab leaves its label alone, since front() needs an element; for the event tab isInEvent ensures
// one.
void HomeMissionListPopup::applyExpireDateLabels() {
  const auto label = [this](MissionType type) { return expiredTimeLabels[static_cast<std::size_t>(type)]; };
  label(MissionType::DAILY)->SetText("毎日16:00");
  if (const auto& weekly = Tab(MissionType::WEEKLY).missions; !weekly.empty()) {
    label(MissionType::WEEKLY)->SetText(fmt::format("{0} 16:00", weekly.front().expiredAt.ToString("MM/dd")));
  }
  if (isInEvent) {
    label(MissionType::EVENT)->SetText(Tab(MissionType::EVENT).missions.front().expiredAt.ToString("MM/dd HH:mm"));
  }
}

Routine HomeMissionListPopup::showChallengeList() {
  // The flag goes up before the first wait, so a repeated call cannot build the rows twice.
  if (std::exchange(Tab(currentMissionType).isBuilt, true)) {
    challengeTables[TabIndex()]->Reposition();
    co_return;
  }
  const bool isAllGone = currentMissionType == MissionType::EVENT
                             ? !isInEvent
                             : User::Me()->UserGeneralMissionsWithoutBingoMission().empty();
  ShowCompleteReward();
  // A change of tab while the rows are made or during the pause would leave this one's rewards unasked for.
  isInEffect = true;
  co_await Ended(BuildRows());
  co_await Seconds(PAUSE_BEFORE_REWARDS);
  isInEffect = false;
  co_await checkRewards();
  // If checkRewards has already started its own message, this one is dropped, because ShowDozuzu
  // runs once per popup.
  if (isAllGone) showCompleteDozuzu();
}

Routine HomeMissionListPopup::BuildRows() {
  const Ref<Table> table = challengeTables[TabIndex()];
  // False sorts before true, so missions not yet received come first, each group by definitionId:
  // received 1, open 5 and open 3 are listed as 3, 5, 1.
  const auto order = [](const MissionEntry& mission) { return std::pair(mission.isReceived, mission.definitionId); };
  // The all-clear mission has its own panel, filled by ShowCompleteReward, so it gets no row;
  // bingo panels are left out too.
  const std::vector<MissionEntry> listed =
      Seq::Where(Seq::OrderBy(Tab(currentMissionType).missions, order),
                 [](const MissionEntry& mission) { return !mission.isAllClear && !mission.isBingoPanel; });
  // Captured by value, because this method returns the feed's routine and its locals are gone
  // while rows are still being made. The type is fixed as well, so the rows to stamp are filed
  // under the tab they belong to.
  const auto makeRow = [this, table, listed, type = currentMissionType](std::size_t index) {
    const MissionEntry& mission = listed[index];
    const auto row = rowTemplate.Instantiate<HomeMissionListItemCtrl>(table->Object());
    row->Object()->SetName(fmt::format("mission_{:03}", index));
    row->Init(mission);
    if (mission.IsWaiting()) Tab(type).rewardPanes.push_back(row);
  };
  return RowFeed::Fill(this, listed.size(), MAX_ROWS, "The missions", makeRow, [table] { table->Reposition(); });
}

void HomeMissionListPopup::OnClickTab(MissionType type) {
  // During an effect a change of tab would turn currentMissionType away from the tab being
  // stamped.
  if (isInEffect || !isInitDone) return;
  applyValues(type);
  applyObjectsActivity();
  showChallengeList();
}

void HomeMissionListPopup::OnClickGoPresent() {
  if (!isInitDone) return;
  PageManager::GoScene<PresentPage>({}, {.refreshType = REFRESH_TYPE::Force});
  FadeOut();
}

void HomeMissionListPopup::OnClickGoBingoMission() {
  if (!isInitDone) return;
  PopupManager::CreatePopup<HomeBingoMissionPopup>();
  Close();
}

void HomeMissionListPopup::FadeOut() {
  // The flag is never lowered again, so a second tap cannot restart the fade. The popup closes
  // only when EndFadeOut is called.
  if (!isInitDone || std::exchange(isWaitingForFadeOut, true)) return;
  Object()->GetAll<Tweener>().at(INVISIBLE)->Replay();
  PopupManager::FadeOutPopupLetterBox();
}

}  // namespace olvane
