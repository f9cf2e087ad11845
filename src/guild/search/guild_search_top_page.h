/*
 * Declares the recruiting board's entry page, which holds two tabs and the buttons that lead on
 * from them. The open tab is kept in tabState, and separate handlers take the server's answers
 * about scouts and requests. The popups in recruit_popup.cpp come back here through
 * ReopenSearchPage: with memberSearch set after a guild has registered, and with default arguments
 * after a player has.
 */
#pragma once

#include <functional>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "guild/search/screens.h"
#include "net/data.h"

namespace olvane {

// Forward declarations are enough for the Wired and Ref fields below; code that calls into these
// types has to include their own headers.
class InfoGuildSearchItem;
class InfoUserSearchItemCtrl;
class Label;
class Sprite;
class Table;

// Where both sides of the recruiting board start: a player who looks for a guild, and a guild that looks for players.
class GuildSearchTopPage : public GuildBasePage {
  COMPONENT(GuildSearchTopPage, GuildBasePage);

 public:
  using EXECUTE_MODE = GuildSearchMode;
  // The numbers are written out, so keep GuildSearch at 0 and MemberSearch at 1 when adding a tab.
  NESTED_ENUM(TAB_STATE, GuildSearch = 0, MemberSearch = 1);

  Routine Init(Params param) override;

  // The click handler of a tab button.
  std::function<void()> TabEvent(TAB_STATE state);
  void TabChange(TAB_STATE state);
  void OnClickRecommend();
  void OnClickGuildSearch();
  void OnClickScouteds();
  void OnClickRegisterSearch();
  void OnClickRecruit();
  void OnClickRequesteds();
  void OnClickUserSearch();
  void OnClickRookieUserSearch();
  void DelegateRegistMySelf();

 private:
  // No field keeps hasAuthority, so the caller has to pass the same answer to this method,
  // ShowRegistrations and SearchMyGuild.
  void ShowRequestsButton(bool hasAuthority);
  void ShowScoutedsButton();
  void ShowRegistrations(bool hasAuthority);
  void ShowRookieSupport();
  void RepositionAll();
  void SearchMe();
  void SearchMyGuild(bool hasAuthority);
  void OnScouted(const Data& answer);
  void OnRequests(const Data& answer);
  Routine WithdrawMySelf();

  // Each string repeats its field's name letter for letter, spellings such as "scounteds" and
  // "reqruit" included. Renaming a field in C++ doesn't change its string.
  Wired<SceneObject> guildSearchView{this, "guildSearchView"};
  Wired<SceneObject> memberSearchView{this, "memberSearchView"};
  Wired<SceneObject> guildSearchButton{this, "guildSearchButton"};
  Wired<SceneObject> memberSearchButton{this, "memberSearchButton"};
  Wired<Table> guildSearchTable{this, "guildSearchTable"};
  Wired<Table> userSearchTable{this, "userSearchTable"};
  Wired<Table> registeredTable{this, "registeredTable"};
  Wired<Table> afterRecruitTable{this, "afterRecruitTable"};
  Wired<SceneObject> registerMyselfMenu{this, "registerMyselfMenu"};
  Wired<SceneObject> zZ_RegisterMyselfMenu{this, "zZ_RegisterMyselfMenu"};
  Wired<SceneObject> registeredMenu{this, "registeredMenu"};
  Wired<SceneObject> zZ_registeredMenu{this, "zZ_registeredMenu"};
  Wired<SceneObject> beforeRecruitment{this, "beforeRecruitment"};
  Wired<SceneObject> zZ_beforeRecruitment{this, "zZ_beforeRecruitment"};
  Wired<SceneObject> afterRecruitment{this, "afterRecruitment"};
  Wired<SceneObject> zZ_afterRecruitment{this, "zZ_afterRecruitment"};
  Wired<SceneObject> scountedsButton{this, "scountedsButton"};
  Wired<SceneObject> scountedsButtonOff{this, "scountedsButtonOff"};
  Wired<SceneObject> scountedsButtonBadge{this, "scountedsButtonBadge"};
  Wired<Label> scountedsButtonBadgeText{this, "scountedsButtonBadgeText"};
  Wired<SceneObject> waitingSubmitButton{this, "waitingSubmitButton"};
  Wired<SceneObject> waitingSubmitButtonOff{this, "waitingSubmitButtonOff"};
  Wired<SceneObject> waitingSubmitButtonBadge{this, "waitingSubmitButtonBadge"};
  Wired<Label> waitingSubmitButtonBadgeText{this, "waitingSubmitButtonBadgeText"};
  Wired<SceneObject> reqruitButton{this, "reqruitButton"};
  Wired<SceneObject> reqruitButtonOff{this, "reqruitButtonOff"};
  Wired<SceneObject> RookieBanner{this, "RookieBanner"};
  Wired<Sprite> RookieBannerSprite{this, "RookieBannerSprite"};
  Wired<Table> TableUI{this, "TableUI"};
  Wired<Table> pageTable{this, "pageTable"};
  Wired<SceneObject> rookieUI{this, "rookieUI"};
  Wired<SceneObject> commonUI{this, "commonUI"};

  // Unlike the Wired fields, templates get no owner or name here; PlayerSearchBasePage lists its
  // own template under FIELDS in DEFINE_COMPONENT.
  Template InfoUserSearchItemCtrlTemplate;
  Template InfoGuildsearchItem;

  EXECUTE_MODE executeMode = EXECUTE_MODE::search;
  // Until something else is stored, the page counts as being on the guild search tab.
  TAB_STATE tabState = TAB_STATE::GuildSearch;
  bool followsBadges = false;
  Ref<InfoUserSearchItemCtrl> infoUserSearchItemCtrl;
  Ref<InfoGuildSearchItem> infoGuildSearchItemCtrl;
};

}  // namespace olvane
