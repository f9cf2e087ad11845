/*
 * Drives two developer panels: one picks options and starts the boss battle, the other sends
 * single dragon battle requests. In HomeBossTest each click changes a member and then calls
 * refresh, which redraws the whole panel from the members, so the display follows the state. run
 * then builds the page's arguments and changes scene. DragonBattleAPITest keeps one thing between
 * clicks, the token from a SeekDragon answer, which its attack button sends.
 */
#include "events/dragon/debug/dragon_battle_launchers.h"

#include "base/format.h"
#include "engine/render/drawable.h"
#include "engine/widgets/label.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/map/confirm_regain_stamina_popup.h"
#include "framework/debug.h"
#include "model/account/init_api.h"
#include "model/core/answer.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr std::int64_t TEST_MAP_ID = 1;
constexpr std::int64_t TEST_DRAGON_ID = 1;
constexpr float DIMMED = 0.3f;

// Gives the labels "1" to the count, so the label at index i reads i + 1; the picker callbacks
// rely on this. A count of 0 gives an empty list.
std::vector<std::string> Choices(int count) {
  std::vector<std::string> texts;
  for (int i = 1; i <= count; ++i) texts.push_back(std::to_string(i));
  return texts;
}

}  // namespace

DEFINE_COMPONENT(HomeBossTest, ACTIONS(OnClickCheckBox_Normal, OnClickCheckBox_Dragon, OnClickCheckBox_LoadDragon,
                                       OnClickWin, OnClickLose, OnClickDragonContinue, OnClickDragonLose,
                                       OnClickOrbCount, OnClickTurnCount, OnClickRun));
DEFINE_COMPONENT(DragonBattleTestPage);
DEFINE_COMPONENT(DragonBattleAPITest,
                 ACTIONS(OnClickReload, OnClickInit, OnClickActiveDragons, OnClickPrepareChase, OnClickSeekDragon,
                         OnClickSecureAttackDragon, OnClickCancelChase, OnClickRaiseDropRate));

void HomeBossTest::Start() {
  // Leaves before refresh, so outside a debug build the panel is switched off without being drawn.
  if (!Debug::isDebugBuild()) return Object()->SetActive(false);
  refresh();
}

void HomeBossTest::choose(CHECKBOX value) {
  checkbox = value;
  refresh();
}

// Sets both sides of every pair on each call, so nothing stays lit from an earlier choice. It has
// to be called after any change to the members it shows.
void HomeBossTest::refresh() {
  checkNormal->SetActive(checkbox == CHECKBOX::Normal);
  checkDragon->SetActive(checkbox == CHECKBOX::DragonTurn);
  checkLoadDragon->SetActive(checkbox == CHECKBOX::LoadDragon);
  for (const auto& frame : normalFrames) frame->SetAlpha(checkbox == CHECKBOX::Normal ? 1 : DIMMED);
  // The opposite of normalFrames: full alpha for both DragonTurn and LoadDragon, dimmed to 0.3 for
  // Normal.
  dragonFrame01->SetAlpha(checkbox == CHECKBOX::Normal ? DIMMED : 1);
  defeatedColor->SetActive(isDefeated);
  loseColor->SetActive(!isDefeated);
  dragonContinueColor->SetActive(isContinue);
  dragonLoseColor->SetActive(!isContinue);
  orbCountLabel->SetText(std::to_string(orbCount));
  turnCountLabel->SetText(Format("{0}回", turnCount));
}

void HomeBossTest::OnClickOrbCount() {
  Picker::show(Choices(MAX_ORB_COUNT), Bind(this, [this](std::int64_t index) {
                 Debug::Log(Format("callback {0}", index));
                 // The picker's index counts from 0: the first entry, index 0, becomes 1, and the
                 // last, index 4, becomes 5, which is MAX_ORB_COUNT.
                 orbCount = static_cast<int>(index) + 1;
                 refresh();
               }));
}

void HomeBossTest::OnClickTurnCount() {
  Picker::show(Choices(MAX_TURN_COUNT), Bind(this, [this](std::int64_t index) {
                 Debug::Log(Format("callback {0}", index));
                 turnCount = static_cast<int>(index) + 1;
                 refresh();
               }));
}

Routine HomeBossTest::run() {
  const Rec<User> me = User::Me();
  // With RUN_MP at 4, a stamina of 4 opens the popup and 5 goes on to the battle. The return comes
  // before root is hidden, so the panel stays usable behind the popup.
  if (me->Stamina <= RUN_MP) {
    PopupManager::CreatePopup<ConfirmRegainStaminaPopup>({.onRegainStamina = [] {}});
    co_return;
  }
  const HomeBossPage::Args args{.dragonBattleMapID = TEST_MAP_ID,
                                .bossParam = HomeBossPage::Param(me->DragonBattleMembers()),
                                .orbCount = orbCount,
                                .testNormal = checkbox != CHECKBOX::LoadDragon};
  // Hidden a frame ahead of the scene change, so the panel is already gone when GoScene runs.
  root->SetActive(false);
  co_await NextFrame();
  PageManager::GoScene<HomeBossPage>(args, {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
}

void DragonBattleAPITest::OnClickReload() { InitApi::Reload(); }
void DragonBattleAPITest::OnClickInit() { DragonBattleApi::Init(); }
void DragonBattleAPITest::OnClickActiveDragons() { DragonBattleApi::ActiveDragons(TEST_MAP_ID); }
void DragonBattleAPITest::OnClickPrepareChase() { DragonBattleApi::PrepareChase(); }
void DragonBattleAPITest::OnClickSeekDragon() {
  DragonBattleApi::SeekDragon(TEST_MAP_ID, Bind(this, [this](const Data& answer) {
                                // Runs when the answer arrives, not on the click. Each new answer
                                // replaces the token, so the attack button uses the latest one.
                                token = AnswerOf<DragonBattleApi::SeekAnswer>(answer)->Token;
                              }));
}
void DragonBattleAPITest::OnClickSecureAttackDragon() {
  // Needs an answered SeekDragon first, as nothing else here sets the token. The empty callback
  // drops the answer.
  DragonBattleApi::AttackDragon(token, [](const Data&) {});
}
void DragonBattleAPITest::OnClickCancelChase() { DragonBattleApi::CancelChase(); }
void DragonBattleAPITest::OnClickRaiseDropRate() { DragonBattleApi::RaiseDropRate(TEST_DRAGON_ID, 1); }

}  // namespace olvane
