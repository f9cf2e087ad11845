/*
 * Lets the player edit a set of guild search conditions and an order, then hands both to the
 * opener. Init takes the starting values, ShowLabels writes their texts, and each condition's tap
 * passes its list, label and field to Offer. The edits stay in the popup until the search button
 * saves the conditions and calls onSearch.
 */
#include "guild/search/guild_search_popup.h"

#include "base/sequences.h"
#include "engine/widgets/label.h"
#include "guild/search/screens.h"
#include "model/search/needed_users_count.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildSearchPopup,
                 ACTIONS(OnClickRank, OnClickRT, OnClickApproval, OnClickRookie, OnClickFirstMood, OnClickSecondMood,
                         OnClickOrder, OnClickAtkDfnSum, OnClickBattlePosition, OnClickStayTerm, OnClickUsersCount,
                         OnClickSearchExecute, OnClickSearchCancel));

// The arguments are read before Base::Init, which gets empty parameters. The labels come last,
// since they show the values as corrected here.
void GuildSearchPopup::Init(Params param) {
  const auto args = ArgsOf<GuildSearchPopup>(param);
  chosen = args.conditions;
  orderId = args.orderId;
  onSearch = args.onSearch;
  // A choice saved while it was offered may have expired since.
  if (!Seq::Contains(NeededUsersCount::InTermIdList(), chosen.shared.neededUsersCountId)) {
    // Falls back to the default before ShowLabels runs, so the label and the later search use the
    // same id.
    chosen.shared.neededUsersCountId = DEFAULT_ID;
  }
  Base::Init({});
  ShowLabels();
}

// Each value is looked up in the list that its tap handler offers; a field moved to another list
// has to change in both places.
void GuildSearchPopup::ShowLabels() {
  RankLabel->SetText(TextOf(GradeItems(), chosen.gradeId));
  ratingLabel->SetText(TextOf(RatingItems(), chosen.ratingId));
  ApprovalLabel->SetText(TextOf(AutoApprovalItems(), chosen.autoApproval));
  RookieLabel->SetText(TextOf(RookieItems(), chosen.rookie));
  atkDfnSumLabel->SetText(TextOf(AtkDfnSumItems(), chosen.shared.neededAtkDfnSumId));
  battlePositionLabel->SetText(TextOf(NeededBattlePositions(), chosen.shared.neededBattlePositionId));
  stayTermLabel->SetText(TextOf(StayTerms(), chosen.shared.stayTermId));
  usersCountLabel->SetText(DecoratedText(NeededUsersCounts(), chosen.shared.neededUsersCountId, USERS_COUNT_SUFFIX));
  FirstMoodLabel->SetText(TextOf(MoodItems(), chosen.shared.firstMoodId));
  SecondMoodLabel->SetText(TextOf(MoodItems(), chosen.shared.secondMoodId));
  OrderLabel->SetText(TextOf(GuildSearchOrderItems(), orderId));
}

void GuildSearchPopup::OnClickRank() { Offer(GradeItems(), "ギルドランク", RankLabel, chosen.gradeId); }
void GuildSearchPopup::OnClickRT() { Offer(RatingItems(), "Rt", ratingLabel, chosen.ratingId); }
void GuildSearchPopup::OnClickApproval() { Offer(AutoApprovalItems(), "承認設定", ApprovalLabel, chosen.autoApproval); }
void GuildSearchPopup::OnClickRookie() { Offer(RookieItems(), "初心者", RookieLabel, chosen.rookie); }
// Both moods are picked from the same list but kept in separate fields, and nothing here stops the
// player from choosing the same mood twice.
void GuildSearchPopup::OnClickFirstMood() {
  Offer(MoodItems(), "ギルドの雰囲気", FirstMoodLabel, chosen.shared.firstMoodId);
}
void GuildSearchPopup::OnClickSecondMood() {
  Offer(MoodItems(), "ギルドの雰囲気", SecondMoodLabel, chosen.shared.secondMoodId);
}
void GuildSearchPopup::OnClickOrder() { Offer(GuildSearchOrderItems(), "並び順", OrderLabel, orderId); }
void GuildSearchPopup::OnClickAtkDfnSum() {
  Offer(AtkDfnSumItems(), "最高総戦力", atkDfnSumLabel, chosen.shared.neededAtkDfnSumId);
}
void GuildSearchPopup::OnClickBattlePosition() {
  Offer(NeededBattlePositions(), "前衛・後衛", battlePositionLabel, chosen.shared.neededBattlePositionId);
}
void GuildSearchPopup::OnClickStayTerm() { Offer(StayTerms(), "滞在期間", stayTermLabel, chosen.shared.stayTermId); }
// The suffix must match the one in ShowLabels, or the label would read differently after a choice
// than at opening.
void GuildSearchPopup::OnClickUsersCount() {
  Offer(NeededUsersCounts(), "[FFFFFF]募集人数[-]", usersCountLabel, chosen.shared.neededUsersCountId,
        USERS_COUNT_SUFFIX);
}

// Saving comes first, so the stored conditions are already the new ones when onSearch starts the
// search. The callback is tested because calling an empty std::function throws. The popup is
// destroyed last, after its fields have been used.
void GuildSearchPopup::OnClickSearchExecute() {
  chosen.Save();
  if (onSearch) onSearch(chosen, orderId);
  PopupManager::DestroyPopup(Object());
}

// Nothing has been saved or passed on at this point, so the edits end with the popup.
void GuildSearchPopup::OnClickSearchCancel() { PopupManager::DestroyPopup(Object()); }

}  // namespace olvane
