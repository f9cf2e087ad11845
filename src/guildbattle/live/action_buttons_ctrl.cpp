#include "guildbattle/live/action_buttons_ctrl.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/times.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr char INFO[] = "Frame/ComboInfo";
constexpr char COUNT[] = "Frame/ComboInfo/ComboCount";
constexpr char TIME[] = "Frame/ComboInfo/Time/Time";
constexpr char TIME_BACK[] = "Frame/ComboInfo/Time/TimeBack";
constexpr char BALLOON[] = "Frame/ComboInfo/Balloon";
constexpr char CHAIN[] = "Frame/ComboInfo/Balloon/Chain";
constexpr char WAIT[] = "Frame/ComboInfo/Balloon/Wait";

void Activate(const Ref<SceneObject>& button, std::string_view path, bool shown) {
  if (const auto found = button->Find(path)) found->SetActive(shown);
}

void ShowLeft(const Ref<SceneObject>& button, TimeSpan left) {
  if (const auto label = button->Find(TIME))
    label->Get<Label>()->SetText(Format("あと{0}:{1:00}", left.Minutes(), left.Seconds()));
}

std::int64_t MyId() {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  return me ? me->Id : 0;
}

bool IsOpen(int count, std::optional<DateTime> endAt, DateTime now) { return count != 0 && endAt && now < *endAt; }

}  // namespace

DEFINE_COMPONENT(ActionButtonsCtrl);

void ActionButtonsCtrl::Init() {
  const DateTime now = Times::Now();
  for (SceneObject* button : {&*AssaultButton, &*MagicButton, &*BackupButton, &*ShootButton, &*YellButton}) {
    buttonToComboCount[button] = -1;
    buttonToLastComboNumUpdated[button] = now;
  }
  if (TutorialManager::NowTutorial()) {
    DisplayOf(AssaultButton)->Init(0);
    Activate(MagicButton, INFO, false);
    for (const char* blur : {"Frame/ComboInfo/ComboCount/Num/Blur_01", "Frame/ComboInfo/ComboCount/Num/Blur_02"}) {
      Activate(AssaultButton, blur, false);
    }
    return;
  }
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
  FrontRoot->SetActive(state->IsFront());
  BackRoot->SetActive(!state->IsFront());
  if (state->IsFront()) {
    DisplayOf(AssaultButton)->Init(own->AssaultCombos);
    DisplayOf(MagicButton)->Init(own->MagicCombos);
  } else {
    DisplayOf(BackupButton)->Init(own->AssaultCombos);
    DisplayOf(ShootButton)->Init(own->ShootCombos);
    DisplayOf(YellButton)->Init(own->YellCombos);
  }
  AlwaysUpdate();
}

Ref<BattleComboCtrl> ActionButtonsCtrl::DisplayOf(const Ref<SceneObject>& button) {
  return button->Find("Frame/ComboInfo/ComboCount/Num")->Get<BattleComboCtrl>();
}

void ActionButtonsCtrl::countUp(const Ref<SceneObject>& button, int combo, const Ref<BattleComboCtrl>& display,
                                bool isPlayBlur) {
  display->ComboUpdate(combo, isPlayBlur);
  buttonToComboCount[&*button] = combo;
}

void ActionButtonsCtrl::Reset(const Ref<SceneObject>& button) { DisplayOf(button)->ResetAndHideComboUIs(); }

void ActionButtonsCtrl::Count(const Ref<SceneObject>& button, int combo, DateTime now) {
  const int shown = buttonToComboCount[&*button];
  Activate(button, COUNT, true);
  if (shown == -1) {
    countUp(button, combo, DisplayOf(button), false);
  } else if (shown < combo) {
    if (now - buttonToLastComboNumUpdated[&*button] < TimeSpan::FromMilliseconds(COUNT_UP_GAP_MS)) return;
    countUp(button, combo, DisplayOf(button), true);
    buttonToLastComboNumUpdated[&*button] = now;
  } else if (shown > combo) {
    Reset(button);
    countUp(button, combo, DisplayOf(button), false);
  }
}

void ActionButtonsCtrl::UpdateButton(const Ref<SceneObject>& button, DateTime now, std::optional<DateTime> endAt,
                                     int count, bool isMagic, std::int64_t lastMember) {
  if (!IsOpen(count, endAt, now)) {
    Activate(button, INFO, false);
    buttonToComboCount[&*button] = 0;
    Reset(button);
    return;
  }
  Activate(button, INFO, true);
  ShowLeft(button, *endAt - now);
  const bool mine = lastMember == MyId();
  if (isMagic) {
    Activate(button, BALLOON, true);
    Activate(button, CHAIN, !mine);
    Activate(button, WAIT, mine);
    return;
  }
  Activate(button, BALLOON, !mine);
  Count(button, count, now);
}

void ActionButtonsCtrl::UpdateMagicChain(DateTime now) {
  const Rec<GuildBattleStatus> own = GuildDataManager::Instance()->GuildBattle->Status;
  Activate(MagicButton, INFO, true);
  if (own->MagicChainCount < 1) {
    Activate(MagicButton, COUNT, false);
  } else {
    Count(MagicButton, own->MagicChainCount, now);
  }
  const bool open = IsOpen(own->MagicCombos, own->MagicComboEndAt(), now);
  for (const char* part : {BALLOON, TIME, TIME_BACK}) Activate(MagicButton, part, open);
  if (!open) return;
  ShowLeft(MagicButton, *own->MagicComboEndAt() - now);
  const bool mine = own->MagicComboGuildUserId.value_or(0) == MyId();
  Activate(MagicButton, CHAIN, !mine);
  Activate(MagicButton, WAIT, mine);
}

void ActionButtonsCtrl::AlwaysUpdate() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (TutorialManager::NowTutorial() || !state->GuildBattle) return;
  const DateTime now = Times::Now();
  const Rec<GuildBattleStatus> own = state->GuildBattle->Status;
  const auto id = [](OptionalId value) { return value.value_or(0); };
  if (state->IsFront()) {
    UpdateButton(AssaultButton, now, own->AssaultComboEndAt(), own->AssaultCombos, false,
                 id(own->AssaultComboGuildUserId));
    if (state->IsMagicChainCombo()) {
      UpdateMagicChain(now);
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

void ActionButtonsCtrl::ManualUpdateForTutorial(bool active, int comboCount) {
  Activate(AssaultButton, INFO, active);
  if (!active) return;
  if (const auto label = AssaultButton->Find(TIME)) label->Get<Label>()->SetText(Format("あと{0}:{1:00}", 5, 0));
  Activate(AssaultButton, BALLOON, true);
  Activate(AssaultButton, COUNT, true);
  countUp(AssaultButton, comboCount, DisplayOf(AssaultButton), false);
}

}  // namespace olvane
