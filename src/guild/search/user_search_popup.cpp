/*
 * Lets the player edit the search conditions in a working copy and hands them over only when the
 * search is executed. Init fills that copy and the labels, each list button passes one list with
 * its label and field to Offer, and the battle buttons flip a flag and redraw the checks.
 * OnClickSearchExecute saves the conditions, reports them through onSearch and closes; cancelling
 * just closes.
 */
#include "guild/search/user_search_popup.h"

#include "base/sequences.h"
#include "engine/widgets/label.h"
#include "guild/search/screens.h"
#include "model/search/appeal.h"
#include "model/search/needed_users_count.h"

namespace olvane {
namespace {

// A saved choice that is no longer offered counts as none.
std::int64_t InTermOr0(std::int64_t id, const std::vector<std::int64_t>& inTerm) {
  return Seq::Contains(inTerm, id) ? id : BaseSearchPopup::DEFAULT_ID;
}

}  // namespace

DEFINE_COMPONENT(UserSearchPopup, ACTIONS(OnClickNeedUserCount, OnClickSecondNeedUserCount, OnClickMood,
                                          OnClickSecondMood, OnClickAtkDfnSum, OnClickBattlePosition, OnClickStayTerm,
                                          OnClickUsersCount, OnClickOrder, OnClickFirstBattle, OnClickSecondBattle,
                                          OnClickThirdBattle, OnClickSearchExecute, OnClickSearchCancel));

void UserSearchPopup::Init(Params param) {
  const auto args = ArgsOf<UserSearchPopup>(param);
  onSearch = args.onSearch;
  orderId = args.orderId;
  chosen = args.conditions;
  // Expired ids are replaced before any label is set, so the text shown and the id that would be
  // searched for agree. For example, a saved appeal missing from this list becomes DEFAULT_ID in
  // chosen and the label shows the entry for that id.
  const auto appeals = Appeal::InTermIdList();
  chosen.firstAppealId = InTermOr0(chosen.firstAppealId, appeals);
  chosen.secondAppealId = InTermOr0(chosen.secondAppealId, appeals);
  chosen.neededUsersCountId = InTermOr0(chosen.neededUsersCountId, NeededUsersCount::InTermIdList());
  FirstAppealLabel->SetText(TextOf(AppealItems(), chosen.firstAppealId));
  SecondAppealLabel->SetText(TextOf(AppealItems(), chosen.secondAppealId));
  MoodLabel->SetText(TextOf(MoodItems(), chosen.firstMoodId));
  SecondMoodLabel->SetText(TextOf(MoodItems(), chosen.secondMoodId));
  OrderLabel->SetText(TextOf(UserSearchOrderItems(), orderId));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), chosen.neededAtkDfnSumId));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), chosen.neededBattlePositionId));
  stayTermLabel->SetText(TextOf(StayTerms(), chosen.stayTermId));
  // The suffix given here is the same one OnClickUsersCount passes to Offer, which keeps the
  // label's wording alike before and after a new choice.
  usersCountLabel->SetText(DecoratedText(NeededUsersCounts(), chosen.neededUsersCountId, USERS_COUNT_SUFFIX));
  ShowChecks();
}

// Redraws all three marks from chosen, so Init and the toggles share one path and the flags remain
// the only source of truth.
void UserSearchPopup::ShowChecks() {
  checkFirstBattleSprite->SetActive(chosen.highAttend1);
  checkSecondBattleSprite->SetActive(chosen.highAttend2);
  checkThirdBattleSprite->SetActive(chosen.highAttend3);
}

// Opens the appeal list for the first of two appeal choices; the users count has its own handler,
// OnClickUsersCount.
void UserSearchPopup::OnClickNeedUserCount() {
  Offer(AppealItems(), "アピールポイント", FirstAppealLabel, chosen.firstAppealId);
}
void UserSearchPopup::OnClickSecondNeedUserCount() {
  Offer(AppealItems(), "アピールポイント", SecondAppealLabel, chosen.secondAppealId);
}
void UserSearchPopup::OnClickMood() { Offer(MoodItems(), "ギルドの雰囲気", MoodLabel, chosen.firstMoodId); }
void UserSearchPopup::OnClickSecondMood() {
  Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, chosen.secondMoodId);
}
void UserSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, chosen.neededAtkDfnSumId);
}
void UserSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, chosen.neededBattlePositionId);
}
void UserSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, chosen.stayTermId); }
void UserSearchPopup::OnClickUsersCount() {
  Offer(NeededUsersCounts(), "[FFFFFF]移動人数[-]", usersCountLabel, chosen.neededUsersCountId, USERS_COUNT_SUFFIX);
}
// The order is kept in orderId, outside chosen, and so reaches the page as a separate argument.
void UserSearchPopup::OnClickOrder() { Offer(UserSearchOrderItems(), "並び順", OrderLabel, orderId); }

void UserSearchPopup::OnClickFirstBattle() {
  chosen.highAttend1 = !chosen.highAttend1;
  ShowChecks();
}
void UserSearchPopup::OnClickSecondBattle() {
  chosen.highAttend2 = !chosen.highAttend2;
  ShowChecks();
}
void UserSearchPopup::OnClickThirdBattle() {
  chosen.highAttend3 = !chosen.highAttend3;
  ShowChecks();
}

// Saving comes first, so the conditions are stored even when no onSearch was given. The page reads
// the saved conditions when it next opens this popup.
void UserSearchPopup::OnClickSearchExecute() {
  chosen.SaveForPlayers();
  if (onSearch) onSearch(chosen, orderId);
  Close();
}

}  // namespace olvane
