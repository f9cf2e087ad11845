/*
 * Builds a gallery with one header page and one index button per deck, and keeps both in step with
 * the user's decks through a polling loop. Build is a coroutine spread over many frames, and it
 * first has the server create decks if some are lacking. The gallery reports its page to
 * OnChangePage, which sets the deck that the use and edit buttons act on. Copy and clear pass
 * through a confirming dialog to the server; if they touch the deck page's own deck, closing the
 * popup opens that page anew instead of only hiding the popup.
 */
#include "deck/select/deck_select_popup.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/sequences.h"
#include "deck/deck_page.h"
#include "deck/deck_util.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/scene_operations.h"
#include "model/decks/decks_api.h"
#include "model/masters/global_setting.h"
#include "model/preferences/setting_skill_order.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "units/display/unit_display_util.h"
#include "units/growth/screens.h"

namespace olvane {

namespace {

constexpr float REFRESH_SECONDS = 0.1f;
// 68 for the item and 15 for the gap make 83 from one row to the next.
constexpr int INDEX_ROW_PITCH =
    DeckSelectPopup::DECK_INDEX_ITEM_HEIGHT + DeckSelectPopup::DECK_INDEX_ITEM_INTERVAL_POS_Y;

RecList<UserDeck> DecksByNumber() { return Seq::OrderBy(User::Me()->UserDecks(), &UserDeck::No); }

void GoDeckPage(int no) { PageManager::Go<DeckPage>({.deckNo = no}, {.refreshType = REFRESH_TYPE::ForcePage}); }

}  // namespace

DEFINE_COMPONENT(DeckSelectPopup, FIELDS(headerTemplate, indexTemplate),
                 ACTIONS(OnClickLeft, OnClickRight, OnClickUseSelectedDeck, OnClickDeckEdit));

void DeckSelectPopup::Init(Params param) {
  galleryView->Init(false, false, {}, Bind(this, &DeckSelectPopup::OnChangePage));
  Build(param);
}

// The parameter is taken by value, so the arguments can still be read after the wait for the
// server.
Routine DeckSelectPopup::Build(Params param) {
  const int deckCount = GlobalSetting::instance()->MaxDeckTypesCount;
  if (Seq::Count(User::Me()->UserDecks()) < deckCount) {
    if (ApiCommon::HasError(co_await DecksApi::Init())) {
      Debug::Log("デッキ初期化通信エラー");
      PageManager::Go<PowerupTopPage>(
          {}, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = false});
      co_return;
    }
  }
  // Read again because the request may have added decks. The sort makes the position in the list
  // equal to the deck number, which the lookups by number rely on.
  userDecks = DecksByNumber();
  // An expired session is no error, and brings no decks.
  if (Seq::Count(userDecks) < deckCount) co_return;

  ScreenOf<DeckSelectPopup>::Args args = ArgsOf<DeckSelectPopup>(param);
  deckPageDisplayNum = args.deckNo;
  deckPageHeaderCallback = std::move(args.onHidden);
  beforeSelectDeckNum = deckPageDisplayNum;
  MakeRoomForIndex(deckCount);
  for (int no = 0; no < deckCount; ++no) {
    AddHeader(no);
    co_await NextFrame();
  }
  for (int no = 0; no < deckCount; ++no) {
    AddIndexButton(no);
    co_await NextFrame();
  }
  // Not awaited: the loop has no end, so the lines below would never run.
  KeepRefreshing();
  JumpTo(beforeSelectDeckNum);
  popupFrame->SetActive(true);
}

void DeckSelectPopup::MakeRoomForIndex(int deckCount) {
  // Rounds up, so a partly filled row gets its full height: 10 decks give (10 + 7) / 8 = 2 rows
  // and a height of 2 * 83 = 166.
  const int rows = (deckCount + DECK_MAX_COUNT_DISPLAY_ONE_ROW - 1) / DECK_MAX_COUNT_DISPLAY_ONE_ROW;
  const auto height = static_cast<float>(rows * INDEX_ROW_PITCH);
  // The height is added to the present size and positions, so this may run only once for each
  // popup.
  frameSprite->SetHeight(frameSprite->Size().y + height);
  KsCommon::MoveDown(editButtons, height);
  KsCommon::MoveDown(footerButtons, height);
}

void DeckSelectPopup::AddHeader(int no) {
  const Ref<DeckHeaderCtrl> header = headerTemplate.Instantiate<DeckHeaderCtrl>(galleryView->ScrollObject());
  header->Object()->SetName(Concat("deck_", no));
  header->Init(userDecks.at(no));
  header->CopyButton->onClick.Set(Bind(this, &DeckSelectPopup::OnClickCopy, no));
  header->ClearButton->onClick.Set(Bind(this, &DeckSelectPopup::OnClickClear, no));
  deckHeaders.push_back(header);
}

void DeckSelectPopup::AddIndexButton(int no) {
  const auto index = indexTemplate.Instantiate<IndexItemDeckSelectCtrl>(indexRoot);
  const Ref<SceneObject> object = index->Object();
  // With a root 640 wide the interval is 80. Deck 10 is then centred in its column at 80 * 2 + 40
  // = 200, and its drop is 10 / 8 * 83 = 83, as the division comes first and cuts to whole rows.
  const int interval = static_cast<int>(indexRoot->Size().x) / DECK_MAX_COUNT_DISPLAY_ONE_ROW;
  const int x = interval * (no % DECK_MAX_COUNT_DISPLAY_ONE_ROW) + interval / 2;
  const int drop = no / DECK_MAX_COUNT_DISPLAY_ONE_ROW * INDEX_ROW_PITCH;
  object->SetName(Format("index_{0:00}", no));
  object->SetLocalPosition(static_cast<float>(x), object->LocalPosition().y - static_cast<float>(drop));
  index->Init(no, userDecks.at(no)->Used);
  index->IndexButton->onClick.Set(Bind(this, &DeckSelectPopup::JumpTo, no));
  indexCtrls.push_back(index);
}

Routine DeckSelectPopup::KeepRefreshing() {
  while (true) {
    // The loop keeps ticking while the popup is hidden but leaves the refresh out.
    if (IsShown()) Refresh();
    co_await Seconds(REFRESH_SECONDS);
  }
}

void DeckSelectPopup::Refresh() {
  userDecks = DecksByNumber();
  // Counts the index buttons, which are built after all the headers, so a refresh in the middle of
  // Build reaches only numbers that have both.
  for (int no = 0; no < Seq::Count(indexCtrls); ++no) {
    deckHeaders.at(no)->SetDeckHeader();
    indexCtrls[no]->SwitchMainDeck(userDecks.at(no)->Used);
    indexCtrls[no]->SwitchSelectedButton(no == beforeSelectDeckNum);
  }
}

// The deck page may have changed a name or the main deck meanwhile.
void DeckSelectPopup::Show() {
  // Comes before the panel is switched on, so old names or badges don't stay visible until the
  // next tick of the loop.
  Refresh();
  rootPanel->SetActive(true);
}

void DeckSelectPopup::OnChangePage(int page) {
  // Gallery pages count from 1 and decks from 0, so page 3 is deck 2. A page without a header is
  // logged and leaves the selection and buttons as they were.
  const int no = page - 1;
  if (no < 0 || no >= Seq::Count(deckHeaders)) return Debug::LogError("PageNum Out of Range");
  ShowMainButton(no);
  beforeSelectDeckNum = no;
}

void DeckSelectPopup::ShowMainButton(int no) {
  // Exactly one of the two buttons is active: the main deck gets the one that stands for "already
  // in use".
  const bool used = DeckUtil::MyDeck(no)->Used;
  useButton->SetActive(!used);
  useButtonOff->SetActive(used);
}

void DeckSelectPopup::OnClickUseSelectedDeck() {
  deckHeaders.at(beforeSelectDeckNum)->OnClickSetMain(Bind(this, &DeckSelectPopup::ShowMainButton));
}

void DeckSelectPopup::OnClickDeckEdit() { GoDeckPage(beforeSelectDeckNum); }

// The back key always comes here, since this is the front popup even while it is hidden.
void DeckSelectPopup::OnClickClose() {
  if (!IsShown()) return CommonFooterCtrl::Back();
  // The deck page still shows its deck as it was before the copy or clear, so it is opened again,
  // and the callback for a page that stays is not called.
  if (needDeckPageUpdate) return GoDeckPage(deckPageDisplayNum);
  deckPageHeaderCallback();
  Hide();
}

void DeckSelectPopup::OnClickCopy(int fromNo) {
  if (DeckUtil::RefuseIfLocked(User::Me()->InBattle())) return;
  // The picker answers with a position in this list, not with a deck number. When copying from
  // deck 1 the targets are 0, 2, 3 and so on, so position 1 means deck 2. The callback keeps its
  // own copy of the list, since it runs after this method has returned.
  const RecList<UserDeck> targets = Seq::Where(DecksByNumber(), [&](const auto& deck) { return deck->No != fromNo; });
  const auto confirm = Bind(this, [this, fromNo, targets](std::int64_t index) {
    KsDialogManager::ShowDialog(KsStrings::CARD_DECK_COPY,
                                Bind(this, &DeckSelectPopup::Copy, fromNo, targets.at(index)->No), {});
  });
  // The picker shows its texts as they stand.
  Picker::show(Seq::Select(targets, [](const Rec<UserDeck>& deck) { return deck->DisplayName.Typed(); }), confirm,
               KsStrings::DECK_COPY_POPUP_TITLE);
}

void DeckSelectPopup::Copy(int fromNo, int toNo) {
  DecksApi::Copy(fromNo, toNo, Bind(this, [this, fromNo, toNo](const Data& answer) {
                   // The skill order is stored apart from the deck on the server, so the target
                   // gets the source's order here.
                   Setting::GuildBattle::SaveSkillSort(toNo, Setting::GuildBattle::LoadSkillSort(fromNo));
                   // Or-ed in, so that a later copy to another deck does not wipe out an earlier
                   // change to the deck page's own deck.
                   needDeckPageUpdate |= toNo == deckPageDisplayNum;
                   // The answer may come when the popup is gone and there is no gallery left to
                   // move.
                   if (Alive()) JumpTo(toNo);
                   DeckUtil::AlertFirstMessage(answer);
                 }));
}

void DeckSelectPopup::OnClickClear(int no) {
  if (DeckUtil::RefuseIfLocked(User::Me()->InBattle())) return;
  KsDialogManager::ShowDialog(KsStrings::CARD_DECK_CLEAR, Bind(this, &DeckSelectPopup::Clear, no), {});
}

void DeckSelectPopup::Clear(int no) {
  DecksApi::Clear(no, Bind(this, [this, no](const Data& answer) {
                    DeckUtil::ForgetSkillOrder(no);
                    // Kept set once it is true, as in Copy. No jump is needed here, because the
                    // pressed button belongs to the cleared deck's own header.
                    needDeckPageUpdate |= no == deckPageDisplayNum;
                    DeckUtil::AlertFirstMessage(answer);
                  }));
}

}  // namespace olvane
