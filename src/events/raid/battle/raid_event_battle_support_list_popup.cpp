/*
 * Shows the open calls for help as a list that can be fetched again, with the player's raid points
 * ticking above it. `Init` fills the list from the answer it is given, and `ReloadImpl` fetches a
 * new one; both go through `updateRequestList`, which rebuilds all the rows. The battle in
 * `currentBattleId` is kept out of the list, so that id has to be set before the first fill.
 */
#include "events/raid/battle/raid_event_battle_support_list_popup.h"

#include "base/bind.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_event_guard.h"
#include "framework/times.h"
#include "model/core/answer.h"
#include "model/raid/battle_data.h"
#include "model/raid/raid_api.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/lists/row_feed.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventBattleSupportListPopup,
                 ACTIONS(OnClickRequestListButton, OnClickGoHome, listTableReposition));

void RaidEventBattleSupportListPopup::Init(Params param) {
  const ScreenOf<RaidEventBattleSupportListPopup>::Args args = ArgsOf<RaidEventBattleSupportListPopup>(param);
  if (args.battle) currentBattleId = args.battle->Id;
  onGoHome = args.onGoHome;
  // Exactly one of the two buttons shows: the way home if the caller gave one, else the close
  // button.
  goHomeButton->SetActive(onGoHome != nullptr);
  closeButton->SetActive(onGoHome == nullptr);
  if (args.requests) updateRequestList(*args.requests);
  RpImpl();
  Base::Init(param);
}

void RaidEventBattleSupportListPopup::updateRequestList(const Raid::RescueListAnswer& answer) {
  RaidRescue::ClearRows(listRoot);
  int rows = 0;
  const Rec<UserRaidBossBattle> own = User::Me()->UserRaidBossBattle();
  const auto reposition = std::function<void()>(Bind(this, [this] { listTableReposition(); }));
  // The player's own boss gets a row only while it still stands and is not the battle on screen.
  if (own && own->Id != currentBattleId && !own->Defeated) {
    const auto row = Template::Load(ROW_TEMPLATE).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    row->Object()->SetName(RaidRescue::RowName(0));
    row->Init(own, reposition);
    ++rows;
  }
  std::vector<Rec<Raid::RescueData>> requests = OrderedRescueList(answer, RaidRescue::MyId());
  // The current battle may be among the others' calls as well, so it is dropped here before the
  // empty notice is decided.
  std::erase_if(requests, [this](const Rec<Raid::RescueData>& request) { return request->Id == currentBattleId; });
  noSupportTextUI->SetActive(rows == 0 && requests.empty());
  // The feed may still be making rows after this method has returned, so the requests are captured
  // by value.
  const auto makeRow = [this, requests, reposition](std::size_t index) {
    const auto row = Template::Load(ROW_TEMPLATE).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    // Name 0 is reserved for the player's own boss, whether or not it has a row, so the requests
    // count from 1.
    row->Object()->SetName(RaidRescue::RowName(static_cast<int>(index) + 1));
    row->Init(requests[index], reposition);
  };
  // A list fetched again replaces the rows still being made.
  requestRows.Stop();
  // Kept in a member so that the next update can stop it. The scroll position is reset only after
  // the last row, when the table is laid out anew.
  requestRows = RowFeed::Fill(this, requests.size(), MAX_RESCUE_ROWS, "The rescue requests", makeRow, [this] {
    listTableReposition();
    RaidRescue::ResetScrollOnceLaidOut(listScrollView);
  });
}

void RaidEventBattleSupportListPopup::listTableReposition() { listTable->RepositionLater(); }

void RaidEventBattleSupportListPopup::OnClickRequestListButton() { ReloadImpl(); }

// A failed fetch leaves the rows as they are and lets the guard decide about going home.
Routine RaidEventBattleSupportListPopup::ReloadImpl() {
  const Data answer = co_await RaidApi::GetRescueList();
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  updateRequestList(*AnswerOf<Raid::RescueListAnswer>(answer));
}

void RaidEventBattleSupportListPopup::OnClickGoHome() {
  if (onGoHome) onGoHome();
}

// Draws once at once and then at each new second; the loop has no end of its own.
Routine RaidEventBattleSupportListPopup::RpImpl() {
  while (true) {
    RaidRescue::ShowRp(rpNumLabel, rpProgressBar, rpTimerLabel);
    co_await Times::UntilNextSecond();
  }
}

}  // namespace olvane
