#pragma once

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"

namespace olvane {

// The conditions of the guild search. Searching saves them and starts a new search on the results page.
class GuildSearchPopup : public BaseSearchPopup {
  COMPONENT(GuildSearchPopup, BaseSearchPopup);

 public:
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

  std::int64_t guild_rank = 0;
  std::int64_t guild_rating = 0;
  int auto_approval = 0;
  int rookie = 0;
  std::int64_t needed_atk_dfn_sum_id = 0;
  std::int64_t needed_battle_position_id = 0;
  std::int64_t stay_term_id = 0;
  std::int64_t needed_users_count_id = 0;
  std::int64_t first_mood_id = 0;
  std::int64_t second_mood_id = 0;
  std::int64_t guild_search_order_id = 1;
};

}  // namespace olvane
