/*
 * Shows two lists in one popup, open rescue requests and finished rescued battles, with a tab for
 * each. Init draws the list it was given, while the tabs and the reload button fetch a fresh one
 * through FetchImpl. Either way the old rows are cleared, the new ones are sorted, and FillRows
 * hands them to a row feed. A separate routine keeps the RP gauge up to date.
 */
#include "events/raid/battle/raid_event_support_list_popup.h"

#include <algorithm>

#include "base/bind.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "events/raid/battle/raid_event_support_completion_list_item.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "framework/times.h"
#include "model/core/answer.h"
#include "model/raid/raid_api.h"
#include "net/api_common.h"
#include "shell/lists/row_feed.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventSupportListPopup, ACTIONS(OnClickRequestListTabButton, OnClickCompletionListTabButton,
                                                    OnClickReloadButton, listTableReposition));

void RaidEventSupportListPopup::Init(Params param) {
  const ScreenOf<RaidEventSupportListPopup>::Args args = ArgsOf<RaidEventSupportListPopup>(param);
  const bool isRequest = args.type == TYPE::Request;
  // Only the list of the chosen tab has to be there; without it the popup closes before anything
  // is drawn.
  if (isRequest ? !args.requests : !args.completions) return OnClickClose();
  show(args.type);
  if (isRequest) {
    updateRequestList(*args.requests);
  } else {
    updateCompletionList(*args.completions);
  }
  RpImpl();
  Base::Init(param);
}

// Each tab has an on and an off picture. The shown tab gets its on picture and the other its off
// picture, so exactly two of the four are active.
void RaidEventSupportListPopup::show(TYPE shown) {
  const bool isRequest = shown == TYPE::Request;
  supportRequestListTabButtonOn->SetActive(isRequest);
  supportCompletionListTabButtonOff->SetActive(isRequest);
  supportRequestListTabButtonOff->SetActive(!isRequest);
  supportCompletionListTabButtonON->SetActive(!isRequest);
}

void RaidEventSupportListPopup::updateRequestList(const Raid::RescueListAnswer& answer) {
  RaidRescue::ClearRows(listRoot);
  // Remembered for the reload button, which fetches the list of the tab now on show.
  type = TYPE::Request;
  const std::vector<Rec<Raid::RescueData>> requests = OrderedRescueList(answer, RaidRescue::MyId());
  // The requests are captured by value, as the feed can call this after the method has returned.
  const auto makeRow = [this, requests](std::size_t index) {
    const auto row = Template::Load(REQUEST_ROW).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    row->Object()->SetName(RaidRescue::RowName(static_cast<int>(index)));
    // The row calls this back when its entry fails and it has been removed, so that the table
    // closes the gap.
    row->Init(requests[index], Bind(this, [this] { listTableReposition(); }));
  };
  noListLabel->Object()->SetActive(requests.empty());
  noListLabel->SetText("救援要請がありません");
  FillRows(requests.size(), "The rescue requests", makeRow);
}

void RaidEventSupportListPopup::listTableReposition() { listTable->RepositionLater(); }

void RaidEventSupportListPopup::updateCompletionList(const Raid::DefeatedListAnswer& answer) {
  RaidRescue::ClearRows(listRoot);
  type = TYPE::Completion;
  std::vector<Rec<Raid::DefeatedData>> defeated;
  for (const Rec<Raid::DefeatedData>& row : answer.DefeatedBattles) {
    // Leaves out the player's own battles; a row without a UserId is kept.
    if (!(row->UserId && *row->UserId == RaidRescue::MyId())) defeated.push_back(row);
  }
  // Latest defeat first; rows with an equal time keep the answer's order.
  std::ranges::stable_sort(defeated, std::greater<>(), [](const auto& row) { return row->DefeatedAt; });
  const auto makeRow = [this, defeated](std::size_t index) {
    const auto item = Template::Load(COMPLETION_ROW).Instantiate<RaidEventSupportCompletionListItem>(listRoot);
    item->Object()->SetName(RaidRescue::RowName(static_cast<int>(index)));
    item->Init(defeated[index]);
  };
  noListLabel->Object()->SetActive(defeated.empty());
  noListLabel->SetText("救援完了バトルがありません");
  FillRows(defeated.size(), "The rescued battles", makeRow);
}

void RaidEventSupportListPopup::FillRows(std::size_t count, std::string list,
                                         std::function<void(std::size_t)> makeRow) {
  // A list fetched again, or the other tab, replaces the rows still being made.
  rows.Stop();
  // Once the feed is done, the table is laid out and the scroll goes back to the start. Both need
  // the finished rows, so they are not done before it.
  rows = RowFeed::Fill(this, count, MAX_RESCUE_ROWS, std::move(list), std::move(makeRow), [this] {
    listTableReposition();
    RaidRescue::ResetScrollOnceLaidOut(listScrollView);
  });
}

void RaidEventSupportListPopup::OnClickRequestListTabButton() { FetchImpl(TYPE::Request); }

void RaidEventSupportListPopup::OnClickCompletionListTabButton() { FetchImpl(TYPE::Completion); }

void RaidEventSupportListPopup::OnClickReloadButton() { FetchImpl(type); }

Routine RaidEventSupportListPopup::FetchImpl(TYPE shown) {
  // The same value picks the request here and the answer type below; the two must stay paired.
  const Data answer = co_await (shown == TYPE::Request ? RaidApi::GetRescueList() : RaidApi::GetDefeatedList());
  // Returning before show leaves the old tab, its rows and type untouched after an error.
  if (ApiCommon::HasError(answer)) co_return;
  show(shown);
  if (shown == TYPE::Request) {
    updateRequestList(*AnswerOf<Raid::RescueListAnswer>(answer));
  } else {
    updateCompletionList(*AnswerOf<Raid::DefeatedListAnswer>(answer));
  }
}

Routine RaidEventSupportListPopup::RpImpl() {
  while (true) {
    RaidRescue::ShowRp(rpNumLabel, rpProgressBar, rpTimerLabel);
    // The wait ends each pass, so the gauge is redrawn about once a second without holding up the
    // rest of the game.
    co_await Times::UntilNextSecond();
  }
}

}  // namespace olvane
