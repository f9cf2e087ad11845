/*
 * Runs the page on which a manager picks who fills one seat. Init shows the chosen seat and fills
 * two tabs, one with members who hold a seat and could be moved and one with members who hold
 * none. A press on a row comes back to this page, which opens a confirmation popup, and that popup
 * calls AppointmentButtonPush to send the request. Success leads back to the position page,
 * failure to the guild page.
 */
#include "guild/position/position_select_page.h"

#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "guild/position/position_page.h"
#include "guild/position/position_rows.h"
#include "guild/position/screens.h"
#include "guild/screens.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guild/position.h"
#include "model/guild/position_search_order.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

// This must match the start of the names given in InitNotAppointment. If they differ, RemoveRows
// misses the old rows and a new order is added below them.
constexpr char USER_ROW[] = "user_";

// Null when there is no user or the user has no guild; callers have to check.
Rec<Guild> MyGuild() { return User::Me() ? User::Me()->JoinedGuild() : nullptr; }

}  // namespace

DEFINE_COMPONENT(PositionSelectPage, FIELDS(positionItemTemplate, positionUserItemTemplate, userItemTemplate),
                 ACTIONS(ChangeTabAppointment, ChangeTabNoAppointment, OnClickPickerForAppoint,
                         OnClickPickerForNoAppoint, OnClickPositionPage, OnClickGuildShop));

Routine PositionSelectPage::Init(Params param) {
  const ScreenArgs<PositionSelectPage> args = ArgsOf<PositionSelectPage>(param);
  // The arguments are stored first, because InitSelectedPosition reads the seat from the field.
  position = args.position;
  guildPosition = args.guildPosition;
  InitSelectedPosition();
  InitAppointment(PositionSearchOrder::First());
  InitNotAppointment(GuildUserSortOrder::ORDER::AtkDfnSumDesc);
  // Both tabs are filled by now, and the page opens on the members without a seat.
  ChangeTabNoAppointment();
  scrollView->ResetPosition();
  co_await Base::Init(param);
}

void PositionSelectPage::InitSelectedPosition() {
  const auto row = positionItemTemplate.Instantiate<ListItemPositionCtrl>(mainTable->Object());
  row->Object()->SetName("02_myPosition");
  // The appoint area is off, since this seat is already the chosen one, and the count is 1 for
  // that single seat.
  row->Init(guildPosition, false, 1);
}

void PositionSelectPage::ShowTab(bool appointment) {
  appointTable->Object()->SetActive(appointment);
  noAppointTable->Object()->SetActive(!appointment);
  appointTabSelected->SetActive(appointment);
  noAppointTabSelected->SetActive(!appointment);
  // The table now visible can have another height than the one just hidden, so the outer layout is
  // done again.
  mainTable->Reposition();
}

void PositionSelectPage::ChangeTabAppointment() { ShowTab(true); }
void PositionSelectPage::ChangeTabNoAppointment() { ShowTab(false); }

void PositionSelectPage::InitAppointment(const Rec<PositionSearchOrder>& order) {
  const bool any = ShowFilledSeats(*appointTable, positionUserItemTemplate, order, POSITION_VIEW_STATE::appoint);
  // With no filled seats the empty notice takes the place of the order picker, as there is nothing
  // to sort.
  appointEmpty->SetActive(!any);
  appointPullDown->SetActive(any);
  PickerForAppointLabel->SetText(order ? order->Label : "");
  appointTable->Reposition();
  mainTable->Reposition();
}

void PositionSelectPage::InitNotAppointment(GuildUserSortOrder::ORDER order) {
  // Old rows go first, because this method also runs each time another order is picked.
  RemoveRows(*noAppointTable, USER_ROW);
  const Rec<Guild> guild = MyGuild();
  RecList<GuildUser> free;
  // Without a guild the list stays empty, and the page shows the empty notice instead of failing.
  if (guild) free = Seq::Where(guild->GuildUsers(), [](const auto& member) { return !member->GuildPosition(); });
  const RecList<GuildUser> sorted = GuildUserSortOrder::SortGuildUsers(free, order);
  // The sorted list is captured by value, because rows can still be made after this method has
  // returned.
  const auto makeRow = [this, sorted](std::size_t index) {
    const auto row = userItemTemplate.Instantiate<ListItemUserCtrl>(noAppointTable->Object());
    // Index 0 gives "user_001" and index 11 gives "user_012". The padding keeps the names in list
    // order when they are compared as text.
    row->Object()->SetName(Format("user_{0:000}", index + 1));
    row->Init(sorted[index], POSITION_VIEW_STATE::appoint);
  };
  noAppointEmpty->SetActive(free.empty());
  noAppointPullDown->SetActive(!free.empty());
  // The enum value doubles as the index into SortOrders, so that list has to stay in the order of
  // the enum.
  PickerForNoAppointLabel->SetText(GuildUserSortOrder::SortOrders().at(static_cast<int>(order)).label);
  // Another order's rows replace these, also those still being made.
  freeRows.Stop();
  // The routine is kept in freeRows so that the next call can stop it. Layout is left to the
  // callback, as the rows need not exist yet when Fill returns.
  freeRows = RowFeed::Fill(this, sorted.size(), Guild::MAX_MEMBERS, "The members without a position", makeRow, [this] {
    noAppointTable->Reposition();
    mainTable->Reposition();
  });
}

void PositionSelectPage::OnClickPickerForAppoint() {
  Picker::show(PositionOrderLabels(), [self = Ref<PositionSelectPage>(this)](std::int64_t index) {
    // The page may be gone by the time the player picks, so the reference is tested first.
    if (self) self->InitAppointment(PositionOrderAt(index));
  });
}

void PositionSelectPage::OnClickPickerForNoAppoint() {
  std::vector<std::string> labels;
  for (const auto& order : GuildUserSortOrder::SortOrders()) labels.push_back(order.label);
  Picker::show(labels, [self = Ref<PositionSelectPage>(this)](std::int64_t index) {
    // The picked index refers to the labels built above, which follow SortOrders one for one.
    // Skipping an entry there would select the wrong order here.
    if (self) self->InitNotAppointment(GuildUserSortOrder::SortOrders().at(index).order);
  });
}

void PositionSelectPage::ListAppointmentPushFromItem(const Rec<GuildUser>& member) {
  PopupManager::CreatePopup<AppointmentConfirmPopup>({.position = guildPosition, .guildUser = member});
}

void PositionSelectPage::ListReAppointmentPushFromItem(const Rec<GuildUser>& member, const Rec<GuildPosition>& seat) {
  // The first seat is the destination and beforePosition the one being left; the popup shows them
  // in the opposite sequence, old seat first.
  PopupManager::CreatePopup<ReAppointmentConfirmPopup>(
      {.position = guildPosition, .guildUser = member, .beforePosition = seat});
}

// Called by the confirmation popup for both a new appointment and a move. The request uses this
// page's own seat, which must not be null here, rather than the seat the popup displays.
void PositionSelectPage::AppointmentButtonPush(const Rec<GuildUser>& member) {
  MyGuildsApi::AttachPosition(
      member->UserId, guildPosition->Id,
      [self = Ref<PositionSelectPage>(this)](const Data&) {
        // The page is tested only when the dialog's callback runs, since it can disappear while
        // the request or the dialog is open.
        KsDialogManager::ShowDialog("任命しました。", [self] {
          if (self) self->afterAttachPosition();
        });
      },
      [](const Data&) { PageManager::Go<GuildPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true}); });
}

void PositionSelectPage::afterAttachPosition() {
  // The position page opens again on its first tab.
  PageManager::Back(ScreenParams<PositionPage>({}), REFRESH_TYPE::Force);
}

// Steps back without giving the position page new arguments, unlike the return after an
// appointment.
void PositionSelectPage::OnClickPositionPage() { PageManager::Back({}, REFRESH_TYPE::Force); }

void PositionSelectPage::OnClickGuildShop() {
  PageManager::Go<WebViewPage>({.url = KsConst::WEB_PAGE_URL_GUILD_SHOP()}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
