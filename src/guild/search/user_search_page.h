#pragma once

#include <functional>

#include "engine/scene/wired.h"
#include "guild/search/player_search_base_page.h"
#include "net/data.h"

namespace olvane {

class Input;
class Label;
class Sprite;
class Table;
class UserSearchItemCtrl;
struct GuildUser;
struct User;
struct UserSearch;

// The players registered on the recruiting board, five at a time for the saved conditions, or one by player ID; each
// can be scouted into the player's guild.
class UserSearchPage : public PlayerSearchBasePage {
  COMPONENT(UserSearchPage, PlayerSearchBasePage);

 public:
  NESTED_ENUM(TAB_STATE, Search = 0, PlayerID = 1);

  Routine Init(Params param) override;

  void SearchUser() override;
  void ReturnSettingPopup(int newPage, std::int64_t firstAppealId, std::int64_t secondAppealId,
                          std::int64_t firstMoodId, std::int64_t secondMoodId, std::int64_t userSearchOrderId,
                          std::int64_t atkDfnSumId, std::int64_t battlePositionId, std::int64_t stayTermId,
                          std::int64_t usersCountId, bool highAttend1, bool highAttend2, bool highAttend3);
  void OnClickSearchSettingButton();
  void OnClickSortButton();
  void OnClickPlayerIdSearchButton();
  void UserScout(Rec<UserSearch> userSearch, Rec<User> user, Rec<GuildUser> guildUser);
  // The click handler of a tab button.
  std::function<void()> TabEvent(TAB_STATE state);
  void TabChange(TAB_STATE state);
  // Only the search tab pages on.
  void UpdateMoreButton() override;
  void TableReposition();

  // The condition popup writes these and `page` before it calls `SearchUser`.
  std::int64_t first_appeal_id = 0;
  std::int64_t second_appeal_id = 0;
  std::int64_t first_mood_id = 0;
  std::int64_t second_mood_id = 0;
  std::int64_t needed_users_count_id = 0;
  std::int64_t needed_atk_dfn_sum_id = 0;
  std::int64_t needed_battle_position_id = 0;
  std::int64_t stay_term_id = 0;
  bool high_attend1 = false;
  bool high_attend2 = false;
  bool high_attend3 = false;
  std::int64_t user_search_order_id = 1;

 private:
  void OnAnswer(int requestedPage, const Data& answer);
  void OnFound(const Data& answer);
  void OnSortDecided(std::string spriteName, std::int64_t orderId);
  Ref<UserSearchItemCtrl> AddRow(const Ref<Table>& table, const Rec<UserSearch>& registration, const Rec<User>& user);

  Wired<SceneObject> SearchButton{this, "SearchButton"};
  Wired<SceneObject> PlayerIdButton{this, "PlayerIdButton"};
  Wired<SceneObject> SearchView{this, "SearchView"};
  Wired<SceneObject> PlayerIdView{this, "PlayerIdView"};
  Wired<Table> PlayerIdTabTable{this, "PlayerIdTabTable"};
  Wired<Label> MyPlayerIdLabel{this, "MyPlayerIdLabel"};
  // The player ID typed in; its label holds only what was typed, never the placeholder.
  Wired<Input> SearchUserIdLable{this, "SearchUserIdLable"};
  Wired<SceneObject> PlayerIdSearchResult{this, "PlayerIdSearchResult"};
  Wired<Sprite> sortButtonSprite{this, "sortButtonSprite"};

  TAB_STATE tabState = TAB_STATE::Search;
  Ref<SceneObject> userSortPopup;
  Ref<UserSearchItemCtrl> userSearchItemCtrl;
};

}  // namespace olvane
