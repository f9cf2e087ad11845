/*
 * Shows a guild's seats in two tabs, the filled ones with their holders and the vacant ones
 * grouped by position and split into pages, along with a row for the player's own position.
 * BeforeInit syncs the records, then Init builds the player's row and opens the tab named in the
 * arguments. Each tab remembers the order it was last built with, and the vacant one also its
 * page, so that repeating a choice costs no rebuild. Changing tabs clears the remembered order to
 * force one.
 */
#include "guild/position/position_page.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "guild/position/position_rows.h"
#include "guild/position/screens.h"
#include "guild/screens.h"
#include "model/account/init_api.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/position.h"
#include "model/guild/position_search_order.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

// RemoveRows finds the seat rows of both tabs by this prefix, so the names formatted below must
// begin with the same text, or old rows would stay beside the new ones.
constexpr char SEAT_ROW[] = "21_position_";
constexpr char MY_ROW[] = "02_myPosition";

Rec<Guild> MyGuild() { return User::Me() ? User::Me()->JoinedGuild() : nullptr; }

}  // namespace

RecList<GuildPosition> FilledSeats(const Guild& guild, const Rec<PositionSearchOrder>& order) {
  return Seq::Where(guild.GetSortedGuildPositions(order),
                    [](const auto& seat) { return seat->GuildUser() != nullptr; });
}

std::vector<std::string> PositionOrderLabels() {
  RecList<PositionSearchOrder> orders = PositionSearchOrder::All();
  // The picker reports only an index, so PositionOrderAt has to sort in the same way: the label at
  // index 2 must belong to the order it returns for 2.
  std::ranges::sort(orders, [](const auto& a, const auto& b) { return a->Id < b->Id; });
  std::vector<std::string> labels;
  for (const auto& order : orders) labels.push_back(order->Label);
  return labels;
}

Rec<PositionSearchOrder> PositionOrderAt(std::int64_t index) {
  RecList<PositionSearchOrder> orders = PositionSearchOrder::All();
  std::ranges::sort(orders, [](const auto& a, const auto& b) { return a->Id < b->Id; });
  // An index outside the list gives null, which the tabs treat as having no order and show with an
  // empty label.
  return index >= 0 && index < std::ssize(orders) ? orders[index] : nullptr;
}

void RemoveRows(const Table& table, std::string_view prefix) {
  for (const auto& child : table.Object()->OwnedChildren()) {
    // Children with other names are kept, so a table can hold more than its seat rows.
    if (!child->Name().starts_with(prefix)) continue;
    child->SetActive(false);
    child->Destroy();
  }
}

// Replaces the table's seat rows and tells whether there are any. The answer is false without a
// guild or a filled seat, and InitAppointment then shows the empty notice in place of the order
// pull-down.
bool ShowFilledSeats(Table& table, const Template& rowTemplate, const Rec<PositionSearchOrder>& order,
                     POSITION_VIEW_STATE state) {
  RemoveRows(table, SEAT_ROW);
  const Rec<Guild> guild = MyGuild();
  RecList<GuildPosition> seats = guild ? FilledSeats(*guild, order) : RecList<GuildPosition>{};
  // Each seat is a member's, so a guild fills no more of them than it has members.
  seats.resize(RowFeed::Shown(seats.size(), Guild::MAX_MEMBERS, "The filled seats"));
  // Names count from 1, so the first row is 21_position_001.
  int n = 1;
  for (const Rec<GuildPosition>& seat : seats) {
    const auto row = rowTemplate.Instantiate<ListItemPositionUserCtrl>(table.Object());
    row->Object()->SetName(Format("21_position_{0:000}", n++));
    row->Init(seat, seat->GuildUser(), state);
  }
  return !seats.empty();
}

DEFINE_COMPONENT(PositionPage, FIELDS(positionItemTemplate, positionUserItemTemplate),
                 ACTIONS(ChangeTabAppointment, ChangeTabNoAppointment, OnClickPickerForAppoint,
                         OnClickPickerForNoAppoint, OnClickGuildShop));

Coroutine<bool> PositionPage::BeforeInit(ChangeParams param) {
  // The tabs are built from local records, so these are synced first. If that fails, the guild
  // page opens with its history cleared and the result is false.
  const Data answer = co_await InitApi::Sync();
  if (ApiCommon::HasError(answer)) {
    PageManager::GoScene<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
    co_return false;
  }
  co_return true;
}

Routine PositionPage::Init(Params param) {
  InitMySelf();
  // The tab comes from the arguments so that the rebuild in AfterInit can return the player to the
  // tab that was open.
  tab = ArgsOf<PositionPage>(param).tab;
  tab == TAB::Appointment ? ChangeTabAppointment() : ChangeTabNoAppointment();
  co_await Base::Init(param);
}

Routine PositionPage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // Come back to, the page builds itself again from the records as they now stand, in place of itself: a second
  // entry of it in the history would bring the player back here from here.
  if (initialized) {
    PageManager::Go<PositionPage>({.tab = tab}, {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
  }
  // The first pass only sets the flag. A later pass on the same page object finds it set and goes
  // to a fresh page.
  initialized = true;
}

void PositionPage::InitMySelf() {
  const Rec<GuildUser> mine = User::Me() ? User::Me()->GuildUser() : nullptr;
  const Ref<ListItemPositionCtrl> row = positionItemTemplate.Instantiate<ListItemPositionCtrl>(mainTable->Object());
  row->Object()->SetName(MY_ROW);
  // The count is 1 because this row stands for a single seat, where the vacant tab passes the size
  // of a group. Without a member record the seat is null.
  row->Init(mine ? mine->GuildPosition() : nullptr, false, 1);
}

// Switches only what is visible and records the tab; filling the table is left to the caller.
void PositionPage::ShowTab(TAB shown) {
  tab = shown;
  appointTable->Object()->SetActive(shown == TAB::Appointment);
  noAppointTable->Object()->SetActive(shown == TAB::NotAppointment);
  appointTabSelected->SetActive(shown == TAB::Appointment);
  noAppointTabSelected->SetActive(shown == TAB::NotAppointment);
}

void PositionPage::ChangeTabAppointment() {
  ShowTab(TAB::Appointment);
  // Without this, InitAppointment would return early when the first order is the one last shown,
  // and the rows would not be built again.
  appointOrder.reset();
  InitAppointment(PositionSearchOrder::First());
  mainTable->Reposition();
  scrollView->ResetPosition();
}

void PositionPage::ChangeTabNoAppointment() {
  ShowTab(TAB::NotAppointment);
  // Clearing the order is enough to force a rebuild, since the early return needs both order and
  // page to match.
  noAppointOrder.reset();
  InitNotAppointment(PositionSearchOrder::First(), 1);
  mainTable->Reposition();
  scrollView->ResetPosition();
}

void PositionPage::InitAppointment(const Rec<PositionSearchOrder>& order) {
  // An empty appointOrder means that nothing has been built yet. That differs from one holding
  // null, which is a build without an order and can be matched like the rest.
  if (appointOrder && *appointOrder == order) return;
  appointOrder = order;
  const bool any = ShowFilledSeats(*appointTable, positionUserItemTemplate, order, POSITION_VIEW_STATE::remove);
  appointEmpty->SetActive(!any);
  appointPullDown->SetActive(any);
  appointTable->Reposition();
  mainTable->Reposition();
  PickerForAppointLabel->SetText(order ? order->Label : "");
}

void PositionPage::InitNotAppointment(const Rec<PositionSearchOrder>& order, int page) {
  if (noAppointOrder && *noAppointOrder == order && noAppointPage == page) return;
  noAppointOrder = order;
  noAppointPage = page;
  currentPage = page;
  RemoveRows(*noAppointTable, SEAT_ROW);
  const Rec<Guild> guild = MyGuild();
  RecList<GuildPosition> vacant;
  if (guild) {
    vacant = Seq::Where(guild->GetSortedGuildPositions(order), [](const auto& seat) { return !seat->GuildUser(); });
  }
  // Seats of one shown position make one row, in the order in which the list first meets them.
  std::vector<std::pair<Rec<GuildPosition>, int>> groups;
  // Maps a shown position's id to its place in groups, which keeps lookup apart from display
  // order. Seats with shown ids 5, 3, 5 give two groups: 5 with a count of 2, then 3 with a count
  // of 1. Seats without a shown position share key 0.
  std::map<std::int64_t, std::size_t> groupOf;
  for (const Rec<GuildPosition>& seat : vacant) {
    const Rec<Position> shown = seat->ShownPosition();
    const std::int64_t key = shown ? shown->Id : 0;
    if (const auto found = groupOf.find(key); found != groupOf.end()) {
      ++groups[found->second].second;
      continue;
    }
    groupOf.emplace(key, groups.size());
    // The first seat met represents its whole group in the row.
    groups.emplace_back(seat, 1);
  }
  // Pages count from 1, and a lower number is taken as the first page. Were PAGE_MAX_ITEM 20, page
  // 2 would cover groups 20 to 39.
  const int from = (std::max(page, 1) - 1) * PAGE_MAX_ITEM;
  int n = 1;
  for (int i = from; i < std::ssize(groups) && i < from + PAGE_MAX_ITEM; ++i) {
    const auto row = positionItemTemplate.Instantiate<ListItemPositionCtrl>(noAppointTable->Object());
    row->Object()->SetName(Format("21_position_{0:000}", n++));
    row->Init(groups[i].first, true, groups[i].second);
  }
  // Dividing as double and rounding up counts a partly filled last page: at 20 to a page, 41
  // groups give 2.05 and so 3 pages. No groups give 0 pages.
  const int pages = static_cast<int>(std::ceil(static_cast<double>(groups.size()) / PAGE_MAX_ITEM));
  pagerFooterAnchor->Show(page, pages, Bind(this, &PositionPage::changePage));
  noAppointEmpty->SetActive(vacant.empty());
  noAppointPullDown->SetActive(!vacant.empty());
  noAppointTable->Reposition();
  mainTable->Reposition();
  PickerForNoAppointLabel->SetText(order ? order->Label : "");
}

void PositionPage::changePage(int page) {
  RemoveRows(*noAppointTable, SEAT_ROW);
  // The rows are already gone, so InitNotAppointment must not return early, even for the page last
  // shown. An empty noAppointPage equals no number and so rules that out.
  noAppointPage.reset();
  InitNotAppointment(noAppointOrder.value_or(PositionSearchOrder::First()), page);
  scrollView->ResetPosition();
}

void PositionPage::OnClickPickerForAppoint() {
  // The page may be gone by the time of the choice, hence the Ref and its check. Picking the order
  // already shown changes nothing, as InitAppointment returns early.
  Picker::show(PositionOrderLabels(), [self = Ref<PositionPage>(this)](std::int64_t index) {
    if (self) self->InitAppointment(PositionOrderAt(index));
  });
}

void PositionPage::OnClickPickerForNoAppoint() {
  Picker::show(PositionOrderLabels(), [self = Ref<PositionPage>(this)](std::int64_t index) {
    // A new order starts again from page 1, because the groups are arranged anew and the old page
    // number no longer points to the same rows.
    if (self) self->InitNotAppointment(PositionOrderAt(index), 1);
  });
}

void PositionPage::OnClickGuildShop() {
  PageManager::Go<WebViewPage>({.url = KsConst::WEB_PAGE_URL_GUILD_SHOP()}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
