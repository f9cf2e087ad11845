#include "guild/search/user_search_popup.h"

#include "base/sequences.h"
#include "engine/widgets/label.h"
#include "guild/search/user_search_page.h"
#include "model/preferences/setting_search.h"
#include "model/search/appeal.h"
#include "model/search/needed_users_count.h"
#include "platform/preferences.h"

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
  page = param.GetValueOrDefault<Ref<UserSearchPage>>("pagename");
  if (param.Contains("first_appeal_id")) {
    first_mood_id = param.GetValueOrDefault<std::int64_t>("first_mood_id");
    second_mood_id = param.GetValueOrDefault<std::int64_t>("second_mood_id");
    user_search_order_id = param.GetValueOrDefault<std::int64_t>("user_search_order_id", 1);
    needed_atk_dfn_sum_id = param.GetValueOrDefault<std::int64_t>("needed_atk_dfn_sum_id");
    needed_battle_position_id = param.GetValueOrDefault<std::int64_t>("needed_battle_position_id");
    stay_term_id = param.GetValueOrDefault<std::int64_t>("stay_term_id");
    high_attend1 = param.GetValueOrDefault<bool>("high_attend1");
    high_attend2 = param.GetValueOrDefault<bool>("high_attend2");
    high_attend3 = param.GetValueOrDefault<bool>("high_attend3");
    const auto appeals = Appeal::InTermIdList();
    first_appeal_id = InTermOr0(param.GetValueOrDefault<std::int64_t>("first_appeal_id"), appeals);
    second_appeal_id = InTermOr0(param.GetValueOrDefault<std::int64_t>("second_appeal_id"), appeals);
    needed_users_count_id =
        InTermOr0(param.GetValueOrDefault<std::int64_t>("needed_users_count_id"), NeededUsersCount::InTermIdList());
  }
  FirstAppealLabel->SetText(TextOf(AppealItems(), first_appeal_id));
  SecondAppealLabel->SetText(TextOf(AppealItems(), second_appeal_id));
  MoodLabel->SetText(TextOf(MoodItems(), first_mood_id));
  SecondMoodLabel->SetText(TextOf(MoodItems(), second_mood_id));
  OrderLabel->SetText(TextOf(UserSearchOrderItems(), user_search_order_id));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), needed_atk_dfn_sum_id));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), needed_battle_position_id));
  stayTermLabel->SetText(TextOf(StayTerms(), stay_term_id));
  usersCountLabel->SetText(DecoratedText(NeededUsersCounts(), needed_users_count_id, USERS_COUNT_SUFFIX));
  ShowChecks();
}

void UserSearchPopup::ShowChecks() {
  checkFirstBattleSprite->SetActive(high_attend1);
  checkSecondBattleSprite->SetActive(high_attend2);
  checkThirdBattleSprite->SetActive(high_attend3);
}

void UserSearchPopup::OnClickNeedUserCount() {
  Offer(AppealItems(), "アピールポイント", FirstAppealLabel, first_appeal_id);
}
void UserSearchPopup::OnClickSecondNeedUserCount() {
  Offer(AppealItems(), "アピールポイント", SecondAppealLabel, second_appeal_id);
}
void UserSearchPopup::OnClickMood() { Offer(MoodItems(), "ギルドの雰囲気", MoodLabel, first_mood_id); }
void UserSearchPopup::OnClickSecondMood() { Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, second_mood_id); }
void UserSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, needed_atk_dfn_sum_id);
}
void UserSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, needed_battle_position_id);
}
void UserSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, stay_term_id); }
void UserSearchPopup::OnClickUsersCount() {
  Offer(NeededUsersCounts(), "[FFFFFF]移動人数[-]", usersCountLabel, needed_users_count_id, USERS_COUNT_SUFFIX);
}
void UserSearchPopup::OnClickOrder() { Offer(UserSearchOrderItems(), "並び順", OrderLabel, user_search_order_id); }

void UserSearchPopup::OnClickFirstBattle() {
  high_attend1 = !high_attend1;
  ShowChecks();
}
void UserSearchPopup::OnClickSecondBattle() {
  high_attend2 = !high_attend2;
  ShowChecks();
}
void UserSearchPopup::OnClickThirdBattle() {
  high_attend3 = !high_attend3;
  ShowChecks();
}

void UserSearchPopup::OnClickSearchExecute() {
  using Saved = Setting::UserSearch;
  Preferences::Together([&] {
    Saved::SetFirstMoodId(first_mood_id);
    Saved::SetSecondMoodId(second_mood_id);
    Saved::SetFirstAppealId(first_appeal_id);
    Saved::SetSecondAppealId(second_appeal_id);
    Saved::SetNeededAtkDfnSumId(needed_atk_dfn_sum_id);
    Saved::SetNeededBattlePositionId(needed_battle_position_id);
    Saved::SetStayTermId(stay_term_id);
    Saved::SetNeededUsersCountId(needed_users_count_id);
    Saved::SetHighAttend1(high_attend1);
    Saved::SetHighAttend2(high_attend2);
    Saved::SetHighAttend3(high_attend3);
  });
  if (page) {
    page->ReturnSettingPopup(FIRST_PAGE, first_appeal_id, second_appeal_id, first_mood_id, second_mood_id,
                             user_search_order_id, needed_atk_dfn_sum_id, needed_battle_position_id, stay_term_id,
                             needed_users_count_id, high_attend1, high_attend2, high_attend3);
  }
  Close();
}

}  // namespace olvane
