/*
 * Feeds the battle's combo state to the buttons of the player's line. `Init` must run first: it
 * clears the counts, picks the front or back root and gives the counters their first numbers, then
 * calls `AlwaysUpdate`, which reads the status afresh on each call and leaves the drawing to the
 * base class. In the tutorial both stay away from the battle's state, and
 * `ManualUpdateForTutorial` sets the assault button instead.
 */
#include "guildbattle/live/action_buttons_ctrl.h"

#include "engine/widgets/label.h"
#include "framework/times.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/live/battle_page_ways.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
using namespace ActionButtonParts;

namespace {

// The base class keeps bare pointers to these two paths, so they must last as long as the program,
// as constants at this level do.
constexpr char TIME[] = "Frame/ComboInfo/Time/Time";
constexpr char TIME_BACK[] = "Frame/ComboInfo/Time/TimeBack";

}  // namespace

DEFINE_COMPONENT(ActionButtonsCtrl);

ActionButtonsCtrl::ActionButtonsCtrl() : ActionButtonsCtrlBase({.time = TIME, .timeBack = TIME_BACK}) {}

void ActionButtonsCtrl::Init() {
  // Covers the buttons of both lines, shown or not, so each starts from "nothing counted yet"
  // whichever line the player stands in.
  StartCounts({&*AssaultButton, &*MagicButton, &*BackupButton, &*ShootButton, &*YellButton}, Times::Now());
  if (TutorialManager::NowTutorial()) {
    DisplayOf(AssaultButton)->Init(0);
    Activate(MagicButton, INFO, false);
    for (const char* blur : {"Frame/ComboInfo/ComboCount/Num/Blur_01", "Frame/ComboInfo/ComboCount/Num/Blur_02"}) {
      Activate(AssaultButton, blur, false);
    }
    return;
  }
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Past the tutorial branch the battle must already be set, as its status is read here without a
  // check.
  const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
  FrontRoot->SetActive(state->IsFront());
  BackRoot->SetActive(!state->IsFront());
  if (state->IsFront()) {
    DisplayOf(AssaultButton)->Init(own->AssaultCombos);
    DisplayOf(MagicButton)->Init(own->MagicCombos);
  } else {
    // The backup button follows the assault combo: it is the back line's view of the same count
    // that the front's assault button shows.
    DisplayOf(BackupButton)->Init(own->AssaultCombos);
    DisplayOf(ShootButton)->Init(own->ShootCombos);
    DisplayOf(YellButton)->Init(own->YellCombos);
  }
  AlwaysUpdate();
}

void ActionButtonsCtrl::AlwaysUpdate() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (TutorialManager::NowTutorial() || !state->GuildBattle) return;
  // Read once, so all the buttons of one update are measured against the same moment.
  const DateTime now = Times::Now();
  const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
  // A combo without a last member is passed on as 0.
  const auto id = [](OptionalId value) { return value.value_or(0); };
  if (state->IsFront()) {
    UpdateButton(AssaultButton, now, own->AssaultComboEndAt(), own->AssaultCombos, false,
                 id(own->AssaultComboGuildUserId));
    if (state->IsMagicChainCombo()) {
      UpdateMagicChain(MagicButton, *own, now);
    } else {
      UpdateButton(MagicButton, now, own->MagicComboEndAt(), own->MagicCombos, true, id(own->MagicComboGuildUserId));
    }
  } else if (state->IsBack()) {
    UpdateButton(BackupButton, now, own->AssaultComboEndAt(), own->AssaultCombos, false,
                 id(own->AssaultComboGuildUserId));
    UpdateButton(ShootButton, now, own->ShootComboEndAt(), own->ShootCombos, false, id(own->ShootComboGuildUserId));
    UpdateButton(YellButton, now, own->YellComboEndAt(), own->YellCombos, false, id(own->YellComboGuildUserId));
  }
}

void ActionButtonsCtrl::ShowTutorialTimeLeft(int seconds) {
  if (const auto label = AssaultButton->Find(TIME)) {
    label->Get<Label>()->SetText(BattlePageWays::LossTimeText({.begun = true, .seconds = seconds}));
  }
}

void ActionButtonsCtrl::ManualUpdateForTutorial(bool active, int comboCount) {
  Activate(AssaultButton, INFO, active);
  // Hiding the whole info part is enough; its children keep their state until it is shown again.
  if (!active) return;
  ShowTutorialTimeLeft(BattlePageWays::TutorialSecondsLeft());
  Activate(AssaultButton, BALLOON, true);
  Activate(AssaultButton, COUNT, true);
  // Goes straight to `countUp`, past the pacing in `Count`, so the lesson's number shows at once
  // and without blur.
  countUp(AssaultButton, comboCount, DisplayOf(AssaultButton), false);
}

}  // namespace olvane
