/*
 * Declares the popup that edits guild search conditions on a working set of its own. Init fills
 * the set from the opener's arguments, the tap handlers change one field each, and the search
 * button passes the result to onSearch.
 */
#pragma once

#include <functional>

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"
#include "model/search/recruit_conditions.h"

namespace olvane {

// The conditions of the guild search. Searching saves them and starts a new search on the results page.
class GuildSearchPopup : public BaseSearchPopup {
  COMPONENT(GuildSearchPopup, BaseSearchPopup);

 public:
  // Added to the text of the wanted number of members, both at opening and when a new number is
  // offered.
  static constexpr char USERS_COUNT_SUFFIX[] = "以上";

  void Init(Params param) override;

  void OnClickRank();
  void OnClickRT();
  void OnClickApproval();
  void OnClickRookie();
  void OnClickFirstMood();
  void OnClickSecondMood();
  void OnClickOrder();
  void OnClickAtkDfnSum();
  void OnClickBattlePosition();
  void OnClickStayTerm();
  void OnClickUsersCount();
  void OnClickSearchExecute();
  void OnClickSearchCancel();

 private:
  void ShowLabels();

  Wired<Label> RankLabel{this, "RankLabel"};
  Wired<Label> ratingLabel{this, "ratingLabel"};
  Wired<Label> ApprovalLabel{this, "ApprovalLabel"};
  Wired<Label> RookieLabel{this, "RookieLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Label> battlePositionLabel{this, "battlePositionLabel"};
  Wired<Label> stayTermLabel{this, "stayTermLabel"};
  Wired<Label> usersCountLabel{this, "usersCountLabel"};
  Wired<Label> FirstMoodLabel{this, "FirstMoodLabel"};
  Wired<Label> SecondMoodLabel{this, "SecondMoodLabel"};
  Wired<Label> OrderLabel{this, "OrderLabel"};

  // The working set: it is saved only by the search button, so cancelling leaves the stored
  // conditions alone.
  GuildConditions chosen;
  // Kept beside the conditions because it is not part of them; onSearch receives it as a second
  // argument.
  std::int64_t orderId = 1;
  // May be empty, in which case searching only saves the conditions and closes the popup.
  std::function<void(const GuildConditions&, std::int64_t)> onSearch;
};

}  // namespace olvane
