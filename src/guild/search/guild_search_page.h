#pragma once

#include "guild/search/guild_search_top_page.h"
#include "model/core/pager.h"
#include "model/search/recruit_conditions.h"

namespace olvane {

struct Guild;

// Lists guilds that the player may join: those found for the saved conditions (five a page), one recommended guild,
// or the guilds that invited the player, as its `Args` choose.
class GuildSearchPage : public GuildBasePage {
  COMPONENT(GuildSearchPage, GuildBasePage);

 public:
  using EXECUTE_MODE = GuildSearchTopPage::EXECUTE_MODE;
  static constexpr int MAX_PAGE = 10;
  static constexpr int ITEM_COUNT_IN_PAGE = 5;
  static constexpr std::int64_t NEEDED_LV_ID_ZERO = 0;

  Routine Init(Params param) override;

  void SearchGuilds();
  void OnClickMoreButton();
  void SearchSettingButton();
  // Searches again from the first page.
  void SearchWith(const GuildConditions& chosen, std::int64_t chosenOrderId);
  void OnClickSortButton();
  void PushOtherRecommendButton();
  void OnClickSearchGuildTopButton();
  void ApplyToGuild(Rec<Guild> guild);
  void ScoutDeny(std::int64_t guildId);

  int Page() const { return page; }

 private:
  void ShowModeWidgets();
  void OnAnswer(int requestedPage, const Data& answer);
  void OnSearchFailed(int requestedPage);
  void addItem(int requestedPage, const Pager<Guild>& pager);
  void AddRow(const Rec<Guild>& guild, int number);
  void OnSortDecided(std::string spriteName, std::int64_t chosenOrderId);
  void Join(Rec<Guild> guild);
  void OnJoined(const Data& answer);
  void OnDenied(const Data& answer);

  Wired<Table> GuildSearchTable{this, "GuildSearchTable"};
  Wired<Label> title{this, "title"};
  Wired<SceneObject> SettingButtons{this, "SettingButtons"};
  Wired<SceneObject> AttentionLabel{this, "AttentionLabel"};
  Wired<SceneObject> noResultLabel{this, "noResultLabel"};
  Wired<Label> noResultLabelChild{this, "noResultLabelChild"};
  Wired<SceneObject> moreButton{this, "moreButton"};
  Wired<SceneObject> dozuzu{this, "dozuzu"};
  Wired<SceneObject> otherGuildButtonHeaderZ{this, "otherGuildButtonHeaderZ"};
  Wired<SceneObject> otherGuildButton{this, "otherGuildButton"};
  Wired<Sprite> sortButtonSprite{this, "sortButtonSprite"};
  Template GuildsearchItem;
  Ref<SceneObject> guildSortPopup;

  EXECUTE_MODE executeMode = EXECUTE_MODE::search;
  int page = 1;
  GuildConditions conditions;
  std::int64_t orderId = 1;
  bool isTableItemDestroy = true;
  // None for a player outside any guild.
  std::optional<std::int64_t> _prevMyGuildId;
  int i = 0;
};

}  // namespace olvane
