#include "guild/search/guild_search_popup.h"

#include "base/sequences.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "guild/search/guild_search_page.h"
#include "model/preferences/setting_search.h"
#include "model/search/needed_users_count.h"
#include "platform/preferences.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildSearchPopup,
                 ACTIONS(OnClickRank, OnClickRT, OnClickApproval, OnClickRookie, OnClickFirstMood, OnClickSecondMood,
                         OnClickOrder, OnClickAtkDfnSum, OnClickBattlePosition, OnClickStayTerm, OnClickUsersCount,
                         OnClickSearchExecute, OnClickSearchCancel));

void GuildSearchPopup::Init(Params param) {
  if (!param.Empty()) {
    guild_rank = param.GetValueOrDefault<std::int64_t>("guild_rank");
    guild_rating = param.GetValueOrDefault<std::int64_t>("needed_rating_id");
    auto_approval = param.GetValueOrDefault<int>("auto_approval");
    rookie = param.GetValueOrDefault<int>("rookie");
    needed_atk_dfn_sum_id = param.GetValueOrDefault<std::int64_t>("needed_atk_dfn_sum_id");
    needed_battle_position_id = param.GetValueOrDefault<std::int64_t>("needed_battle_position_id");
    stay_term_id = param.GetValueOrDefault<std::int64_t>("stay_term_id");
    // A choice saved while it was offered may have expired since.
    needed_users_count_id = param.GetValueOrDefault<std::int64_t>("needed_users_count_id");
    if (!Seq::Contains(NeededUsersCount::InTermIdList(), needed_users_count_id)) needed_users_count_id = DEFAULT_ID;
    first_mood_id = param.GetValueOrDefault<std::int64_t>("first_mood_id");
    second_mood_id = param.GetValueOrDefault<std::int64_t>("second_mood_id");
    guild_search_order_id = param.GetValueOrDefault<std::int64_t>("guild_search_order_id", 1);
  }
  Base::Init({});
  ShowLabels();
}

void GuildSearchPopup::ShowLabels() {
  RankLabel->SetText(TextOf(GradeItems(), guild_rank));
  ratingLabel->SetText(TextOf(RatingItems(), guild_rating));
  ApprovalLabel->SetText(TextOf(AutoApprovalItems(), auto_approval));
  RookieLabel->SetText(TextOf(RookieItems(), rookie));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), needed_atk_dfn_sum_id));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), needed_battle_position_id));
  stayTermLabel->SetText(TextOf(StayTerms(), stay_term_id));
  usersCountLabel->SetText(DecoratedText(NeededUsersCounts(), needed_users_count_id, USERS_COUNT_SUFFIX));
  FirstMoodLabel->SetText(TextOf(MoodItems(), first_mood_id));
  SecondMoodLabel->SetText(TextOf(MoodItems(), second_mood_id));
  OrderLabel->SetText(TextOf(GuildSearchOrderItems(), guild_search_order_id));
}

void GuildSearchPopup::OnClickRank() { Offer(GradeItems(), "ギルドランク", RankLabel, guild_rank); }
void GuildSearchPopup::OnClickRT() { Offer(RatingItems(), "Rt", ratingLabel, guild_rating); }
void GuildSearchPopup::OnClickApproval() { Offer(AutoApprovalItems(), "承認設定", ApprovalLabel, auto_approval); }
void GuildSearchPopup::OnClickRookie() { Offer(RookieItems(), "初心者", RookieLabel, rookie); }
void GuildSearchPopup::OnClickFirstMood() { Offer(MoodItems(), "ギルドの雰囲気", FirstMoodLabel, first_mood_id); }
void GuildSearchPopup::OnClickSecondMood() { Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, second_mood_id); }
void GuildSearchPopup::OnClickOrder() { Offer(GuildSearchOrderItems(), "並び順", OrderLabel, guild_search_order_id); }
void GuildSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, needed_atk_dfn_sum_id);
}
void GuildSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, needed_battle_position_id);
}
void GuildSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, stay_term_id); }
void GuildSearchPopup::OnClickUsersCount() {
  Offer(NeededUsersCounts(), "[FFFFFF]募集人数[-]", usersCountLabel, needed_users_count_id, USERS_COUNT_SUFFIX);
}

void GuildSearchPopup::OnClickSearchExecute() {
  using Saved = Setting::GuildSearch;
  // The choices are kept together: a stop on the way leaves the last search's whole.
  Preferences::Together([&] {
    Saved::SetFirstMoodId(first_mood_id);
    Saved::SetSecondMoodId(second_mood_id);
    Saved::SetNeededAtkDfnSumId(needed_atk_dfn_sum_id);
    Saved::SetNeededBattlePositionId(needed_battle_position_id);
    Saved::SetStayTermId(stay_term_id);
    Saved::SetNeededUsersCountId(needed_users_count_id);
    Saved::SetGradeId(guild_rank);
    Saved::SetRatingId(guild_rating);
    Saved::SetAutoApproval(auto_approval);
    Saved::SetRookie(rookie);
  });
  // The order chosen here serves this search only: the sort popup keeps the saved one.
  if (const Ref<GuildSearchPage> page = World::FindComponent<GuildSearchPage>()) {
    page->ReturnSettingPopup(1, rookie, 0, first_mood_id, second_mood_id, guild_search_order_id, auto_approval,
                             guild_rank, guild_rating, needed_atk_dfn_sum_id, needed_battle_position_id, stay_term_id,
                             needed_users_count_id);
  }
  PopupManager::DestroyPopup(Object());
}

void GuildSearchPopup::OnClickSearchCancel() { PopupManager::DestroyPopup(Object()); }

}  // namespace olvane
