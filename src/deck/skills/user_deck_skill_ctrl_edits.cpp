#include "base/sequences.h"
#include "deck/deck_util.h"
#include "deck/skills/select_heart_page.h"
#include "deck/skills/user_deck_skill_ctrl.h"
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

constexpr char SKILL_REMOVED[] = "スキルをデッキからはずしました。";
constexpr PageOptions REBUILT{.refreshType = REFRESH_TYPE::Force};

void ShowAlert(const std::string& message) { KsDialogManager::ShowAlertDialog(message); }

}  // namespace

bool UserDeckSkillCtrl::CheckSelectableSkills() const {
  const bool hasAny = !userDeck->SelectableSkills(selectedLine()).empty();
  if (!hasAny) ShowAlert("選択できるスキルがありません。");
  return hasAny;
}

void UserDeckSkillCtrl::AddSkill() {
  if (!CheckSelectableSkills()) return;
  if (userDeck->SkillCostSum(selectedLine()) >= User::Me()->MaxSkillCost) return ShowAlert(DeckUtil::OVER_COST_TEXT);
  GoSelectSkill(nullptr);
}

void UserDeckSkillCtrl::ChangeSkill(Rec<Skill> skill) {
  if (CheckSelectableSkills()) GoSelectSkill(skill);
}

void UserDeckSkillCtrl::GoSelectSkill(const Rec<Skill>& replaced) {
  const Params param = CreateBaseParams();
  param.Set("line", selectedLine()).Set("selectableSkills", userDeck->SelectableSkills(selectedLine()));
  if (replaced) param.Set("changeSkill", replaced);
  PageManager::Go("Page/SelectSkillPage", param, REBUILT);
}

void UserDeckSkillCtrl::AddHeart() {
  const int limit = GlobalSetting::instance()->MaxHeartCount;
  if (tab == TAB::SubBreak) {
    if (std::ssize(selectedSubBreaks) == limit) return ShowAlert("これ以上サブドラブレを追加できません。");
    GoSelectSubbreak(nullptr);
  } else {
    if (std::ssize(selectedHearts) == limit) return ShowAlert("これ以上ドラゴンブレイクを追加できません。");
    GoSelectHeart(nullptr);
  }
}

void UserDeckSkillCtrl::GoSelectHeart(const Rec<UserBeastHeart>& replaced) {
  const RecList<UserBeastHeart> candidates = userDeck->SelectableHearts();
  if (candidates.empty()) return ShowAlert("選択できるドラゴンブレイクがありません。");
  const Params param = CreateBaseParams().Set(SelectHeartPage::SELECTABLE_HEART, candidates);
  if (replaced) param.Set(SelectHeartPage::SELECTED_HEART, RecList<UserBeastHeart>{replaced});
  PageManager::Go(SelectHeartPage::TEMPLATE, param, REBUILT);
}

void UserDeckSkillCtrl::GoSelectSubbreak(const Rec<UserBeastSubbreak>& replaced) {
  const RecList<UserBeastSubbreak> candidates = userDeck->SelectableSubbreaks();
  if (candidates.empty()) return ShowAlert("選択できるサブドラブレがありません。");
  const Params param = CreateBaseParams().Set(SelectHeartPage::SELECTABLE_SUBBREAK, candidates);
  if (replaced) param.Set(SelectHeartPage::SELECTED_SUBBREAK, RecList<UserBeastSubbreak>{replaced});
  PageManager::Go(SelectHeartPage::TEMPLATE, param, REBUILT);
}

void UserDeckSkillCtrl::RemoveSkill(Rec<Skill> skill) {
  DeckSkillsApi::Remove(userDeck->No, skill->Id, selectedLine(), Bind(this, &UserDeckSkillCtrl::OnSkillRemoved));
}

void UserDeckSkillCtrl::OnSkillRemoved() {
  Setting::GuildBattle::ResetNoSkillSort(userDeck->No, userDeck->UserDeckSkills());
  OnRemoved(SKILL_REMOVED);
}

void UserDeckSkillCtrl::RemoveHeart(Rec<Heart> heart) {
  DeckHeartsApi::Remove(userDeck->No, heart->Id,
                        Bind(this, &UserDeckSkillCtrl::OnRemoved, "ドラゴンブレイクを外しました。"));
}

void UserDeckSkillCtrl::RemoveSubbreak(Rec<Subbreak> subbreak) {
  const auto slot =
      Seq::First(userDeck->UserDeckSubbreaks(), [&](const auto& set) { return set->SubbreakId == subbreak->Id; });
  DeckHeartsApi::RemoveSubBreak(userDeck->No, slot->Id,
                                Bind(this, &UserDeckSkillCtrl::OnRemoved, "サブドラブレを外しました。"));
}

void UserDeckSkillCtrl::RemoveAllSkillConfirm() {
  if (userDeck->SelectedSkillsByLine(selectedLine()).empty()) return ShowAlert("何も設定されていません。");
  KsDialogManager::ShowDialog("スキルを全てはずします。よろしいですか。",
                              Bind(this, &UserDeckSkillCtrl::RemoveAllSkill), {});
}

void UserDeckSkillCtrl::RemoveAllSkill() {
  DeckSkillsApi::RemoveAll(userDeck->No, selectedLine(), Bind(this, &UserDeckSkillCtrl::OnAllSkillsRemoved));
}

void UserDeckSkillCtrl::OnAllSkillsRemoved() {
  ForgetLineOrder();
  OnRemoved(SKILL_REMOVED);
}

void UserDeckSkillCtrl::OnRemoved(const std::string& message) {
  ShowAlert(message);
  if (Alive()) PageManager::ReloadPage(CreateBaseParams());
}

void UserDeckSkillCtrl::AutoEdit() {
  if (!CheckSelectableSkills()) return;
  KsDialogManager::ShowDialog(tab == TAB::SkillFront
                                  ? "現在編成されているオーブから\n[FFABAB]前衛スキルのみを\nおすすめ編成します。[-]"
                                  : "現在編成されているオーブから\n[FFABAB]後衛スキルのみを\nおすすめ編成します。[-]",
                              Bind(this, &UserDeckSkillCtrl::SendAutoEdit), {});
}

void UserDeckSkillCtrl::AutoEditHeart() {
  KsDialogManager::ShowDialog(
      tab == TAB::SubBreak ? "現在編成されているサブドラゴンから\n[FFABAB]サブドラブレのみを\nおすすめ編成します。[-]"
                           : "現在編成されているドラゴンから\n[FFABAB]ドラゴンブレイクのみを\nおすすめ編成します。[-]",
      Bind(this, &UserDeckSkillCtrl::SendAutoEdit), {});
}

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
  if (IsSkillTab()) ForgetLineOrder();
  if (Alive()) PageManager::ReloadPage(CreateBaseParams());
  KsDialogManager::ShowDialog("おすすめ編成に設定しました。");
}

void UserDeckSkillCtrl::ForgetLineOrder() const {
  using enum Setting::GuildBattle::PLAYER_POSITION;
  Setting::GuildBattle::ResetSkillSortPlayerPosition(userDeck->No, tab == TAB::SkillFront ? Front : Back);
}

}  // namespace olvane
