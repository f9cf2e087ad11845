/*
 * Fills the cards of the player search: one for a player found or about to be scouted, and one for
 * the player's own entry. Both write their own figures first, then let ShowRegistration fill in
 * appeals, wishes, comment and leader, and pass their button actions to SetActions. The card's
 * height depends on the comment, and on the player's own card also on the rookie statistics, so
 * the background is only final once these have run.
 */
#include "guild/search/user_search_item_ctrl.h"

#include "base/format.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "guild/search/base_search_popup.h"
#include "guild/search/search_rows.h"
#include "model/guild/guild_user.h"
#include "model/guild/needed_battle_position.h"
#include "model/search/needed_atk_dfn_sum.h"
#include "model/search/stay_term.h"
#include "model/search/user_rookie_search.h"
#include "model/search/user_search.h"
#include "model/user/user.h"
#include "shell/labels/access_time_label.h"

namespace olvane {
namespace {

// Used both to move the lower part down and to enlarge the background, so that the two stay in
// step.
constexpr float ROOKIE_STATS_HEIGHT = 225;
constexpr float NO_BONUS_POWER_DROP = 13;

// Two choices packed to the front; "指定無し" is never left on a row.
void ShowPair(const Ref<Label>& first, const Ref<Label>& second, const std::string& a, const std::string& b) {
  const auto shown = [](const std::string& text) { return text == BaseSearchPopup::NO_CONDITION ? "" : text; };
  // If only the second choice is set, it moves to the first label and the second plate is hidden.
  // With neither set, both texts are empty and both plates are hidden.
  SearchRows::SetPlated(first, shown(a).empty() ? shown(b) : shown(a));
  SearchRows::SetPlated(second, shown(a).empty() ? "" : shown(b));
}

}  // namespace

DEFINE_COMPONENT(UserSearchCard, ACTIONS(OnClickDecide, OnClickCancel));
DEFINE_COMPONENT(UserSearchItemCtrl);
DEFINE_COMPONENT(InfoUserSearchItemCtrl);

void UserSearchCard::OnClickDecide() {
  // A card without an action ignores the tap; calling an empty std::function would throw.
  if (onClickDecide) onClickDecide();
}

void UserSearchCard::OnClickCancel() {
  if (onClickCancel) onClickCancel();
}

void UserSearchCard::SetActions(Action decide, Action cancel) {
  onClickDecide = std::move(decide);
  onClickCancel = std::move(cancel);
}

// Takes a missing registration or membership, but needs a user. Without a registration the appeals
// and moods vanish with their plates, the wishes are blank and the three battles show "-".
void UserSearchCard::ShowRegistration(const Rec<UserSearch>& registration, const Rec<User>& user,
                                      const Rec<GuildUser>& member) {
  const std::string none = BaseSearchPopup::NO_CONDITION;
  ShowPair(appealLabel1, appealLabel2, registration ? registration->FirstAppealStr() : none,
           registration ? registration->SecondAppealStr() : none);
  ShowPair(moodsLabel1, moodsLabel2, registration ? registration->FirstMoodStr() : none,
           registration ? registration->SecondMoodStr() : none);
  firstRecruitFirstLabel->SetText(registration ? SearchRows::LabelOf<NeededAtkDfnSum>(registration->NeededAtkDfnSumId)
                                               : "");
  firstRecruitSecondLabel->SetText(
      registration ? SearchRows::LabelOf<NeededBattlePosition>(registration->NeededBattlePositionId) : "");
  secondRecruitLabel->SetText(registration ? SearchRows::LabelOf<StayTerm>(registration->StayTermId) : "");
  multiMemberLabel->SetText(registration ? registration->NeedUserCountStr() : "");
  joinBattleFirstLabel->SetText(registration && registration->HighAttend1 ? "第一試合" : "-");
  joinBattleSecondLabel->SetText(registration && registration->HighAttend2 ? "第二試合" : "-");
  joinBattleThirdLabel->SetText(registration && registration->HighAttend3 ? "第三試合" : "-");

  commentLabel->SetText(user->SearchedCaption);
  // Measures the text read back from the label, so the label has to be set first.
  SearchRows::GrowWithComment(commentLabel, commentLabel->Text(), commentLabelBGSprite, bGSprite, buttonArea);
  SearchRows::ShowLeader(this, user, member, iconTexture, RarityImage);
}

void UserSearchItemCtrl::Init(const Rec<UserSearch>& userSearch, const Rec<User>& user, const Rec<GuildUser>& guildUser,
                              DISPLAY_TYPE type, Action onClickDecide, Action onClickCancel,
                              HeightCallback callbackAddFrameHight) {
  userNameLabel->SetText(user->Label);
  levelLabel->SetText(Format("Lv.{0}", user->Level));
  atkDfnSumLabel->SetText(Extentions::ToCommaString(user->AtkDfnSum));
  servePLabel->SetText(guildUser ? Extentions::ToCommaString(guildUser->ServeP) : "-");
  // A player outside any guild has neither points nor an attendance rate, so both show "-".
  battleRateLabel->SetText(guildUser ? Format("{0}％", guildUser->CurrentAttendRate()) : "-");
  if (user->LoginAt) {
    AccessTimeLabel::Show(*lastLoginLabel, *user->LoginAt);
  } else {
    lastLoginLabel->SetText("--");
  }
  rookieBadge->SetActive(user->IsRookie);  // before the name, in its row
  rookieBonusBadge->SetActive(user->IsRookiePowerBonus());
  // Replaces the plain power written above with the raised one, in colour; moved before that line,
  // it would be overwritten.
  if (user->IsRookiePowerBonus()) atkDfnSumLabel->SetText(Format("[FFFD51]{0:#,0}[-]", user->AtkDfnSumAdd()));
  ShowRegistration(userSearch, user, guildUser);
  SetActions(std::move(onClickDecide), std::move(onClickCancel));
  profileButton->SetActive(type == DISPLAY_TYPE::SearchResult);
  cancelButton->SetActive(type == DISPLAY_TYPE::ConfirmScout);
  scoutButton->SetActive(true);
  // ShowScoutState reads `userId` and `isResult`, so both are set before it is called.
  userId = user->Id;
  isResult = type == DISPLAY_TYPE::SearchResult;
  ShowScoutState();
  // Reported last, because ShowRegistration may have made the background higher for a long
  // comment.
  if (callbackAddFrameHight) callbackAddFrameHight(bGSprite->Height());
}

void UserSearchItemCtrl::ShowScoutState() {
  // In the confirmation the scout button stays as it is, even for a player who has been scouted
  // already.
  if (isResult) SearchRows::ShowScoutState(scoutButton, userId);
}

// Takes no records, unlike the other card's Init: it reads the player's own user, membership and
// registration, of which the last two may be missing.
void InfoUserSearchItemCtrl::Init(DISPLAY_TYPE type, Action onClickDecide, Action onClickCancel) {
  const Rec<User> me = User::Me();
  const Rec<GuildUser> member = me->GuildUser();
  userNameLabel->SetText(me->Label);
  levelLabel->SetText(Format("Lv.{0}", me->Level));
  // Exactly one of the two blocks is shown, and only the labels of that block are filled.
  commonUI->SetActive(!me->IsRookie);
  rookieUI->SetActive(me->IsRookie);
  if (me->IsRookie) {
    // Runs before ShowRegistration, so the room for the statistics and the room for a long comment
    // add up: with 40 for the comment, the background grows by 225 + 40 = 265.
    ShowRookie(me, member);
  } else {
    atkDfnSumLabel->SetText(Extentions::ToCommaString(me->AtkDfnSum));
    servePLabel->SetText(member ? Extentions::ToCommaString(member->ServeP) : "-");
    battleRateLabel->SetText(member ? Format("{0}％", member->CurrentAttendRate()) : "-");
  }
  ShowRegistration(me->UserSearch(), me, member);
  // Here the profile button edits the registration and the scout button withdraws it.
  SetActions(std::move(onClickDecide), std::move(onClickCancel));
  profileButton->SetActive(type == DISPLAY_TYPE::SearchResult);
}

void InfoUserSearchItemCtrl::ShowRookie(const Rec<User>& me, const Rec<GuildUser>& member) {
  // Without a membership this shows 0％, where the common block shows "-".
  rookieBattleRateLabel->SetText(Format("{0}％", member ? member->CurrentAttendRate() : 0));
  if (me->TutorialFinishedAt) {
    const DateTime start = *me->TutorialFinishedAt;
    rookieStartLabel->SetText(Format("{0}/{1}/{2}", start.Year(), start.Month(), start.Day()));
  }
  // Without statistics the labels keep their former texts, but the block still takes up its height
  // below.
  if (const Rec<UserRookieSearch> stats = me->UserRookieSearch()) {
    // The labels are matched by position with the fields of RookieStatLabels: `rookiemaxAtkLabel`
    // receives the damage, and the two buff labels the yell and its count. All are of one type, so
    // a changed order would compile and mix up the figures.
    SearchRows::ShowRookieStats(
        {rookiepowerLabel, rookiebattlePowerLabel, rookiemaxAtkLabel, rookiemaxBuffLabel, rookiebuffCountLabel,
         rankPowerLabel, rankMaxAtkLabel, rankMaxBuffLabel, rankBuffCountLabel, rookieDayLabel},
        *stats);
  }
  KsCommon::MoveDown(underUI, ROOKIE_STATS_HEIGHT);
  KsCommon::Grow(bGSprite, ROOKIE_STATS_HEIGHT);
  // Without the bonus there is no battle power to show, so its line is hidden with the badge and
  // the plain power moves down by 13.
  if (!me->IsRookiePowerBonus()) {
    rookieBonusBadge->SetActive(false);
    rookiebattlePowerLabel->Object()->SetActive(false);
    KsCommon::MoveDown(rookiepowerLabel->Object(), NO_BONUS_POWER_DROP);
  }
}

}  // namespace olvane
