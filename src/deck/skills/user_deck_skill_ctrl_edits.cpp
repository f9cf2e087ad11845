/*
 * Carries out the edits a player makes to a deck in the skill view: adding, swapping, removing and
 * automatically choosing skills, hearts and subbreaks. Adding and swapping check the candidates
 * first and then open a selection page, which gets this view as the place to go back to. Removing
 * and automatic choice send a request whose callback shows a message and reloads the page if the
 * view is still alive. The selected tab and line decide which request or page is used, and they
 * are read afresh at each step rather than carried along.
 */
#include "base/sequences.h"
#include "deck/deck_util.h"
#include "deck/skills/screens.h"
#include "deck/skills/select_heart_page.h"
#include "deck/skills/user_deck_skill_ctrl.h"
#include "framework/ks_strings.h"
#include "model/decks/deck_hearts_api.h"
#include "model/decks/deck_skills_api.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/preferences/setting_skill_order.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr PageOptions REBUILT{.refreshType = REFRESH_TYPE::Force};

void ShowAlert(const std::string& message) { KsDialogManager::ShowAlertDialog(message); }

}  // namespace

// Shows the alert itself, so a caller that gets false has only to return.
bool UserDeckSkillCtrl::CheckSelectableSkills() const {
  const bool hasAny = !userDeck->SelectableSkills(selectedLine()).empty();
  if (!hasAny) ShowAlert(KsStrings::CARD_NO_SELECTABLE_SKILLS);
  return hasAny;
}

void UserDeckSkillCtrl::AddSkill() {
  if (!CheckSelectableSkills()) return;
  // A sum equal to the limit is already full: with a limit of 10, a line at 9 may open the page
  // and a line at 10 gets the alert.
  if (userDeck->SkillCostSum(selectedLine()) >= User::Me()->MaxSkillCost) return ShowAlert(KsStrings::CARD_NO_COST);
  GoSelectSkill(nullptr);
}

// Does not look at the cost, unlike AddSkill, so a line that has reached its limit can still open
// the page to swap a skill.
void UserDeckSkillCtrl::ChangeSkill(Rec<Skill> skill) {
  if (CheckSelectableSkills()) GoSelectSkill(skill);
}

void UserDeckSkillCtrl::GoSelectSkill(const Rec<Skill>& replaced) {
  PageManager::Go<SelectSkillPage>({.userDeck = userDeck,
                                    .line = selectedLine(),
                                    .selectableSkills = userDeck->SelectableSkills(selectedLine()),
                                    .changeSkill = replaced,
                                    .back = ThisView()},
                                   REBUILT);
}

void UserDeckSkillCtrl::AddHeart() {
  const int limit = GlobalSetting::instance()->MaxHeartCount;
  if (tab == TAB::SubBreak) {
    // Both tabs have the same limit, but each counts its own list, so a full set of hearts does
    // not stop a subbreak from being added.
    if (std::ssize(selectedSubBreaks) == limit) return ShowAlert(KsStrings::CARD_MAX_SUBBREAK);
    GoSelectSubbreak(nullptr);
  } else {
    if (std::ssize(selectedHearts) == limit) return ShowAlert(KsStrings::CARD_MAX_HEARTS);
    GoSelectHeart(nullptr);
  }
}

void UserDeckSkillCtrl::GoSelectHeart(const Rec<UserBeastHeart>& replaced) {
  // One list serves both the test and the page, so the page is not opened with nothing to choose
  // from.
  const RecList<UserBeastHeart> candidates = userDeck->SelectableHearts();
  if (candidates.empty()) return ShowAlert(KsStrings::CARD_NO_SELECTABLE_HEARTS);
  PageManager::Go<SelectHeartPage>(
      {.userDeck = userDeck, .selectableHearts = candidates, .replacedHeart = replaced, .back = ThisView()}, REBUILT);
}

void UserDeckSkillCtrl::GoSelectSubbreak(const Rec<UserBeastSubbreak>& replaced) {
  const RecList<UserBeastSubbreak> candidates = userDeck->SelectableSubbreaks();
  if (candidates.empty()) return ShowAlert(KsStrings::CARD_NO_SELECTABLE_SUBBREAK);
  PageManager::Go<SelectHeartPage>(
      {.userDeck = userDeck, .selectableSubbreaks = candidates, .replacedSubbreak = replaced, .back = ThisView()},
      REBUILT);
}

void UserDeckSkillCtrl::RemoveSkill(Rec<Skill> skill) {
  DeckSkillsApi::Remove(userDeck->No, skill->Id, selectedLine(), Bind(this, &UserDeckSkillCtrl::OnSkillRemoved));
}

void UserDeckSkillCtrl::OnSkillRemoved() {
  // The stored order is reset to the skills that are left before OnRemoved reloads the page.
  Setting::GuildBattle::ResetNoSkillSort(userDeck->No, userDeck->UserDeckSkills());
  OnRemoved(KsStrings::CARD_REMOVED_SKILL);
}

void UserDeckSkillCtrl::RemoveHeart(Rec<Heart> heart) {
  DeckHeartsApi::Remove(userDeck->No, heart->Id,
                        Bind(this, &UserDeckSkillCtrl::OnRemoved, KsStrings::CARD_REMOVED_HEART));
}

void UserDeckSkillCtrl::RemoveSubbreak(Rec<Subbreak> subbreak) {
  // The request takes the id of the deck's entry, not of the subbreak, so the entry that holds it
  // is looked up first. The subbreak must be one that is in this deck.
  const auto slot =
      Seq::First(userDeck->UserDeckSubbreaks(), [&](const auto& set) { return set->SubbreakId == subbreak->Id; });
  DeckHeartsApi::RemoveSubBreak(userDeck->No, slot->Id,
                                Bind(this, &UserDeckSkillCtrl::OnRemoved, KsStrings::CARD_REMOVED_SUBBREAK));
}

void UserDeckSkillCtrl::RemoveAllSkillConfirm() {
  if (userDeck->SelectedSkillsByLine(selectedLine()).empty()) return ShowAlert(KsStrings::CARD_NO_SKILL_TO_REMOVE);
  KsDialogManager::ShowDialog(KsStrings::CARD_REMOVED_CONFIRM_SKILL, Bind(this, &UserDeckSkillCtrl::RemoveAllSkill),
                              {});
}

void UserDeckSkillCtrl::RemoveAllSkill() {
  DeckSkillsApi::RemoveAll(userDeck->No, selectedLine(), Bind(this, &UserDeckSkillCtrl::OnAllSkillsRemoved));
}

void UserDeckSkillCtrl::OnAllSkillsRemoved() {
  ForgetLineOrder();
  OnRemoved(KsStrings::CARD_REMOVED_SKILL);
}

void UserDeckSkillCtrl::OnRemoved(const std::string& message) {
  ShowAlert(message);
  // The answer can come after the view has gone; the message still appears then, but there is
  // nothing to reload.
  if (Alive()) PageManager::ReloadPage(ThisView());
}

void UserDeckSkillCtrl::AutoEdit() {
  if (!CheckSelectableSkills()) return;
  KsDialogManager::ShowDialog(tab == TAB::SkillFront ? KsStrings::CARD_DECK_AUTO_SELECT_SKILL_FRONT
                                                     : KsStrings::CARD_DECK_AUTO_SELECT_SKILL_BACK,
                              Bind(this, &UserDeckSkillCtrl::SendAutoEdit), {});
}

void UserDeckSkillCtrl::AutoEditHeart() {
  KsDialogManager::ShowDialog(
      tab == TAB::SubBreak ? KsStrings::CARD_DECK_AUTO_SELECT_SUBHEART : KsStrings::CARD_DECK_AUTO_SELECT_HEART,
      Bind(this, &UserDeckSkillCtrl::SendAutoEdit), {});
}

// Both confirmations end here, and the tab picks the request: the selected line on a skill tab,
// the subbreaks on theirs, and the hearts otherwise.
void UserDeckSkillCtrl::SendAutoEdit() {
  const auto onEdited = Bind(this, &UserDeckSkillCtrl::OnAutoEdited);
  if (IsSkillTab()) {
    DeckSkillsApi::AutoEdit(userDeck->No, selectedLine(), onEdited);
  } else if (tab == TAB::SubBreak) {
    DeckHeartsApi::AutoEditSubbreak(userDeck->No, onEdited);
  } else {
    DeckHeartsApi::AutoEdit(userDeck->No, onEdited);
  }
}

void UserDeckSkillCtrl::OnAutoEdited() {
  // The heart tabs must skip this, since ForgetLineOrder would take them for the back line.
  if (IsSkillTab()) ForgetLineOrder();
  if (Alive()) PageManager::ReloadPage(ThisView());
  KsDialogManager::ShowDialog(KsStrings::CARD_DECK_AUTO_SELECT_SKILL_DONE);
}

void UserDeckSkillCtrl::ForgetLineOrder() const {
  using enum Setting::GuildBattle::PLAYER_POSITION;
  Setting::GuildBattle::ResetSkillSortPlayerPosition(userDeck->No, tab == TAB::SkillFront ? Front : Back);
}

}  // namespace olvane
