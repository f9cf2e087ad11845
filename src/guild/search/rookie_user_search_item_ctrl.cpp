/*
 * Fills one row of the rookie player list, for a search result or for the confirmation of a scout.
 * Init writes the labels, fits the frame to the comment, and stores the callbacks that the two
 * click handlers run later.
 */
#include "guild/search/rookie_user_search_item_ctrl.h"

#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guild/search/search_rows.h"
#include "model/guild/guild_user.h"
#include "model/search/user_rookie_search.h"
#include "model/user/user.h"
#include "shell/labels/access_time_label.h"

namespace olvane {
namespace {

constexpr float NO_BONUS_POWER_DROP = 13;

}  // namespace

DEFINE_COMPONENT(RookieUserSearchItemCtrl, ACTIONS(OnClickRight, OnClickLeft));

void RookieUserSearchItemCtrl::Init(const Rec<UserRookieSearch>& userSearch, const Rec<User>& user,
                                    const Rec<GuildUser>& guildUser, DISPLAY_TYPE type, Action onClickRightButton,
                                    Action onClickLeftBtton, HeightCallback callbackAddFrameHight) {
  userNameLabel->SetText(user->Label);
  levelLabel->SetText(Format("Lv.{0}", user->Level));
  // A user with no recorded login gets "--" in place of an access time.
  if (user->LoginAt) {
    AccessTimeLabel::Show(*lastLoginLabel, *user->LoginAt);
  } else {
    lastLoginLabel->SetText("--");
  }
  // An AttendCount of 2 reads "2/3参加".
  battleLoginLabel->SetText(Format("{0}/3参加", userSearch->AttendCount));
  SearchRows::ShowRookieStats({powerLabel, battlePowerLabel, maxAtkLabel, maxBuffLabel, buffCountLabel, rankPowerLabel,
                               rankMaxAtkLabel, rankMaxBuffLabel, rankBuffCountLabel, dayLabel},
                              *userSearch);
  // Until the tutorial is finished there is no start date, and the label keeps the text it had.
  if (user->TutorialFinishedAt) {
    const DateTime start = *user->TutorialFinishedAt;
    startLabel->SetText(Format("{0}/{1}/{2}", start.Year(), start.Month(), start.Day()));
  }
  commentLabel->SetText(user->SearchedCaption);
  SearchRows::ShowLeader(this, user, guildUser, iconTexture, RarityImage);

  if (!userSearch->IsRookiePowerBonus()) {
    rookieBonusBadge->SetActive(false);
    battlePowerLabel->Object()->SetActive(false);
    // Shifts the power label from where it stands, so a second Init on the same row would move it
    // again; use a fresh row.
    KsCommon::MoveDown(powerLabel->Object(), NO_BONUS_POWER_DROP);
  }
  // Has to follow the comment's SetText, because the frame grows by the text now in the label.
  SearchRows::GrowWithComment(commentLabel, commentLabel->Text(), commentLabelBGSprite, bGSprite, buttonArea);
  // The parameters hide the fields of the same name, hence this->.
  this->onClickRightButton = std::move(onClickRightButton);
  this->onClickLeftBtton = std::move(onClickLeftBtton);
  profileButton->SetActive(type == DISPLAY_TYPE::SearchResult);
  cancelButton->SetActive(type == DISPLAY_TYPE::ConfirmScout);
  // userId and isResult must be set before ShowScoutState, which reads both.
  userId = user->Id;
  isResult = type == DISPLAY_TYPE::SearchResult;
  ShowScoutState();
  // Reported last, so that the caller gets the height after the frame has grown.
  if (callbackAddFrameHight) callbackAddFrameHight(bGSprite->Height());
}

void RookieUserSearchItemCtrl::ShowScoutState() {
  // In a confirmation row the scout button is left as it is.
  if (isResult) SearchRows::ShowScoutState(scoutButton, userId);
}

void RookieUserSearchItemCtrl::OnClickRight() {
  // A row may be given no callback, in which case the tap does nothing.
  if (onClickRightButton) onClickRightButton();
}

void RookieUserSearchItemCtrl::OnClickLeft() {
  if (onClickLeftBtton) onClickLeftBtton();
}

}  // namespace olvane
