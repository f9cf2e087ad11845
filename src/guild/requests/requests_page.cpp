/*
 * Fills the page of pending guild requests, either from a pager its opener passed in or from the
 * answer to Request. Both ways end in UpdateTable, which drops the old rows, sets the footer and
 * starts feeding new rows into the table. Each row gets ResetPage as its callback, which removes
 * that row and asks for page 1 once none are left.
 */
#include "guild/requests/requests_page.h"

#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/requests/screens.h"
#include "model/core/answer.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/user/user.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(RequestsPage, FIELDS(listItemMemberCtrlTemplate));

Routine RequestsPage::Init(Params param) {
  if (const auto pager = ArgsOf<RequestsPage>(param).pager) {
    UpdateTable(*pager);
  } else {
    Request(1);
  }
  co_await Base::Init(param);
}

void RequestsPage::Request(int page) {
  // The answer may come after the page has gone, so the reference is tested before it is used.
  MyGuildsApi::Requests(page, [self = Ref<RequestsPage>(this)](const Data& answer) {
    if (self) self->UpdateTable(AnswerOf<MyGuildsApi::RequestsAnswer>(answer)->Requests);
  });
}

std::vector<Ref<ListItemMemberCtrl>> RequestsPage::Rows() const {
  std::vector<Ref<ListItemMemberCtrl>> rows;
  for (const auto& child : table->Object()->OwnedChildren()) {
    // Inactive rows do not count, so a row being destroyed is left out as soon as SetActive(false)
    // has run on it.
    if (const Ref<ListItemMemberCtrl> row = child->Get<ListItemMemberCtrl>(); row && child->ActiveSelf()) {
      rows.push_back(row);
    }
  }
  return rows;
}

void RequestsPage::UpdateTable(const Pager<GuildUserRequest>& pager) {
  for (const Ref<ListItemMemberCtrl>& row : Rows()) {
    row->Object()->SetActive(false);
    row->Object()->Destroy();
  }
  // The list is copied into the closure, because rows can still be made after this call has
  // returned and its pager reference has ended.
  const auto makeRow = [this, requests = pager.List](std::size_t position) {
    const Rec<GuildUserRequest>& request = requests[position];
    const Rec<User> user = request->User();
    const Rec<GuildUser> member = user ? user->GuildUser() : nullptr;
    const Ref<ListItemMemberCtrl> row = listItemMemberCtrlTemplate.Instantiate<ListItemMemberCtrl>(table->Object());
    row->Object()->SetName(Format("request_{0:000}", position));
    // A player outside any guild still has a row, from what the request tells of them.
    const Rec<GuildUser> shown = member ? member : GuildUser::Make([&](GuildUser& made) {
      made.UserId = request->UserId;
      if (user) {
        made.Label = user->Label;
        made.Level = user->Level;
        made.IsRookie = user->IsRookie;
        made.AtkDfnSum = user->AtkDfnSum;
        made.LeaderCardId = user->LeaderCardId.value_or(0);
        made.LoginAt = user->LoginAt.value_or(DateTime());
      }
    });
    row->Init(shown, ListItemMemberCtrl::DISPLAY_TYPE::Requests, Bind(this, &RequestsPage::ResetPage));
  };
  UpdatePager(pager.CurrentPage, pager.TotalPages);
  // Another page replaces the rows still being made.
  rows.Stop();
  // Layout and scrolling are settled in the last callback and not here, where rows may still be to
  // come.
  rows = RowFeed::Fill(this, pager.List.size(), MAX_REQUEST_ROWS, "A page of requests", makeRow, [this] {
    table->Reposition();
    scrollView->ResetPosition();
  });
}

void RequestsPage::UpdatePager(int current, int total) {
  pagerFooterAnchor->Show(current, total, Bind(this, &RequestsPage::Request));
}

void RequestsPage::ResetPage(const Ref<ListItemMemberCtrl>& row) {
  // Rebuilt from its history, the page asks again, where the requests its opener gave hold the one just decided.
  PageManager::KeepArgs<RequestsPage>({});
  if (row) {
    row->Object()->SetActive(false);
    row->Object()->Destroy();
  }
  // With two rows left, deciding one leaves 1 and only the layout is redone; deciding the other
  // leaves 0 and page 1 is requested, whichever page was shown.
  if (Rows().empty()) return Request(1);
  table->Reposition();
  scrollView->ResetPosition();
}

}  // namespace olvane
