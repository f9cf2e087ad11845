/*
 * Builds the deck page in two stages. Init settles which deck to show, loads the skill pictures
 * and fills the header; AfterInit hands the results to the deck's controls, starts the tutorial
 * and prepares the hidden deck choice popup. Automatic editing ends by reloading the page with the
 * same deck and view, rather than by patching the widgets.
 */
#include "deck/deck_page.h"

#include "assets/image_download_manager.h"
#include "base/bind.h"
#include "base/sequences.h"
#include "common/story/story_manager.h"
#include "deck/cost_up_button_ctrl.h"
#include "deck/deck_header_ctrl.h"
#include "deck/deck_util.h"
#include "deck/select/deck_select_popup.h"
#include "deck/user_deck_ctrl.h"
#include "engine/controls/scroll_view.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/decks/decks_api.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace {

constexpr float LOCK_NOTICE_DELAY = 0.3f;

}  // namespace

DEFINE_COMPONENT(DeckPage, ACTIONS(OnClickDeckSelectPopup, OnClickSubbreakHelp));

DeckPage::DeckPage()
    : scrollView(this, "scrollView"),
      costUpButtonCtrl(this, "costUpButtonCtrl"),
      deckHeaderCtrl(this, "deckHeaderCtrl"),
      userDeckCtrl(this, "userDeckCtrl") {}

DeckPage::~DeckPage() = default;

Routine DeckPage::Init(Params param) {
  view = ArgsOf<DeckPage>(param);
  selectDeckNo = view.deckNo.value_or(User::Me()->UsedDeck()->No);
  // The number is written back, so the view handed on in AfterInit names a definite deck even when
  // the caller gave none.
  view.deckNo = selectDeckNo;
  DeckState = view.state;
  userDeck = DeckUtil::MyDeck(selectDeckNo);
  // The atlas must be ready before AfterInit passes it to the deck's controls.
  co_await CreateSkillAtlas();

  isLockedDeckEdit = User::Me()->IsDeckLocked();

  deckHeaderCtrl->Init(userDeck);
  deckHeaderCtrl->AutoEditButton->onClick.Set(Bind(this, &DeckPage::OnClickAutoEdit));
  if (User::Me()->UpCost < 1) {
    costUpButtonCtrl->Hide();
  } else {
    costUpButtonCtrl->Init(User::Me()->UpCost);
  }
  scrollView->SetPosition(scrollView->Position() + Vec2(0, 1));
}

Routine DeckPage::CreateSkillAtlas() {
  RecList<Skill> skills;
  // Takes the skills of all the player's decks, not just this one's. Distinct then packs a skill
  // that several rows share only once.
  for (const Rec<UserDeckSkill>& row : UserDeckSkill::AllBy("UserId", User::Me()->Id)) {
    if (row->Skill() && row->Skill()->IsNoMarker()) skills.push_back(row->Skill());
  }
  OnCreateSkillAtlas(co_await ImageDownloadManager::CreateAtlas(Seq::Distinct(skills), ICON_PING_TYPE::Small));
}

Routine DeckPage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // The deck's controls are told the view to show and whether the deck may be edited.
  userDeckCtrl->Init(userDeck, skillAtlas, view, isLockedDeckEdit);
  StoryManager::StartMiniTutorial(MiniTutorialType::Deck);
  // Not awaited, so the popup below is created without waiting for the notice.
  if (isLockedDeckEdit) NotifyEditLock();
  CreateSelectPopup();
}

Routine DeckPage::NotifyEditLock() {
  // Holds the lock notice back for as long as the tutorial could still start, and then a further
  // 0.3 seconds.
  co_await While([] { return StoryManager::IsStartableMiniTutorial(MiniTutorialType::Deck); });
  co_await Seconds(LOCK_NOTICE_DELAY);
  DeckUtil::AlertEditLock();
}

// The popup brings a block of its own, which it hides with the rest.
Routine DeckPage::CreateSelectPopup() {
  co_await NextFrame();
  // The popup can rename a deck or change the main one, so the header reads its deck again once
  // the popup is hidden.
  const std::function<void()> refreshHeader = Bind(this, [this] {
    if (deckHeaderCtrl) deckHeaderCtrl->SetDeckHeader();
  });
  selectPopup = PopupManager::CreatePopup<DeckSelectPopup>({.deckNo = selectDeckNo, .onHidden = refreshHeader}, {},
                                                           PopupManager::Backdrop::None)
                    ->Get<DeckSelectPopup>();
  selectPopup->Hide();
}

void DeckPage::OnClickDeckSelectPopup() {
  // The popup is created a frame after AfterInit gets there, so an early press may find none and
  // does nothing.
  if (selectPopup) selectPopup->Show();
}

void DeckPage::OnClickSubbreakHelp() { DeckUtil::OpenHelp(KsConst::WEB_PAGE_URL_SUBBREAK()); }

void DeckPage::OnClickAutoEdit() {
  if (DeckUtil::RefuseIfLocked(User::Me()->IsDeckLocked())) return;
  KsDialogManager::ShowDialog(KsStrings::CARD_DECK_AUTO_SELECT_CARD, Bind(this, &DeckPage::AutoEdit), {});
}

void DeckPage::AutoEdit() {
  // Asked again because a lock can begin while the dialog waits for an answer. The value kept from
  // Init would be out of date here.
  if (DeckUtil::RefuseIfLocked(User::Me()->IsDeckLocked())) return;
  DecksApi::AutoEdit(userDeck->No, Bind(this, [this](const Data& answer) {
                       // The current tab is passed along with the number, so the player returns to
                       // the view the edit was started from.
                       PageManager::ReloadPage(ScreenParams<DeckPage>({.deckNo = userDeck->No, .state = DeckState}));
                       DeckUtil::ForgetSkillOrder(userDeck->No);
                       DeckUtil::AlertFirstMessage(answer, KsStrings::CARD_DECK_AUTO_SELECT_CARD_DONE);
                     }));
}

}  // namespace olvane
