/*
 * Declares the popup that edits the player search's conditions. It holds its own conditions and
 * order from Init until the search button passes them to the callback, so the page's search is
 * untouched while the player is still choosing.
 */
#pragma once

#include <functional>

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"
#include "model/search/recruit_conditions.h"

namespace olvane {

// The conditions of the player search. Searching saves them and has the page search again from its first page.
class UserSearchPopup : public BaseSearchPopup {
  COMPONENT(UserSearchPopup, BaseSearchPopup);

 public:
  // UserSearchPage::SearchWith resets its page to this value, since new conditions start a new
  // result list.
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
  // Closes without saving or calling onSearch, so the edits made in chosen are dropped.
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

  // The working copy: Init replaces expired ids in it, and the toggles change it directly.
  RecruitConditions chosen;
  std::int64_t orderId = 1;
  // May be empty; executing the search then only saves and closes.
  std::function<void(const RecruitConditions&, std::int64_t)> onSearch;
};

}  // namespace olvane
