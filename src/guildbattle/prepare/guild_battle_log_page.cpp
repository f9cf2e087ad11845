/*
 * Shows a battle's log page by page, with one path for ordinary battles and one for king battles.
 * BeforeInit prepares the first page, Init chooses the path by type, and Fill replaces the rows
 * and sets the footer. The footer's callback leads to a request, whose answer comes back through
 * OnFetched into Fill. On the ordinary path the requests carry the current filter, which the popup
 * changes through filteringDelegate.
 */
#include "guildbattle/prepare/guild_battle_log_page.h"

#include <fmt/format.h>

#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/prepare/screens.h"
#include "model/core/answer.h"
#include "model/livebattle/guild_battles_api.h"
#include "net/api_common.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(GuildBattleLogPage, FIELDS(battleLogItemCtrl), ACTIONS(OnClickFilterPopup));

Coroutine<bool> GuildBattleLogPage::BeforeInit(ChangeParams param) {
  const ScreenOf<GuildBattleLogPage>::Args args = ArgsOf<GuildBattleLogPage>(*param);
  // A caller that already holds the first page passes it in the arguments, and no request is made.
  if (args.pager) {
    Prepare(*param, *args.pager);
    co_return true;
  }
  const Data answer = co_await GuildBattlesApi::Logs(args.guildBattleId, 1, MAX_ITEM);
  if (!answer.HasValue() || ApiCommon::HasError(answer)) co_return false;
  Prepare(*param, AnswerOf<GuildBattlesApi::LogsAnswer>(answer)->Logs);
  co_return true;
}

Routine GuildBattleLogPage::Init(Params param) {
  co_await Base::Init(param);
  // A fresh entry starts from the default filter. The popup is let go with it, since it still
  // shows the choice made for the earlier visit.
  filter = {};
  filterPopup = nullptr;
  const ScreenOf<GuildBattleLogPage>::Args args = ArgsOf<GuildBattleLogPage>(param);
  guildBattleId = args.guildBattleId;
  type = args.type;
  const auto pager = Prepared<Pager<GuildBattleLog>>(param);
  filterRoot->SetActive(type != TYPE::King);
  if (type == TYPE::King) {
    UpdateTableForKing(pager);
  } else {
    UpdateTable(pager);
  }
}

void GuildBattleLogPage::Fill(const Pager<GuildBattleLog>& pager, bool forKing) {
  for (const Ref<SceneObject>& row : table->Object()->Children()) {
    // The table may hold other things than log rows; those stay.
    if (!row->Get<BattleLogItemCtrl>()) continue;
    row->SetActive(false);
    row->Destroy();
  }
  // The list is copied into the closure, as the pager passed in may be gone before the last row is
  // made.
  const auto makeRow = [this, logs = pager.List, forKing](std::size_t position) {
    const auto row = battleLogItemCtrl.Instantiate<BattleLogItemCtrl>(table->Object());
    row->Object()->SetName(fmt::format("log_{:03}", position));
    if (forKing) {
      row->InitForKing(logs[position], table, BattleLogItemCtrl::TYPE::PastLogs);
    } else {
      row->Init(logs[position], table, BattleLogItemCtrl::TYPE::PastLogs);
    }
  };
  // An ordinary battle's footer keeps the filter; a king battle's has none.
  if (forKing) {
    UpdatePager(pager.CurrentPage, pager.TotalPages);
  } else {
    updatePagerForFilter(pager.CurrentPage, pager.TotalPages);
  }
  // Another page or filter replaces the rows still being made.
  rows.Stop();
  rows = RowFeed::Fill(this, pager.List.size(), MAX_LOG_ROWS, "A page of battle logs", makeRow, [this] {
    table->Reposition();
    scrollView->ResetPosition();
  });
}

void GuildBattleLogPage::UpdatePager(int currentPage, int totalPages) {
  pagerFooterAnchor->Show(currentPage, totalPages, Bind(this, &GuildBattleLogPage::Request));
}

void GuildBattleLogPage::updatePagerForFilter(int currentPage, int totalPages) {
  pagerFooterAnchor->Show(currentPage, totalPages, Bind(this, &GuildBattleLogPage::filteringRequest));
}

void GuildBattleLogPage::UpdateTable(const Pager<GuildBattleLog>& pager) { Fill(pager, false); }

void GuildBattleLogPage::UpdateTableForKing(const Pager<GuildBattleLog>& pager) { Fill(pager, true); }

void GuildBattleLogPage::OnFetched(const Data& answer, bool filtered) {
  // The answer may come after the page has been left, and then there is nothing to fill.
  if (!Alive()) return;
  const Pager<GuildBattleLog> pager = AnswerOf<GuildBattlesApi::LogsAnswer>(answer)->Logs;
  // A filtered answer takes the ordinary path, so that its footer goes on asking with the filter.
  if (filtered || type != TYPE::King) {
    UpdateTable(pager);
  } else {
    UpdateTableForKing(pager);
  }
}

void GuildBattleLogPage::Request(int page) {
  // The king footer turns pages through here, without a filter.
  GuildBattlesApi::Logs(guildBattleId, page, MAX_ITEM,
                        Bind(this, [this](const Data& answer) { OnFetched(answer, false); }));
}

void GuildBattleLogPage::filteringRequest(int page) {
  GuildBattlesApi::FilteredLogs(guildBattleId, page, MAX_ITEM, filter,
                                Bind(this, [this](const Data& answer) { OnFetched(answer, true); }));
}

void GuildBattleLogPage::filteringDelegate(FilterParam decided) {
  filter = decided;
  // Back to the first page, because a narrower filter may leave fewer pages than the one now
  // shown.
  filteringRequest(1);
}

void GuildBattleLogPage::OnClickFilterPopup() {
  // The popup hides itself when closed, so the same one is shown again with its choice intact.
  if (filterPopup) {
    filterPopup->SetActive(true);
    return;
  }
  const FilterDelegate delegate = Bind(this, &GuildBattleLogPage::filteringDelegate);
  filterPopup = PopupManager::CreatePopup<GuildBattleLogFilterPopup>({.setFilterDelegate = delegate});
}

}  // namespace olvane
