#pragma once

#include <functional>

#include "engine/scene/wired.h"
#include "guild/search/player_search_base_page.h"
#include "model/search/recruit_conditions.h"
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
  // Searches again from the first page.
  void SearchWith(const RecruitConditions& chosen, std::int64_t orderId);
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

  RecruitConditions conditions;
  std::int64_t orderId = 1;

 private:
  void OnAnswer(int requestedPage, const Data& answer);
  void OnFound(const Data& answer);
  void OnSortDecided(std::string spriteName, std::int64_t chosenOrderId);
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
