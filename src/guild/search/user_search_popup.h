#pragma once

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"

namespace olvane {

class UserSearchPage;

// The conditions of the player search. Searching saves them and has the page search again from its first page.
class UserSearchPopup : public BaseSearchPopup {
  COMPONENT(UserSearchPopup, BaseSearchPopup);

 public:
  static constexpr int FIRST_PAGE = 1;
  static constexpr char USERS_COUNT_SUFFIX[] = "以下";

  void Init(Params param) override;

  void OnClickNeedUserCount();
  void OnClickSecondNeedUserCount();
  void OnClickMood();
  void OnClickSecondMood();
  void OnClickAtkDfnSum();
  void OnClickBattlePosition();
  void OnClickStayTerm();
  void OnClickUsersCount();
  void OnClickOrder();
  void OnClickFirstBattle();
  void OnClickSecondBattle();
  void OnClickThirdBattle();
  void OnClickSearchExecute();
  void OnClickSearchCancel() { Close(); }

 private:
  void ShowChecks();

  Wired<Label> FirstAppealLabel{this, "FirstAppealLabel"};
  Wired<Label> SecondAppealLabel{this, "SecondAppealLabel"};
  Wired<Label> MoodLabel{this, "MoodLabel"};
  Wired<Label> SecondMoodLabel{this, "SecondMoodLabel"};
  Wired<Label> OrderLabel{this, "OrderLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Label> battlePositionLabel{this, "battlePositionLabel"};
  Wired<Label> stayTermLabel{this, "stayTermLabel"};
  Wired<Label> usersCountLabel{this, "usersCountLabel"};
  Wired<SceneObject> checkFirstBattleSprite{this, "checkFirstBattleSprite"};
  Wired<SceneObject> checkSecondBattleSprite{this, "checkSecondBattleSprite"};
  Wired<SceneObject> checkThirdBattleSprite{this, "checkThirdBattleSprite"};

  std::int64_t first_appeal_id = 0;
  std::int64_t second_appeal_id = 0;
  std::int64_t first_mood_id = 0;
  std::int64_t second_mood_id = 0;
  std::int64_t user_search_order_id = 1;
  std::int64_t needed_atk_dfn_sum_id = 0;
  std::int64_t needed_battle_position_id = 0;
  std::int64_t stay_term_id = 0;
  std::int64_t needed_users_count_id = 0;
  bool high_attend1 = false;
  bool high_attend2 = false;
  bool high_attend3 = false;
  Ref<UserSearchPage> page;
};

}  // namespace olvane
