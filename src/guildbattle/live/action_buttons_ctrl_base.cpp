/*
 * Draws a running combo on a button: time left, count, and whose turn it is. `UpdateButton` and
 * `UpdateMagicChain` decide which parts show and pass numbers to `Count`, which compares them with
 * what the button last showed and goes through `countUp`. The two maps hold that memory for each
 * button, so `StartCounts` must run before the first update. Since they are keyed by the object's
 * address, the same button objects have to be used throughout.
 */
#include "guildbattle/live/action_buttons_ctrl_base.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/time_texts.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/user/user.h"

namespace olvane {

using namespace ActionButtonParts;

namespace {

std::int64_t MyId() {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  return me ? me->Id : 0;
}

// The end itself is already too late: a combo ending at 12:00:00 is closed at 12:00:00. A count of
// 0 or a missing end is closed too.
bool IsOpen(int count, std::optional<DateTime> endAt, DateTime now) { return count != 0 && endAt && now < *endAt; }

}  // namespace

void ActionButtonParts::Activate(const Ref<SceneObject>& button, std::string_view path, bool shown) {
  if (const auto found = button->Find(path)) found->SetActive(shown);
}

DEFINE_COMPONENT(ActionButtonsCtrlBase);

ActionButtonsCtrlBase::ActionButtonsCtrlBase(TimeParts parts) : parts(parts) {}

Ref<BattleComboCtrl> ActionButtonsCtrlBase::DisplayOf(const Ref<SceneObject>& button) {
  const Ref<SceneObject> number = button->Find(COUNT);
  return number ? number->GetInChildren<BattleComboCtrl>(Inactive::Include) : nullptr;
}

void ActionButtonsCtrlBase::StartCounts(std::initializer_list<SceneObject*> buttons, DateTime now) {
  for (SceneObject* button : buttons) {
    // -1 means nothing shown yet, unlike 0, which a closed combo leaves. Joining a battle at combo
    // 7 thus shows 7 at once, while a combo starting from 0 rises with the blur.
    buttonToComboCount[button] = -1;
    buttonToLastComboNumUpdated[button] = now;
  }
}

void ActionButtonsCtrlBase::countUp(const Ref<SceneObject>& button, int combo, const Ref<BattleComboCtrl>& display,
                                    bool isPlayBlur) {
  display->ComboUpdate(combo, isPlayBlur);
  buttonToComboCount[&*button] = combo;
}

void ActionButtonsCtrlBase::Count(const Ref<SceneObject>& button, int combo, DateTime now) {
  const Ref<BattleComboCtrl> display = DisplayOf(button);
  const int shown = buttonToComboCount[&*button];
  Activate(button, COUNT, true);
  if (shown == -1) {
    countUp(button, combo, display, false);
  } else if (shown < combo) {
    // A rise that comes too soon is skipped, not queued, and a later call catches up. With 5 shown
    // at 0 ms, a 6 at 50 ms is passed over, and if the combo is 7 by 101 ms the counter goes
    // straight from 5 to 7.
    if (now - buttonToLastComboNumUpdated[&*button] < TimeSpan::FromMilliseconds(COUNT_UP_GAP_MS)) return;
    countUp(button, combo, display, true);
    buttonToLastComboNumUpdated[&*button] = now;
  } else if (shown > combo) {
    // The old number is cleared first, so that a fall from 9 to 1 starts anew and does not look
    // like a rise.
    display->ResetAndHideComboUIs();
    countUp(button, combo, display, false);
  }
}

void ActionButtonsCtrlBase::ShowLeft(const Ref<SceneObject>& button, TimeSpan left) const {
  const Ref<SceneObject> found = button->Find(parts.time);
  const Ref<Label> label = found ? found->Get<Label>() : nullptr;
  if (label) label->SetText("あと" + KsCommon::RemainTimeFormatMOneSorZero(left));
}

void ActionButtonsCtrlBase::UpdateButton(const Ref<SceneObject>& button, DateTime now, std::optional<DateTime> endAt,
                                         int count, bool isMagic, std::int64_t lastMember) {
  // Past this check `endAt` has a value later than `now`, so the time left below is above zero.
  if (!IsOpen(count, endAt, now)) {
    Activate(button, INFO, false);
    // 0 and not -1, so the next combo on this button counts as a rise.
    buttonToComboCount[&*button] = 0;
    if (const Ref<BattleComboCtrl> display = DisplayOf(button)) display->ResetAndHideComboUIs();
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
  // On these buttons the balloon only invites: it goes away when the player made the last move,
  // where the magic button would show its wait part.
  Activate(button, BALLOON, !mine);
  Count(button, count, now);
}

void ActionButtonsCtrlBase::UpdateMagicChain(const Ref<SceneObject>& button, const GuildBattleStatus& own,
                                             DateTime now) {
  Activate(button, INFO, true);
  // A chain that falls back to 0 leaves the last number standing, hidden.
  if (own.MagicChainCount < 1) {
    // The remembered count stays as well: after a chain of 5, a new chain of 1 reads as a fall and
    // is shown anew.
    Activate(button, COUNT, false);
  } else {
    Count(button, own.MagicChainCount, now);
  }
  const bool open = IsOpen(own.MagicCombos, own.MagicComboEndAt(), now);
  // Switched one by one, not through the whole info part, because the chain's count stays visible
  // after its time has run out.
  for (const char* part : {BALLOON, parts.time, parts.timeBack}) Activate(button, part, open);
  if (!open) return;
  ShowLeft(button, *own.MagicComboEndAt() - now);
  const bool mine = own.MagicComboGuildUserId.value_or(0) == MyId();
  Activate(button, CHAIN, !mine);
  Activate(button, WAIT, mine);
}

}  // namespace olvane
