/*
 * Shows the bingo board over the home: it has the server update the board, builds a panel for each
 * mission, then plays the effects for what this update completed. The Panel and Bingo lists of
 * currentBoard hold numbers counted from 1 and tell the newly cleared panels and lines from older
 * ones, which are drawn as done at once. A tap on a panel fills the detail or the quiz view, which
 * takes the place of MainRoot. Two loops run beside this, one for the battle countdown and one for
 * badges whose rewards run out. A block is held during the effects, and OnClickClose and GoHome
 * give it back.
 */
#include "events/campaigns/home_bingo_mission_popup.h"

#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "common/banners/banner_ctrl.h"
#include "common/story/story_manager.h"
#include "engine/animation/tweener.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/campaigns/screens.h"
#include "framework/badge_ctrl.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "home/missions/home_mission_list_popup.h"
#include "home/missions/screens.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "model/campaigns/bingo_mission_board.h"
#include "model/campaigns/mission_quiz.h"
#include "model/campaigns/user_bingo_mission_board.h"
#include "model/campaigns/user_season_mission.h"
#include "model/core/answer.h"
#include "model/home/banner.h"
#include "model/home/home_api.h"
#include "model/items/item.h"
#include "model/missions/mission.h"
#include "model/missions/mission_reward.h"
#include "model/missions/user_general_mission.h"
#include "model/missions/user_mission.h"
#include "model/missions/user_mission_reward.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

constexpr float BATTLE_PANEL_INTERVAL = 0.5f;
constexpr float PAUSE_BEFORE_EFFECTS = 0.2f;
constexpr Color BG_TINT{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};

// Of the missions that still run, as the mission list that the badges lead to pays them.
int CountClearedUnreceived(UserGeneralMission::TERM_KIND term) {
  // Read once, so that all rows are judged at the same moment.
  const DateTime now = Times::Now();
  return static_cast<int>(
      std::ranges::count_if(UserGeneralMission::All(), [term, now](const Rec<UserGeneralMission>& row) {
        return row->TermKind == static_cast<int>(term) && row->IsRewardWaiting(now);
      }));
}

// The kind comes as a plain number, so a value outside the enum is possible and gives no address;
// the banner's handler then passes an empty one to the web page.
std::optional<std::string> BattleLessonUrl(int lessonKind) {
  using LESSON = MissionQuiz::LESSON_KIND;
  switch (static_cast<LESSON>(lessonKind)) {
    case LESSON::BattleLessonBase: return KsConst::WEB_PAGE_URL_BATTLE_LESSON1BASE();
    case LESSON::BattleLessonVan: return KsConst::WEB_PAGE_URL_BATTLE_LESSON1VAN();
    case LESSON::BattleLessonRear: return KsConst::WEB_PAGE_URL_BATTLE_LESSON1REAR();
    case LESSON::BattleLessonDragon: return KsConst::WEB_PAGE_URL_BATTLE_LESSON1DRAGON();
    case LESSON::BattleSecretCom: return KsConst::WEB_PAGE_URL_BATTLE_LESSON2COM();
  }
  return std::nullopt;
}

}  // namespace

DEFINE_COMPONENT(HomeBingoMissionPopup,
                 FIELDS(BingoPanelTemplate, ItemGetMissionClearBeltTemplate, ItemGetMissionClearIconTemplate,
                        ItemGetBingoClearTemplate, ItemGetBingoCompleteTemplate, BingoPanelSwitchTemplates),
                 ACTIONS(GotoPresent, GotoQuizScene, OpenDailyMission, OpenWeeklyMission, OpenEventMission, GoHome,
                         CloseDetailPopup));

void HomeBingoMissionPopup::Init(Params param) {
  Base::Init(param);
  // The eight lines of a board of three by three: rows, columns, then diagonals. They are filled
  // before initImpl starts, which is not awaited and goes on after Init has returned.
  LineEffects = {HorizontalTop,  HorizontalCenter, HorizontalBottom, VerticalLeft,
                 VerticalCenter, VerticalRight,    DiagonalLeft,     DiagonalRight};
  initImpl(param);
}

void HomeBingoMissionPopup::OnClickClose() {
  // The popup can be closed while initImpl is still in its effects, with the block held.
  ReleaseBlock();
  Close();
}

// A reset of an empty optional does nothing, so this may be called when no block is held, and more
// than once.
void HomeBingoMissionPopup::ReleaseBlock() { block.reset(); }

Routine HomeBingoMissionPopup::initImpl(Params param) {
  Request bingoRequest = HomeApi::UpdateBingoMission();
  Request seasonRequest = HomeApi::ValidSeasonMissions();
  const Data answer = co_await bingoRequest;
  const Data seasonAnswer = co_await seasonRequest;
  // Tested once both answers are in. A failure of either closes the popup before a panel, loop or
  // block exists, so nothing has to be undone.
  if (ApiCommon::HasError(answer) || ApiCommon::HasError(seasonAnswer)) co_return Close();

  timezoneType = ArgsOf<HomeBingoMissionPopup>(param).timezone;
  BG->SetColor(BG_TINT);
  const Rec<HomeApi::UpdateBingoMissionAnswer> update = AnswerOf<HomeApi::UpdateBingoMissionAnswer>(answer);
  boards = update->Boards;
  // The first board is the one shown. Without a board currentBoardId gives 0, and
  // ShowCompleteRewardObject then leaves its objects from index 1 on switched off.
  currentBoard = boards.empty() ? nullptr : boards.front();
  ShowCompleteRewardObject();

  const bool hasSeason = !AnswerOf<HomeApi::ValidSeasonMissionsAnswer>(seasonAnswer)->ValidSeasonMissions.empty();
  buttonUI->SetActive(!hasSeason);
  buttonEventUI->SetActive(hasSeason);
  // The first showing has to be made here, because the loop started next redraws the badges only
  // when a reward runs out.
  ShowBadges();
  FollowTheTermsOfTheBadges();
  initBingoPanels();
  bannerCtrl->UpdateBanner(update->Banners);
  Object()->GetAll<Tweener>().at(VISIBLE)->Replay();
  UpdateBattleMissionPanelLoop();

  // initBingoPanels must have run by now, as it sets isExistClearedPanel. A player with a panel
  // cleared earlier is taken to know the story and does not get it.
  if (isExistClearedPanel) Setting::HomeMission::SetIsShowedBingoStory(true);
  if (!Setting::HomeMission::IsShowedBingoStory()) {
    // Set before the story starts, and even when there is none, so it is not offered a second
    // time.
    Setting::HomeMission::SetIsShowedBingoStory(true);
    if (const std::vector<Story> stories = Story::FromRecords(BingoMissionBoard::Stories()); !stories.empty()) {
      co_await StoryManager::StartStories(stories);
    }
  }

  // Two names that differ only in case: Block is a scene object, block the optional hold. Both
  // wait until a story, if one plays, is over.
  Block->SetActive(true);
  block.emplace();
  // InitPanel fills nowClearedPanels a frame after initBingoPanels, so the effects must not begin
  // in that same frame.
  co_await Seconds(PAUSE_BEFORE_EFFECTS);
  // Awaited to its end, as the block is given back right after it.
  co_await Ended(showClearEffectImpl());
  Block->SetActive(false);
  ReleaseBlock();
}

void HomeBingoMissionPopup::ShowBadges() {
  const int daily = CountClearedUnreceived(UserGeneralMission::TERM_KIND::Daily);
  const int weekly = CountClearedUnreceived(UserGeneralMission::TERM_KIND::Weekly);
  const int event = static_cast<int>(std::ranges::count_if(
      UserSeasonMission::All(),
      [now = Times::Now()](const Rec<UserSeasonMission>& row) { return row->IsRewardWaiting(now); }));
  for (const Ref<BadgeCtrl>& badge : dailyBadgeCtrls) badge->Init(daily);
  for (const Ref<BadgeCtrl>& badge : weeklyBadgeCtrls) badge->Init(weekly);
  for (const Ref<BadgeCtrl>& badge : eventBadgeCtrls) badge->Init(event);
}

// Waits for the earliest end among the rewards still waiting, then counts again. With ends at
// 10:00 and 12:00 it redraws at 10:00, goes on to 12:00, redraws and finishes. It needs
// IsRewardWaiting to turn false at ExpiredAt itself; otherwise the next round would find the same
// end and repeat without giving up a frame.
Routine HomeBingoMissionPopup::FollowTheTermsOfTheBadges() {
  while (true) {
    const DateTime now = Times::Now();
    std::optional<DateTime> end;
    const auto counts = [&](bool waiting, DateTime expiredAt) {
      if (waiting && (!end || expiredAt < *end)) end = expiredAt;
    };
    for (const Rec<UserGeneralMission>& row : UserGeneralMission::All())
      counts(row->IsRewardWaiting(now), row->ExpiredAt);
    for (const Rec<UserSeasonMission>& row : UserSeasonMission::All())
      counts(row->IsRewardWaiting(now), row->ExpiredAt);
    if (!end) co_return;
    while (Times::Now() < *end) co_await NextFrame();
    ShowBadges();
  }
}

std::int64_t HomeBingoMissionPopup::currentBoardId() const {
  return currentBoard ? currentBoard->BingoMissionBoardId : 0;
}

void HomeBingoMissionPopup::ShowCompleteRewardObject() {
  // The index is the board's id: for board 2 only entry 2 is switched on. Entry 0 is left as it
  // is, since 0 stands for no board.
  for (std::size_t i = 1; i < CompleteRewardObjects.size(); ++i) {
    CompleteRewardObjects[i]->SetActive(static_cast<std::int64_t>(i) == currentBoardId());
  }
}

// Cleared and listed gives ClearNow, cleared and not listed gives Cleared. A mission that is not
// cleared is NotClear even if it is listed.
HomeBingoMissionPopup::PanelStatus HomeBingoMissionPopup::PanelStatusOf(bool isCleared, bool isListed) {
  if (isListed || !isCleared) return isCleared ? PanelStatus::ClearNow : PanelStatus::NotClear;
  return PanelStatus::Cleared;
}

HomeBingoMissionPopup::PanelStatus HomeBingoMissionPopup::getPanelStatus(const Mission& mission, bool isListed) {
  const PanelStatus status = PanelStatusOf(UserMission::IsCleared(mission.Id), isListed);
  // A side effect that initImpl reads. ClearNow does not count, so a player whose very first panel
  // was cleared by this update still gets the story.
  if (status == PanelStatus::Cleared) isExistClearedPanel = true;
  return status;
}

TimeSpan HomeBingoMissionPopup::TimeToBattle(DateTime start, DateTime now) { return Times::UntilDaily(start, now); }

void HomeBingoMissionPopup::initBingoPanels() {
  nowClearedPanels.clear();
  nowClearedMissionRewards.clear();
  const std::vector<std::int64_t> listed = currentBoard ? currentBoard->Panel : std::vector<std::int64_t>{};
  const Rec<BingoMissionBoard> board = BingoMissionBoard::Find(currentBoardId());
  if (!board) return;

  const RecList<Mission> missions = board->BoardLocationMissions();
  for (std::size_t i = 0; i < missions.size() && i < PanelRoots.size(); ++i) {
    // Listed numbers start at 1, so the mission at index 0 is looked for as 1.
    const bool isListed = std::ranges::find(listed, static_cast<std::int64_t>(i + 1)) != listed.end();
    // The status is worked out here and now, while InitPanel, not awaited, builds the panel a
    // frame later. initImpl relies on this when it reads isExistClearedPanel right after the call.
    InitPanel(missions[i], static_cast<int>(i), getPanelStatus(*missions[i], isListed));
  }
  ShowCompletedLines();
}

// The lines that were complete before this opening keep their mark; those that this update completed get theirs
// once their effect has played.
void HomeBingoMissionPopup::ShowCompletedLines() {
  const std::vector<std::int64_t> announced = currentBoard ? currentBoard->Bingo : std::vector<std::int64_t>{};
  // Rows marked as deleted are passed over; with no row left, all eight lines count as incomplete.
  const Rec<UserBingoMissionBoard> row = UserBingoMissionBoard::First([&](const Rec<UserBingoMissionBoard>& board) {
    return board->BingoMissionBoardId == currentBoardId() && !board->DeletedAt;
  });
  const std::array<bool, 8> complete = row ? std::array{row->Bingo1, row->Bingo2, row->Bingo3, row->Bingo4,
                                                        row->Bingo5, row->Bingo6, row->Bingo7, row->Bingo8}
                                           : std::array<bool, 8>{};
  for (std::size_t i = 0; i < LineMarks.size() && i < complete.size(); ++i) {
    const bool isAnnounced = std::ranges::find(announced, static_cast<std::int64_t>(i + 1)) != announced.end();
    LineMarks[i]->SetActive(complete[i] && !isAnnounced);
  }
  SayCompletedLines();
}

void HomeBingoMissionPopup::SayCompletedLines() {
  int lines = 0;
  // Counts the marks that are on rather than the player's row, so the caption agrees with what is
  // seen and leaves out lines whose effect has yet to play.
  for (std::size_t i = 0; i < LineMarks.size(); ++i) lines += LineMarks[i]->ActiveSelf() ? 1 : 0;
  boardCaption->SetActive(lines == 0);
  linesDoneLabel->SetActive(lines > 0);
  linesDoneLabel->SetText(Format("{0}ライン ビンゴ達成！ のこりのパネルもクリアしよう", lines));
}

// The arguments are taken by value on purpose: the coroutine pauses at once, and the list of
// missions in initBingoPanels is gone when it resumes. A reference to an element of it would
// dangle.
Routine HomeBingoMissionPopup::InitPanel(Rec<Mission> mission, int index, PanelStatus status) {
  co_await NextFrame();
  const Rec<BingoMissionBoard> board = mission->BingoMissionBoard();
  const Ref<SceneObject> panel = BingoPanelTemplate.Instantiate(PanelRoots[index]);
  panel->SetName(Format("BingoPanel{0}", index + 1));
  panel->SetLocalPosition({});
  panel->SetLocalScale({1, 1, 1});
  // Kept for MissionOfPanel, which finds the mission from an object inside the panel.
  shownPanels.emplace_back(panel, mission);
  const auto textOf = [&](std::string_view path) { return panel->Find(path)->Get<Picture>(); };
  if (board->Id >= PANEL_RESIZE_BOARD_NUMBER) {
    for (const char* path : {"Clear/Text", "NotClear/Text", "NotClearBattle/Text"}) {
      textOf(path)->SetHeight(PANEL_TEXT_TEXTURE_SIZE);
    }
  }
  ImageDownloadManager::LoadTexture(CreateImageInfo(mission, board, BINGO_PING_TYPE::Text), textOf("Clear/Text"));

  const Ref<SceneObject> notClear = panel->Find("NotClear");
  const Ref<SceneObject> notClearBattle = panel->Find("NotClearBattle");
  const Ref<SceneObject> clear = panel->Find("Clear");
  // Only Cleared is drawn as done. A ClearNow panel takes one of the branches below, looks
  // uncleared at first, and is handed to the effects through nowClearedPanels.
  if (status == PanelStatus::Cleared) {
    notClear->SetActive(false);
    clear->SetActive(true);
  } else if (mission->IsBattleMission()) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(mission, board, BINGO_PING_TYPE::Not_Clear_Text_For_Battle),
                                      textOf("NotClearBattle/Text"));
    notClearBattle->SetActive(true);
    notClear->SetActive(false);
    clear->SetActive(false);
    // There is one set of these fields for the whole popup, so the countdown assumes a single open
    // battle panel on a board.
    battleMissionPanelOpen = notClearBattle->Find("Open");
    battleMissionPanelClose = notClearBattle->Find("Close");
    battleMissionPanelLabel = notClearBattle->Find("Close/Time")->Get<Label>();
    updateBattleMissionPanel();
  } else {
    ImageDownloadManager::LoadTexture(CreateImageInfo(mission, board, BINGO_PING_TYPE::Text), textOf("NotClear/Text"));
    notClearBattle->SetActive(false);
    notClear->SetActive(true);
    clear->SetActive(false);
    notClear->Get<Sprite>()->SetSprite(mission->IsQuiz() ? "panel_base_quiz" : "panel_base_normal");
  }
  if (status == PanelStatus::ClearNow) {
    // Both lists grow together, so the same index gives a panel and its reward. The reward is
    // added without a test to keep them level.
    nowClearedPanels.push_back(panel);
    nowClearedMissionRewards.push_back(MissionReward::FindByMissionId(mission->Id));
  }

  panel->Get<Button>()->onClick.Set([this, mission] {
    AudioManager::PlayUiSE(UI_SE::OK, 1);
    // The view is filled before it is switched on, so it does not appear with the previous
    // mission's contents.
    if (mission->IsQuiz()) {
      initDetailQuizPopup(mission);
      DetailPopupQuiz->SetActive(true);
    } else {
      initDetailPopup(mission);
      DetailPopup->SetActive(true);
    }
  });
}

Routine HomeBingoMissionPopup::UpdateBattleMissionPanelLoop() {
  while (true) {
    // The label is null until InitPanel has built a battle panel, and stays null on a board that
    // has none; the loop then merely idles.
    if (battleMissionPanelLabel) updateBattleMissionPanel();
    co_await Seconds(BATTLE_PANEL_INTERVAL);
  }
}

void HomeBingoMissionPopup::updateBattleMissionPanel() {
  if (!battleMissionPanelLabel) return;
  const bool inBattle = User::Me()->InBattle();
  battleMissionPanelOpen->SetActive(inBattle);
  battleMissionPanelClose->SetActive(!inBattle);
  // The time to the next battle is worked out only outside a battle, when the closed side with its
  // label is the one shown.
  if (inBattle) return;
  battleMissionPanelLabel->SetText(
      KsCommon::RemainTimeFormatHMS(TimeToBattle(User::Me()->BattleStartAtWithNext(), Times::Now())));
}

void HomeBingoMissionPopup::ShowRewardOf(const Rec<Mission>& mission, const Ref<Picture>& icon,
                                         const Ref<Picture>& name) {
  // The same two pictures serve one mission after another. Cleared first, they do not show the
  // last reward while the new one loads, or when this mission has none.
  icon->SetTexture(nullptr);
  name->SetTexture(nullptr);
  // The type needs its namespace here because a member named MissionReward hides it. Before ::
  // only types and namespaces are looked up, so the call on the right does without.
  const Rec<olvane::MissionReward> reward = MissionReward::FindByMissionId(mission->Id);
  if (reward && reward->Item()) ImageDownloadManager::LoadTexture(reward->Item(), ICON_PING_TYPE::Large, icon);
  if (const Rec<BingoMissionBoard> board = mission->BingoMissionBoard()) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(mission, board, BINGO_PING_TYPE::Reward), name);
  }
}

bool HomeBingoMissionPopup::ShowsDetail() const {
  return DetailPopup->ActiveInHierarchy() || DetailPopupQuiz->ActiveInHierarchy();
}

Rec<Mission> HomeBingoMissionPopup::MissionOfPanel(const SceneObject& object) const {
  // The test of panel passes over entries whose object no longer exists; an object outside all
  // panels gives null.
  for (const auto& [panel, mission] : shownPanels) {
    if (panel && object.IsWithin(*panel)) return mission;
  }
  return nullptr;
}

void HomeBingoMissionPopup::initDetailPopup(const Rec<Mission>& mission) {
  detailMission = mission;
  // CloseDetailPopup switches the board on again.
  MainRoot->SetActive(false);
  MissionTitle->SetText(mission->Label);
  MissionDescription->SetText(mission->Description);
  ShowRewardOf(mission, MissionReward, MissionRewardName);

  const bool isAccepted = UserMissionReward::IsUserMissionRewardAccepted(mission->Id);
  MissionRewardAccept->SetActive(isAccepted);
  GotoMissionSceneButton->SetActive(!isAccepted);
  GotoMissionSceneButtonDisable->SetActive(isAccepted);
  // Returns before a click handler is set, as the button that would use it has just been switched
  // off.
  if (isAccepted) return MissionStatus->SetText("ミッション達成済み！");

  // A mission whose row is gone but whose reward still waits is done as far as the player can do anything.
  const Rec<UserMission> open = UserMission::FindByMissionId(mission->Id);
  // Goal 10 with Amount 7 leaves 3.
  const int left = open ? open->Goal - open->Amount : 0;
  MissionStatus->SetText(Format("達成まであと{0}{1}", left, mission->Unit));
  // One button serves all missions, so its handler is set anew at each opening and holds the
  // mission by value.
  GotoMissionSceneButton->Get<Button>()->onClick.Set([mission] { PageLinkUtil::Open(*mission); });
}

void HomeBingoMissionPopup::initDetailQuizPopup(const Rec<Mission>& mission) {
  detailMission = mission;
  MainRoot->SetActive(false);
  const Rec<MissionQuiz> quiz = mission->MissionQuiz();
  MissionSubTitle->SetText(quiz ? quiz->Panel : mission->Label);
  ShowRewardOf(mission, MissionQuizReward, MissionQuizRewardName);
  // GotoQuizScene takes the mission from here and does nothing while it is null.
  selectedMission = mission;

  const bool isAccepted = UserMissionReward::IsUserMissionRewardAccepted(mission->Id);
  MissionQuizRewardAccept->SetActive(isAccepted);
  // Unlike the button of the plain detail view, this one stays after the reward is accepted and
  // goes only when the mission has no quiz.
  GotoMissionQuizSceneButton->SetActive(quiz != nullptr);
  if (isAccepted) {
    MissionQuizStatus->SetText("ミッション達成済み！");
  } else {
    const std::int64_t saved = Setting::HomeMission::QuizProgression(mission->Id);
    const auto questions = quiz ? quiz->MissionQuizQuestions().size() : 0;
    // A negative saved value is shown as 0: -1 with five questions reads 0/5.
    MissionQuizStatus->SetText(Format("{0}/{1}問正解！", std::max<std::int64_t>(saved, 0), questions));
  }

  const int lessonKind = quiz ? quiz->LessonKind : 0;
  BattleLessonBanner->SetSprite(lessonKind == static_cast<int>(MissionQuiz::LESSON_KIND::BattleSecretCom)
                                    ? "home_button_battle_secret"
                                    : "home_button_battle_lesson");
  BattleLessonBanner->Object()->Get<Button>()->onClick.Set([lessonKind] {
    PageManager::GoScene<WebViewPage>({.url = BattleLessonUrl(lessonKind).value_or("")},
                                      {.refreshType = REFRESH_TYPE::ForcePage});
  });
}

void HomeBingoMissionPopup::CloseDetailPopup() {
  // Both views are switched off without asking which one was open.
  DetailPopup->SetActive(false);
  DetailPopupQuiz->SetActive(false);
  MainRoot->SetActive(true);
}

void HomeBingoMissionPopup::GotoPresent() {
  OnClickClose();
  PageManager::GoScene<PresentPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
}

void HomeBingoMissionPopup::GotoQuizScene() {
  // Tested before closing, so the popup stays open when there is no quiz to go to.
  if (!selectedMission) return;
  OnClickClose();
  PageManager::GoScene<QuizPage>({.mission = selectedMission}, {.refreshType = REFRESH_TYPE::Force});
}

void HomeBingoMissionPopup::OpenMissionList(int tab) {
  // Closing first also gives the block back, so the mission list does not open under it.
  OnClickClose();
  PopupManager::CreatePopup<HomeMissionListPopup>({.openTab = static_cast<MissionType>(tab), .timezone = timezoneType});
}

void HomeBingoMissionPopup::OpenDailyMission() { OpenMissionList(static_cast<int>(MissionType::DAILY)); }
void HomeBingoMissionPopup::OpenWeeklyMission() { OpenMissionList(static_cast<int>(MissionType::WEEKLY)); }
void HomeBingoMissionPopup::OpenEventMission() { OpenMissionList(static_cast<int>(MissionType::EVENT)); }

// The popup stands over the home, so its way home starts the history again, as the footer's home button does: the home
// then offers its talk button, not a way back to the home it came from.
void HomeBingoMissionPopup::GoHome() {
  // This way out does not pass through OnClickClose, so it has to release the block itself.
  ReleaseBlock();
  PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

}  // namespace olvane
