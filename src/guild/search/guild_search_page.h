#pragma once

#include "guild/search/guild_search_top_page.h"
#include "model/core/pager.h"

namespace olvane {

struct Guild;

// Lists guilds that the player may join: those found for the saved conditions (five a page), one recommended guild,
// or the guilds that invited the player. The parameter "executeMode" chooses.
class GuildSearchPage : public GuildBasePage {
  COMPONENT(GuildSearchPage, GuildBasePage);

 public:
  using EXECUTE_MODE = GuildSearchTopPage::EXECUTE_MODE;
  static constexpr int MAX_PAGE = 10;
  static constexpr int ITEM_COUNT_IN_PAGE = 5;
  static constexpr std::int64_t NEEDED_LV_ID_ZERO = 0;
  static constexpr char KEY_GUILDS[] = "guilds";
  static constexpr char KEY_LIST[] = "list";

  Routine Init(Params param) override;

  void SearchGuilds();
  void OnClickMoreButton();
  void SearchSettingButton();
  void ReturnSettingPopup(int page, int rookie, std::int64_t neededLevelId, std::int64_t firstMoodId,
                          std::int64_t secondMoodId, std::int64_t orderId, int autoApproval, std::int64_t gradeId,
                          std::int64_t ratingId, std::int64_t atkDfnSumId, std::int64_t battlePositionId,
                          std::int64_t stayTermId, std::int64_t usersCountId);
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
  void OnSortDecided(std::string spriteName, std::int64_t orderId);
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
  std::int64_t grade_id = 0;
  std::int64_t guild_rating = 0;
  int rookie = 0;
  std::int64_t needed_atk_dfn_sum_id = 0;
  std::int64_t needed_battle_position_id = 0;
  std::int64_t stay_term_id = 0;
  std::int64_t needed_users_count_id = 0;
  std::optional<std::int64_t> first_mood_id;
  std::optional<std::int64_t> second_mood_id;
  std::int64_t guild_search_order_id = 1;
  int auto_approval = 0;
  bool isTableItemDestroy = true;
  // None for a player outside any guild.
  std::optional<std::int64_t> _prevMyGuildId;
  int i = 0;
};

}  // namespace olvane
