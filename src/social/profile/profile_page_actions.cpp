// What the profile page's controls do.

#include "base/format.h"
#include "base/text.h"
#include "deck/open/screens.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/string_util.h"
#include "framework/web_page_urls.h"
#include "guild/screens.h"
#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/social/user_fav.h"
#include "model/social/user_title.h"
#include "model/units/card.h"
#include "net/api_common.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/popups/popup_manager.h"
#include "social/block/screens.h"
#include "social/decoration/screens.h"
#include "social/fav/screens.h"
#include "social/fav_action_popup.h"
#include "social/fav_actions.h"
#include "social/messages/message_kind_ctrl.h"
#include "social/profile/profile_page.h"
#include "social/profile/screens.h"
#include "units/books/screens.h"
#include "units/display/unit_detail_popup.h"

namespace olvane {
namespace {

// Measured by `StringUtil::IsOverwrapSize`. The message for a longer text quotes half of it, 100 /
// 2 = 50, because it speaks of full-width characters.
constexpr int MAX_COMMENT_SIZE = 100;
constexpr auto NO_TITLE = "個人勲章を獲得していません。";
constexpr auto NO_COMMENT = "コメントが入力されていません。";
constexpr auto TOO_LONG_COMMENT = "{0}文字を超えています。\n全角{0}文字以内で入力してください。";
// `{0}` takes the player's label. The bracketed codes are colour markup, each closed by `[-]`.
constexpr auto CONFIRM_INVITE = "[FFFAAE]{0}[-]を[FFA290]勧誘[-]しますか？";
constexpr auto INVITED = "{0}を勧誘しました。\n[FFA290]◆承認され次第、加入が成立します。[-]";

// Shows just the first of the server's messages, and nothing when the answer carries none. It also
// serves directly as the callback of `UpdateDeckOpenType`.
void SayFirstMessage(const Data& answer) {
  if (ApiCommon::HasMessage(answer)) KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front());
}

// Swaps each line break for one blank, so "a\nb" becomes "a b" and the length stays the same. The
// search can resume at the same index, since that place now holds a blank.
std::string WithBlanksForBreaks(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text[at] = ' ';
  return text;
}

}  // namespace

// A viewer without a medal gets a notice instead of an empty selection page.
void ProfilePage::OnClickTitle() {
  if (User::Me()->UserTitles().empty()) return void(KsDialogManager::ShowAlertDialog(NO_TITLE));
  PageManager::Go<SelectDecorationPage>({.isGuildTrophy = false}, {.refreshType = REFRESH_TYPE::Force});
}

void ProfilePage::OnClickDamageRanking() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_DAMAGE_RANKING()); }

void ProfilePage::OnClickRookieInfo() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_ROOKIE_START_DASH()); }

void ProfilePage::ShowChat() { _UIInput->Focus(); }

// Does nothing for a player who has no guild record.
void ProfilePage::OnGuildName() {
  if (const Rec<GuildUser> member = _showUser->GuildUser()) {
    PageManager::Go<GuildPage>({.guildId = member->GuildId}, {.refreshType = REFRESH_TYPE::Force});
  }
}

// Breaks become blanks before the trim, so a comment made of nothing but breaks, such as "\n\n",
// ends up empty and is turned away below.
void ProfilePage::OnUserTextEdit() {
  // Sent, and handed back to the field.
  const std::string text = Trim(WithBlanksForBreaks(UserCommentEditInput->Value().Typed()));
  if (text.empty()) return void(KsDialogManager::ShowDialog(NO_COMMENT));
  if (StringUtil::IsOverwrapSize(text, MAX_COMMENT_SIZE)) {
    return void(KsDialogManager::ShowDialog(Format(TOO_LONG_COMMENT, MAX_COMMENT_SIZE / 2)));
  }
  MyApi::UpdateCaption(text, Bind(this, [this, text](const Data& answer) {
                         SayFirstMessage(answer);
                         // The field gets the text as it was sent, without the breaks and outer
                         // blanks that were typed. The page may be gone by the time the answer
                         // comes, hence the check.
                         if (Alive()) UserCommentEditInput->SetValue(text);
                       }));
}

// The first click fetches the record and opens the popup from the answer; later clicks open it at
// once from `_summary`.
void ProfilePage::OnBattleDataButton() {
  if (_summary) return OpenBattleRecord();
  UsersApi::UserSummary(_showUser->Id, Bind(this, [this](const Data& answer) {
                          _summary = AnswerOf<UsersApi::UserSummaryAnswer>(answer)->UserSummary;
                          if (Alive()) OpenBattleRecord();
                        }));
}

void ProfilePage::OpenBattleRecord() { PopupManager::CreatePopup<UserBattleRecordPopup>({.summary = _summary}); }

void ProfilePage::OnBlockListButton() { PageManager::Go<BlockListPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

void ProfilePage::OnFavListButton() {
  PageManager::Go<FavListPage>({.tab = FavListTab::FollowList}, {.refreshType = REFRESH_TYPE::Force});
}

// Passes two callbacks: the first marks the previous page for a rebuild and updates the greeting
// button, the second has the message list update itself.
void ProfilePage::OnHelloButton() {
  FavActions::Hello(_showUser,
                    Bind(this,
                         [this] {
                           AfterRowChange();
                           DispGreeting();
                         }),
                    Bind(&*MessageKindCtrl, &MessageKindCtrl::UpdateOtherProfileListDisp));
}

// Works one way: it can switch the button to its greeted state but does not switch it back. It can
// be called at any time, as it checks by itself whether the player was greeted today.
void ProfilePage::DispGreeting() {
  if (_isOwnView || !FavActions::GreetedToday(_showUser->Id)) return;
  HelloButton->SetText(FavActions::GREETED);
  HelloButton->SetInteractable(false);
}

// A player not yet followed gets the popup for following him, which can also report that a block
// stands in the way. One already followed gets the settings popup, opened with the present silent
// state.
void ProfilePage::OnFavButton() {
  const Rec<UserFav> follow = _showUser->UserFav();
  if (!follow) {
    return FavActions::ShowFavRegisterPopup(_showUser, Bind(this, [this](const Rec<User>&) { AfterFollowChange(); }),
                                            Bind(this, &ProfilePage::FollowBlock));
  }
  PopupManager::CreatePopup<FavSettingsPopup>({.action = Bind(this, &ProfilePage::Follow), .isSilent = follow->Silent});
}

// Runs from a popup's callback, when the page may already be gone; then nothing is redrawn.
void ProfilePage::AfterFollowChange() {
  if (!Alive()) return;
  DispBlock();
  DispButtons();
  AfterRowChange();
}

// The list that the profile was opened from shows the player's row as he stands now when the player goes back: the
// invitation, the follow or the greeting that went out from here, as it would had it been sent from the row.
void ProfilePage::AfterRowChange() { CommonFooterCtrl::SetBackPageForceInitOnce(); }

void ProfilePage::Follow(bool isFollow) {
  const Rec<UserFav> follow = _showUser->UserFav();
  if (isFollow) {
    // Flips the present state: a silent follow is sent as false and becomes open, an open one is
    // sent as true and becomes silent.
    const bool silent = !(follow && follow->Silent);
    UsersApi::Follow(_showUser->Id, silent,
                     Bind(this,
                          [this](const Data& answer) {
                            // The popups are cleared before the message is shown, which keeps its
                            // dialog out of this sweep.
                            PopupManager::DestroyAllPopup();
                            SayFirstMessage(answer);
                            AfterRowChange();
                            if (Alive()) DispButtons();
                          }),
                     Bind(this, [this](const Data& answer) {
                       // Reacts to a single error code, the one equal to `UI_TYPE::BLOCK`: the
                       // follow button is switched off and the popups close. For other codes this
                       // handler does nothing.
                       if (ApiCommon::ErrorCode(answer) != static_cast<int>(FavActionPopup::UI_TYPE::BLOCK)) return;
                       if (Alive()) FollowBlock();
                       PopupManager::DestroyAllPopup();
                     }));
    return;
  }
  UsersApi::RemoveFollow(_showUser->Id, Bind(this, [this](const Data& answer) {
                           PopupManager::DestroyAllPopup();
                           AfterRowChange();
                           if (!ApiCommon::HasMessage(answer)) return;
                           KsDialogManager::ShowDialog(ApiCommon::Messages(answer).front(), Bind(this, [this] {
                                                         if (Alive()) DispButtons();
                                                       }));
                         }));
}

// Switches the follow button off and greys both of its captions, for a player who cannot be
// followed because of a block.
void ProfilePage::FollowBlock() {
  FavButton->Object()->Get<Button>()->SetInteractable(false);
  FavButtonLabel->SetColor(Color::Gray());
  FavSettingButtonLabel->SetColor(Color::Gray());
}

void ProfilePage::OnInviteGuildButton() {
  // The button's own state decides, so a click that still arrives after an invitation opens no
  // second confirmation.
  if (!InviteGuildButton->Interactable()) return;
  // Runs once the viewer confirms; the empty function passed last makes a refusal do nothing.
  const auto invite = Bind(this, [this] {
    MyGuildsApi::Scout(_showUser->Id, Bind(this, [this] {
                         KsDialogManager::ShowDialog(Format(INVITED, _showUser->Label));
                         AfterRowChange();
                         if (!Alive()) return;
                         DispButtons();
                         // Comes after `DispButtons`, so that the button ends up disabled whatever
                         // state the redraw gave it.
                         DisableInviteGuildButton();
                       }));
  });
  KsDialogManager::ShowDialog(Format(CONFIRM_INVITE, _showUser->Label), invite, [] {});
}

void ProfilePage::OnBlockUser() {
  // Shared by blocking and unblocking, since the page redraws the same parts either way.
  // `DispBlock` and `DispButtons` read the new state for themselves.
  const auto refresh = Bind(this, [this](const Rec<User>&) {
    if (!Alive()) return;
    DispBlock();
    DispButtons();
    AfterRowChange();
  });
  if (IsBlockedUser()) return FavActions::ShowRemoveBlockPopup(_showUser, refresh);
  FavActions::ShowAddBlockPopup(_showUser, refresh);
}

// Choosing changes just the label and `_selectedDeckOpenType`; the server learns of it in
// `OnChangeOpenDeck`.
void ProfilePage::OnOpenDeckSelect() {
  std::vector<std::string> texts;
  for (const auto& [type, text] : _deckOpenTypeSelectorSet) texts.push_back(text);
  Picker::show(texts,
               Bind(this,
                    [this](std::int64_t index) {
                      // The texts were built in the order of this list, so the picker's index fits
                      // it. `at` throws on an index outside the list.
                      const auto& [type, text] = _deckOpenTypeSelectorSet.at(index);
                      _selectedDeckOpenType = type;
                      OpenDeckSelectLabel->SetText(text);
                    }),
               titlelabel);
}

void ProfilePage::OnChangeOpenDeck() {
  MyApi::UpdateDeckOpenType(static_cast<int>(_selectedDeckOpenType), SayFirstMessage);
}

void ProfilePage::OnShowOpenDeck() {
  PageManager::Go<OpenDeckPage>({.user = Rec<User>(_showUser)}, {.refreshType = REFRESH_TYPE::Force});
}

void ProfilePage::OnClickLeaderIconPage() {
  // Stored before leaving, while the scroll view still stands where the player left it. The place
  // is static, so it outlives this page object.
  ScrollOnReturn() = PageScroll->Position();
  PageManager::Go<LeaderIconPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void ProfilePage::OnClickShowDetail() {
  // A player without a leader card opens no popup.
  if (const Rec<Card> icon = _showUser->LeaderCard()) UnitDetailPopup::Open(Rec<IUnit>(icon));
}

}  // namespace olvane
