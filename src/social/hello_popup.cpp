/*
 * Shows the points that a greeting brought to both sides and sends one comment to all the greeted
 * players. Init adds up the greeting results and fills whichever labels the layout has, including
 * the points a comment would bring. OnSendComment checks the text and posts it to the ids of
 * helloUsers, and OnCommented closes the popup, shows the answer's message and tells the opener.
 */
#include "social/hello_popup.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "framework/string_util.h"
#include "model/account/users_api.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/screens.h"

namespace olvane {
namespace {

// The bracketed code colours the name up to [-], and the number is grouped by thousands: 1500
// reads +1,500.
constexpr auto POINT = "[FFA290]{0}[-]にガチャP +{1:#,0}";
constexpr auto OTHERS_POINT = "[FFA290]他のユーザー[-]にガチャP +{0:#,0}";
constexpr auto SELECTED_USERS = "チェックしたユーザー";
constexpr auto ALL_USERS = "全員";
constexpr auto NO_COMMENT = "コメントが入力されていません。";
constexpr auto BLANK_COMMENT = "空白でのコメントはできません。";
constexpr auto TOO_LONG_COMMENT = "{0}文字を超えています。\n全角{0}文字以内で入力してください。";
constexpr auto COMMENTED = "コメントしました。";

void Fill(const Ref<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

DEFINE_COMPONENT(HelloPopup, ACTIONS(OnSendComment, OnClose));

void HelloPopup::Init(Params param) {
  auto args = ArgsOf<HelloPopup>(param);
  helloUsers = args.users;
  _hellos = args.hellos;
  _commentGachaP = args.commentGachap;
  _notYetComments = args.notYetComments;
  const bool isSelect = args.isSelect;
  _commentedCallback = std::move(args.onCommented);
  // The labels below read the first player, so there must be at least one.
  if (helloUsers.empty()) return;

  // Points are never fewer than none, however an answer counts them, nor wrapped past the largest.
  const auto sum = [this](auto points) {
    return Seq::Sum(_hellos, [&](const Rec<UserHello>& hello) { return std::max(points(*hello).value_or(0), 0); });
  };
  const int myTotal = sum([](const UserHello& hello) { return hello.FromUserGachap; });
  const int giftTotal = sum([](const UserHello& hello) { return hello.UserGachap; });
  const bool isOne = helloUsers.size() == 1;
  const PlayerText& me = User::Me()->Label;

  // A ticked selection keeps its general title even when it holds a single player; only an
  // unticked greeting of one shows the name.
  if (helloTitleLabel && !isSelect && isOne) {
    helloTitleLabel->SetText(helloUsers.front()->Label);
  } else if (helloTitleLabel) {
    helloTitleLabel->SetText(isSelect ? SELECTED_USERS : ALL_USERS);
  }
  Fill(helloMyPointLabel, Format(POINT, me, myTotal));
  if (helloOtherPointLabel) {
    helloOtherPointLabel->SetText(Format(POINT, helloUsers.front()->Label, giftTotal));
    helloOtherPointLabel->Object()->SetActive(isOne);
  }
  const int commentPoints = std::max(_commentGachaP, 0);
  // The player earns the comment points twice for each comment not yet made: 5 points and 3 such
  // comments give 5 * 3 * 2 = 30. Negative inputs count as 0, and a product too large for an int
  // stays at the limit.
  const int myCommentPoints = SaturatingMultiply(SaturatingMultiply(commentPoints, std::max(_notYetComments, 0)), 2);
  const std::string myComment = Format(POINT, me, myCommentPoints);
  Fill(commentMyPointLabel1, myComment);
  Fill(commentMyPointLabel2, myComment);
  const std::string otherComment =
      isOne ? Format(POINT, helloUsers.front()->Label, commentPoints) : Format(OTHERS_POINT, commentPoints);
  Fill(commentOtherPointLabel1, otherComment);
  Fill(commentOtherPointLabel2, otherComment);
}

void HelloPopup::OnSendComment() {
  // Only sent: the server keeps it as a message of its own.
  const std::string text = newCommentLabel ? newCommentLabel->Value().Typed() : std::string();
  // Without an input field the text is empty too, and ends here.
  if (text.empty()) return void(KsDialogManager::ShowAlertDialog(NO_COMMENT));
  // Trimming serves only this check; the text is sent with its spaces as typed.
  if (Trim(text).empty()) return void(KsDialogManager::ShowAlertDialog(BLANK_COMMENT));
  if (StringUtil::IsOverwrapSize(text, MAX_COMMENT_STRING_SIZE)) {
    // The limit counts display width, so the message names half of it: 300 is 150 full-width
    // characters.
    return void(KsDialogManager::ShowAlertDialog(Format(TOO_LONG_COMMENT, MAX_COMMENT_STRING_SIZE / 2)));
  }
  std::vector<std::int64_t> ids;
  for (const Rec<User>& user : helloUsers) ids.push_back(user->Id);
  UsersApi::PostMessageAll(ids, text, Bind(this, &HelloPopup::OnCommented));
}

void HelloPopup::OnCommented(const Data& answer) {
  PopupManager::DestroyFrontPopup();
  // The first message of the answer takes precedence over the fixed text.
  KsDialogManager::ShowDialog(ApiCommon::HasMessage(answer) ? ApiCommon::Messages(answer).front() : COMMENTED);
  if (_commentedCallback) _commentedCallback();
}

}  // namespace olvane
