/*
 * Declares the battle log page and the state that its requests share. The battle id, the type and
 * the filter are set on entry and read by every later page turn, so a request needs only a page
 * number. The filter's types come from the popup's screen declaration, which keeps the two classes
 * in step without including the popup here.
 */
#pragma once

#include <cstddef>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "guildbattle/prepare/screens.h"
#include "model/core/pager.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"

namespace olvane {

class PagerFooterAnchor;
class ScrollView;
class Table;

// The log of one past battle, ten entries to a page; an ordinary battle's can be narrowed by a filter.
class GuildBattleLogPage : public GuildBasePage {
  COMPONENT(GuildBattleLogPage, GuildBasePage);

 public:
  using TYPE = ScreenOf<GuildBattleLogPage>::TYPE;
  static constexpr int MAX_ITEM = 10;
  // Of a page of logs: more than a page holds.
  static constexpr std::size_t MAX_LOG_ROWS = 100;

  using FilterParam = ScreenOf<GuildBattleLogFilterPopup>::FilterParam;
  using FilterDelegate = ScreenOf<GuildBattleLogFilterPopup>::FilterDelegate;

  // Follows type, which Init sets from the arguments; a new page counts as Normal until then.
  BG_KIND GetBgKind() const override {
    return type == TYPE::King ? BG_KIND::Web_Guild_Battle_Event_king : BG_KIND::Guild;
  }
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  void UpdateTable(const Pager<GuildBattleLog>& pager);
  void UpdateTableForKing(const Pager<GuildBattleLog>& pager);
  void UpdatePager(int currentPage, int totalPages);
  void updatePagerForFilter(int currentPage, int totalPages);
  void Request(int page);
  void filteringRequest(int page);
  void filteringDelegate(FilterParam decided);
  void OnClickFilterPopup();
  const FilterParam& Filter() const { return filter; }

 private:
  void Fill(const Pager<GuildBattleLog>& pager, bool forKing);
  void OnFetched(const Data& answer, bool filtered);

  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<SceneObject> filterRoot{this, "filterRoot"};
  Wired<PagerFooterAnchor> pagerFooterAnchor{this, "pagerFooterAnchor"};
  Template battleLogItemCtrl;

  std::int64_t guildBattleId = 0;
  TYPE type = TYPE::Normal;
  FilterParam filter;
  // Null until the filter is first opened during a visit.
  Ref<SceneObject> filterPopup;
  // The row making now under way, kept so that Fill can stop it before starting another.
  Routine rows;
};

}  // namespace olvane
