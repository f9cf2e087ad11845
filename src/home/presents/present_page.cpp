/*
 * Runs the present box: it loads pages of waiting or past presents, shows them as rows, and
 * receives one or all of them. Six views, numbered 0 to 5, index the stored pages, the kinds, the
 * tab buttons and the stale marks. Changing the view leads through tabChange to presentData, which
 * shows the stored page or asks for one; the answer passes through Store and then displayView. A
 * receipt's answer also marks views stale and fills the panel of received presents. Store files
 * under the current view, so the tab state must be set before it.
 */
#include "home/presents/present_page.h"

#include <optional>

#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "framework/badge_ctrl.h"
#include "framework/ks_strings.h"
#include "home/presents/accepted_present_ctrl.h"
#include "home/presents/present_item_ctrl.h"
#include "home/presents/present_sort_popup.h"
#include "home/presents/screens.h"
#include "model/core/answer.h"
#include "model/preferences/setting_social.h"
#include "model/social/user_letter.h"
#include "net/api_common.h"
#include "shell/chrome/pager_footer_anchor.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_links.h"
#include "shell/lists/row_feed.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

namespace {

using Kind = MyApi::PresentKind;

// Indexed by the view number: 0 and 3 list everything, 1 and 4 units, 2 and 5 items.
constexpr std::optional<Kind> STATE_TO_KIND_MAP[] = {std::nullopt, Kind::Unit, Kind::Item,
                                                     std::nullopt, Kind::Unit, Kind::Item};
constexpr float ACCEPTED_PANEL_TRIM = 20;
// The received rows that the panel shows at once; more scroll inside it.
constexpr int ACCEPTED_ROWS_IN_VIEW = 5;
// Between the panel and the list's edge that it stands at.
constexpr float ACCEPTED_PANEL_MARGIN = 8;

PresentPage::SORT_ORDER StoredSortOrder() {
  return static_cast<PresentPage::SORT_ORDER>(Setting::Present::SortOrder());
}

void MarkSelected(const Ref<SceneObject>& button, bool selected) { button->Find("Selected")->SetActive(selected); }

// At once, so that the list can be measured without them.
void RemoveRows(const Ref<SceneObject>& list) {
  for (const Ref<SceneObject>& row : list->Children()) row->SetActive(false);
  list->DestroyChildren();
}

}  // namespace

DEFINE_COMPONENT(PresentPage, FIELDS(presentItemCtrl, acceptedPresentCtrl),
                 ACTIONS(OnClickChangeTabNormal, OnClickChangeTabHistory, ChangeTabNormalAll, ChangeTabNormalSphere,
                         ChangeTabNormalEtc, ChangeTabHistoryAll, ChangeTabHistorySphere, ChangeTabHistoryEtc,
                         OnClickAcceptAllPresentButton, OnClickSortPopup, OnClickCloseAcceptedPresents));

Coroutine<bool> PresentPage::BeforeInit(ChangeParams param) {
  // Page 1 of all kinds, to match the view that Init selects.
  const Data answer = co_await MyApi::Presents(1, std::nullopt, StoredSortOrder());
  if (ApiCommon::HasError(answer)) co_return false;
  Prepare(*param, answer);
  co_return true;
}

Routine PresentPage::Init(Params param) {
  co_await Base::Init(param);
  // Drops any pages still held, then selects view 0 before Store files the prepared answer there,
  // where tabChange looks for it.
  presentLists = {};
  tabState = TAB_STATE::Normal;
  tabNormalState = TAB_NORMAL_STATE::All;
  tabHistoryState = TAB_HISTORY_STATE::All;
  sortOrder = StoredSortOrder();
  Store(*AnswerOf<MyApi::PresentsAnswer>(Prepared<Data>(param)));
  tabChange(TAB_STATE::Normal);
  UserLetter::ReadByPageName(PageLinks::PRESENT);
}

void PresentPage::Awake() {
  // Taken before any resizing: the badge update can set the margin to 0 and a receipt sets the
  // background's height, so neither could be read back later.
  tabButtonMarginSpaceHeight = tabButtonMarginSpace->Size().y;
  acceptedPresentGridBGHeight = acceptedPresentBGSprite->Size().y;
}

int PresentPage::CurrentView() const {
  // The history's values start at 3, so its Sphere view is 4 and cannot be confused with the
  // normal tab's 1.
  return IsHistory() ? static_cast<int>(tabHistoryState) : static_cast<int>(tabNormalState);
}

std::optional<Kind> PresentPage::CurrentKind() const { return STATE_TO_KIND_MAP[CurrentView()]; }

int PresentPage::StoredPageNum() const {
  const auto& stored = presentLists.at(CurrentView());
  return stored ? stored->CurrentPage : 1;
}

void PresentPage::ChangeView(TAB_NORMAL_STATE view) {
  tabNormalState = view;
  tabChange(TAB_STATE::Normal);
}

void PresentPage::ChangeView(TAB_HISTORY_STATE view) {
  tabHistoryState = view;
  tabChange(TAB_STATE::History);
}

void PresentPage::tabChange(TAB_STATE tab) {
  tabState = tab;
  normalPresentView->SetActive(!IsHistory());
  historyPresentView->SetActive(IsHistory());
  MarkSelected(tabNormalButton, !IsHistory());
  MarkSelected(tabHistoryButton, IsHistory());
  for (int view = 0; view < VIEW_COUNT; ++view) {
    contentView[view]->SetActive(view == CurrentView());
    MarkSelected(tabButton[view], view == CurrentView());
  }
  // Until the view is displayed, which a failed request prevents.
  allAcceptedButton->SetActive(false);
  allAcceptedButtonOff->SetActive(!IsHistory());

  isDispAcceptedPresent = false;
  pageNum = StoredPageNum();
  updateNormalPresentBadgeView();
  KeepRoomForTheReceived();
  presentTable->Reposition();
  presentData();
}

void PresentPage::ChangePage(int page) {
  pageNum = page;
  // A view stores one page at a time, so dropping it makes presentData ask for the new number.
  presentLists.at(CurrentView()).reset();
  presentData();
}

void PresentPage::OnClickSortPopup() {
  const PresentSortPopup::UpdateDelegate update = Bind(this, &PresentPage::updateSortPresent);
  PopupManager::CreatePopup<PresentSortPopup>({.sortOrder = sortOrder, .onSorted = update});
}

void PresentPage::OnClickCloseAcceptedPresents() {
  isDispAcceptedPresent = false;
  acceptedPresentsView->SetActive(false);
  presentItemCtrlBotttomSpace->SetActive(false);
  KeepRoomForTheReceived();
  presentTable->Reposition();
}

void PresentPage::updateSortPresent(SORT_ORDER order) {
  // Views 0 to 2 only, as the history's request takes no order. Choosing the same order again
  // marks nothing.
  for (int view = 0; order != sortOrder && view < VIEWS_PER_TAB; ++view) reloadTabIDs.insert(view);
  sortOrder = order;
  presentData();
}

void PresentPage::presentData() {
  // The erase both tests and clears the mark, so one mark leads to one request, not to another at
  // each display.
  const bool wasStale = reloadTabIDs.erase(CurrentView()) > 0;
  if (presentLists.at(CurrentView()) && !wasStale) {
    displayView();
  } else if (IsHistory()) {
    MyApi::PresentLogs(pageNum, CurrentKind(), Bind(this, &PresentPage::OnListed));
  } else {
    MyApi::Presents(pageNum, CurrentKind(), sortOrder, Bind(this, &PresentPage::OnListed));
  }
}

void PresentPage::OnListed(const Data& answer) {
  if (!Alive()) return;
  Store(*AnswerOf<MyApi::PresentsAnswer>(answer));
  displayView();
}

void PresentPage::Store(const MyApi::PresentsAnswer& answer) {
  presentLists.at(CurrentView()) = answer.Presents;
  pageNum = StoredPageNum();
  // The counts stand for what waits, so a history answer leaves them as they were.
  if (IsHistory()) return;
  sphereAcceptableNum = answer.SphereNum;
  etcAcceptableNum = answer.EtcNum;
}

void PresentPage::displayView() {
  const auto& page = presentLists.at(CurrentView());
  if (!page) return;

  const Ref<SceneObject> table = contentView[CurrentView()];
  RemoveRows(table);
  // Rows may still be made after this call returns, so the closure holds the list itself rather
  // than the reference into presentLists, which a new answer overwrites.
  const auto makeRow = [this, table, presents = page->List, acceptable = !IsHistory()](std::size_t index) {
    const auto row = presentItemCtrl.Instantiate<PresentItemCtrl>(table);
    row->Init(presents[index], acceptable);
    row->Object()->SetName(fmt::format("present_item_{:03}", index + 1));
  };
  // Another page, tab or answer replaces the rows still being made.
  presentRows.Stop();

  const bool isEmpty = page->List.empty();
  allAcceptedButton->SetActive(!IsHistory() && !isEmpty);
  allAcceptedButtonOff->SetActive(!IsHistory() && isEmpty);
  defaultSpace->SetActive(isEmpty);
  acceptedPresentsView->SetActive(isDispAcceptedPresent);
  presentItemCtrlBotttomSpace->SetActive(isDispAcceptedPresent);
  // As tall as the panel plus its margin, so that the last rows can be scrolled clear of it.
  presentItemCtrlBotttomSpace->SetHeight(acceptedPresentBGSprite->Size().y + ACCEPTED_PANEL_MARGIN);
  updateNormalPresentBadgeView();
  KeepRoomForTheReceived();
  pagerFooterAnchor->Show(pageNum, page->TotalPages, Bind(this, &PresentPage::ChangePage));
  // The table can be laid out only once the rows exist; the room is then settled again because
  // that layout may move it.
  presentRows = RowFeed::Fill(this, page->List.size(), MAX_PRESENT_ROWS, "A page of presents", makeRow, [this] {
    presentTable->Reposition();
    scrollPanel->ResetPosition();
    KeepRoomForTheReceived();
  });
}

void PresentPage::updateNormalPresentBadgeView() {
  const bool hasBadges = !IsHistory() && (sphereAcceptableNum > 0 || etcAcceptableNum > 0);
  // The badges take the margin's place: on the normal tab any waiting present shrinks it to 0,
  // otherwise it has its template height.
  tabButtonMarginSpace->SetHeight(hasBadges ? 0 : tabButtonMarginSpaceHeight);
  normalPresentBadgeView->SetActive(hasBadges);
  allBadge->Init(sphereAcceptableNum + etcAcceptableNum);
  sphereBadge->Init(sphereAcceptableNum);
  etcBadge->Init(etcAcceptableNum);
}

void PresentPage::RememberTheHand() {
  // Read at the tap, before the request, since the touch may no longer be current when the answer
  // comes.
  const Ref<TouchArea> tapped = TouchArea::Current();
  receiptTappedAt = tapped ? std::optional(Placement(*tapped->Object()).Bounds()) : std::nullopt;
}

void PresentPage::OnClickAcceptButton(const Rec<Present>& present) {
  RememberTheHand();
  MyApi::AcceptPresent(present->Id, CurrentKind(), StoredPageNum(), sortOrder,
                       Bind(this, &PresentPage::updateAccesptedView), Bind(this, &PresentPage::OnReceiptFailed));
}

void PresentPage::OnClickAcceptAllPresentButton() {
  RememberTheHand();
  // After receiving all, the view starts again from page 1.
  MyApi::AcceptPresents(CurrentKind(), 1, sortOrder, Bind(this, &PresentPage::updateAccesptedView),
                        Bind(this, &PresentPage::OnReceiptFailed));
}

void PresentPage::OnReceiptFailed() {
  if (!Alive()) return;
  // A receipt whose answer was cut or refused may still have been made, or made before: no stored page can be
  // trusted, so the box the player meets is read again.
  for (int view = 0; view < VIEW_COUNT; ++view) reloadTabIDs.insert(view);
  presentData();
}

void PresentPage::updateAccesptedView(const Data& answer) {
  if (!Alive()) return;
  AudioManager::PlayHomeSE(HOME_SE::Item_006);
  const Rec<MyApi::PresentsAnswer> read = AnswerOf<MyApi::PresentsAnswer>(answer);
  const RecList<AcceptedPresent> accepted = read->Accepted;
  // Set before the panel is placed and displayed, as both steps read it; an empty acceptance hides
  // the panel.
  isDispAcceptedPresent = !accepted.empty();
  Store(*read);
  markNormalPresentTabUpdate(accepted);
  // Must follow the marking, which may include the current view, although Store has just given
  // that one a fresh page.
  reloadTabIDs.erase(CurrentView());
  drawAcceptPresentView(accepted);
  displayView();
  // The list closes up under the hand: a quick second tap at that place was meant for the row that went, and reaches
  // nothing; one at a player's pace receives the row that took its place.
  TouchArea::LeaveWake(0);
}

// Marks the views whose lists the receipt changed, in both tabs. One unit received from view 1
// marks 0, 1, 3 and 4 and leaves the item views 2 and 5 alone; a receipt from view 0, which has no
// kind, marks all six.
void PresentPage::markNormalPresentTabUpdate(const RecList<AcceptedPresent>& accepted) {
  const auto isListedUnder = [](const AcceptedPresent& present, std::optional<Kind> kind) {
    return !kind || (*kind == Kind::Unit) == (present.Kind() == Present::KIND::Unit);
  };
  for (int view = 0; view < VIEW_COUNT; ++view) {
    const bool isAffected = std::ranges::any_of(
        accepted, [&](const auto& present) { return isListedUnder(*present, STATE_TO_KIND_MAP[view]); });
    if (isAffected || !CurrentKind()) reloadTabIDs.insert(view);
  }
}

void PresentPage::drawAcceptPresentView(const RecList<AcceptedPresent>& accepted) {
  RemoveRows(acceptedPresentGrid->Object());
  // At most MAX_PRESENT_ROWS; the last row shown gets no separator line.
  const std::size_t shown = RowFeed::Shown(accepted.size(), MAX_PRESENT_ROWS, "The presents accepted");
  const auto makeRow = [this, accepted, shown](std::size_t index) {
    const auto row = acceptedPresentCtrl.Instantiate<AcceptedPresentCtrl>(acceptedPresentGrid->Object());
    row->Object()->SetName(fmt::format("id_{:03}", index + 1));
    row->Init(accepted[index], index + 1 < shown);
  };
  acceptedRows.Stop();
  acceptedRows = RowFeed::Fill(this, shown, shown, "The presents accepted", makeRow);
  // With 8 rows and cells 60 high, 5 are in view: the rows take 300 and the background its
  // template height plus 280.
  const std::size_t inView = std::min<std::size_t>(shown, ACCEPTED_ROWS_IN_VIEW);
  const float rowsHeight = std::trunc(acceptedPresentGrid->CellSize().y * static_cast<float>(inView));
  acceptedPresentBGSprite->SetHeight(acceptedPresentGridBGHeight + rowsHeight - ACCEPTED_PANEL_TRIM);
  const Ref<SceneObject> rows = acceptedPresentScroll->Object();
  // Read before the height changes, so that the top edge can stay in place. With y 0 and height
  // 200 the top is 100; at height 300 the centre goes to -50.
  const float rowsTop = rows->LocalPosition().y + rows->Size().y / 2;
  rows->SetHeight(rowsHeight);
  rows->SetLocalY(rowsTop - rowsHeight / 2);
  acceptedPresentScroll->ResetPosition();
  if (accepted.empty()) {
    KsDialogManager::ShowAlertDialog(KsStrings::PRESENT_COUTION);
  } else {
    PlaceAcceptedPresents();
  }
}

void PresentPage::PlaceAcceptedPresents() {
  const Ref<SceneObject> list = scrollPanel->Object();
  const float listBottom = list->LocalPosition().y - list->Size().y / 2;
  // The panel hangs down from its y, so its foot ends one margin above the list's bottom: with the
  // bottom at -300 and a height of 320, y is 28.
  acceptedPresentsView->SetLocalY(listBottom + ACCEPTED_PANEL_MARGIN + acceptedPresentBGSprite->Size().y);
  // Measured with the panel already at the foot: only if it would cover the tapped control does it
  // go to the head. Without a known tap it stays at the foot.
  const Rect atFoot = Placement(*acceptedPresentBGSprite).Bounds();
  acceptedAtHead = receiptTappedAt && !atFoot.Intersect(*receiptTappedAt).Empty();
  KeepRoomForTheReceived();
}

void PresentPage::KeepRoomForTheReceived() {
  const Ref<SceneObject> room = normalPresentView->FindById("receivedRoom");
  const bool atHead = isDispAcceptedPresent && acceptedAtHead && !IsHistory();
  room->SetActive(atHead);
  room->SetHeight(atHead ? acceptedPresentBGSprite->Size().y : 0);
  // The inner table goes first, so that the outer one lays out its new size.
  room->Parent()->Get<Table>()->Reposition();
  presentTable->Reposition();
  if (!atHead) return;
  // Resetting the scroll can move the room, so this comes before its bounds are read.
  scrollPanel->ResetPosition();
  // How far the panel's top stands above the room's: 500 against 420 gives 80, and the panel moves
  // down by that.
  const float below = Placement(*acceptedPresentBGSprite).Bounds().max.y - Placement(*room).Bounds().max.y;
  acceptedPresentsView->SetLocalY(acceptedPresentsView->LocalPosition().y - below);
}

}  // namespace olvane
