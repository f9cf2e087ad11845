/*
 * Fills the popup for one finished rescued battle from two arguments: the battle's answer, which
 * gives the player's damage and points, the rewards and the members, and the rescued record, which
 * gives the finder. Init chooses the MVP once and keeps it in mvpMember, and the follow and
 * profile clicks act on that member. The follow button is drawn from the user's own list of
 * follows, first by Init and again after a follow request that brought no error.
 */
#include "events/raid/battle/raid_event_support_completion_detail_popup.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/raid/battle/screens.h"
#include "framework/text_operations.h"
#include "model/account/users_api.h"
#include "model/raid/raid_api.h"
#include "model/social/user_fav.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr Color ROOKIE_POWER = Color::Rgb(0xFFFF00);
constexpr Color FOLLOWED_TEXT = Color::Rgb(0x8A8A8A);

}  // namespace

DEFINE_COMPONENT(RaidEventSupportCompletionDetailPopup, FIELDS(rewardItemTemplate),
                 ACTIONS(OnClickFriend, OnClickProfile));

void RaidEventSupportCompletionDetailPopup::Init(Params param) {
  const ScreenOf<RaidEventSupportCompletionDetailPopup>::Args args =
      ArgsOf<RaidEventSupportCompletionDetailPopup>(param);
  // With no result there is nothing to show, so the popup closes before Base::Init runs and
  // battleId stays 0.
  if (!args.result) return OnClickClose();
  const Rec<RaidApi::BattleAnswer>& result = args.result;
  const RecList<Raid::DefeatReward>& rewards = result->Rewards;
  const Rec<Raid::MemberData> me = result->MyData;
  battleId = result->Battle ? result->Battle->Id : 0;
  // Members may be missing from the answer; an empty list then stands in, and the MVP choice below
  // falls to the player.
  const auto members = result->Members.value_or(RecList<Raid::MemberData>{});
  // An answer without MyData shows 0 for damage and points.
  damageLabel->SetText("ダメージ " + Extentions::ToCommaString(me ? me->GivenDamage : 0));
  contributionPointLabel->SetText("獲得貢献P " + Extentions::ToCommaString(me ? me->Point : 0));
  // The finder's part is filled only when a rescued record was passed; otherwise its widgets stay
  // as the layout has them.
  if (const Rec<Raid::DefeatedData>& found = args.rescued) {
    RaidRescue::LoadFace(found->OwnerLeaderCardId, helpUserLeaderOrbTexture);
    helpUserNameLabel->SetText(Concat("発見者：", found->OwnerLabel));
    helpSupportNumLabel->SetText(std::to_string(found->AttendCount) + "人参戦");
    helpComboNumLabel->SetText(std::to_string(found->Combo));
    helpSupportTypeTexture->Object()->SetActive(found->HasGuildUser);
    if (found->HasGuildUser) helpSupportTypeTexture->SetSprite("raid_icon_guild");
  }
  noRewardLabel->SetActive(rewards.empty());
  // The rewards are captured by value because the feed may still be making icons after Init has
  // returned and its locals are gone.
  const auto makeIcon = [this, rewards](std::size_t index) {
    const auto icon = rewardItemTemplate.Instantiate<RaidBattleResultRewardItemCtrl>(rewardGrid);
    icon->Init(*rewards[index]);
    // Padding keeps the names in reward order when compared as text: index 0 gives "20000" and
    // index 12 gives "20012".
    icon->Object()->SetName(Format("2{0:0000}", index));
  };
  // As the battle's own result shows them.
  RowFeed::Fill(this, rewards.size(), RaidEventBattleResultCtrl::MAX_REWARD_ICONS, "A rescued battle's rewards",
                makeIcon);
  // The first member listed is taken as the MVP, and nothing here sorts the list, so the choice
  // rests on the answer's order. If MyData is missing too, mvpMember is null and both clicks do
  // nothing.
  mvpMember = members.empty() ? me : members.front();
  if (mvpMember) {
    RaidRescue::LoadFace(mvpMember->LeaderCardId, userLeaderOrbTexture);
    userNameLabel->SetText(mvpMember->UserLabel);
    userLevelLabel->SetText("Lv." + std::to_string(mvpMember->UserLevel));
    const bool isMe = mvpMember->UserId == RaidRescue::MyId();
    mvpMeRoot->SetActive(isMe);
    mvpNotMeRoot->SetActive(!isMe);
    // Both halves show the same four values and differ only in the widgets passed in.
    const auto fill = [&](const Ref<Label>& damage, const Ref<Label>& power, const Ref<Sprite>& rookie,
                          const Ref<Label>& rescue) {
      damage->SetText(Extentions::ToCommaString(mvpMember->GivenDamage));
      power->SetText(Extentions::ToCommaString(mvpMember->AtkDfnSum));
      // The colour is touched only with the bonus; otherwise the label keeps the one it has.
      if (mvpMember->RookieBonus) power->SetColor(ROOKIE_POWER);
      rookie->Object()->SetActive(mvpMember->RookieBonus);
      rescue->SetText(Extentions::ToCommaString(mvpMember->RescuePoint));
    };
    if (isMe) {
      fill(userTotalDamageLabelMe, userTotalPowerLabelMe, rookieBadgeMe, myRescuePoint);
    } else {
      fill(userTotalDamageLabelNotMe, userTotalPowerLabelNotMe, rookieBadgeNotMe, notMeRescuePoint);
      friendButtonDisplayChange();
    }
  }
  Base::Init(param);
}

// Reads the follows anew at each call, so it can be called whenever they may have changed.
void RaidEventSupportCompletionDetailPopup::friendButtonDisplayChange() {
  const auto favs = User::Me()->UserFavs();
  const bool isFollowed = mvpMember && std::ranges::any_of(favs, [&](const Rec<UserFav>& fav) {
                            return fav->FavUserId == mvpMember->UserId;
                          });
  friendButtonBgSprite->SetSprite(isFollowed ? "raid_follow_button_done" : "raid_follow_button");
  // Without a Button on the object only the picture and the text colour tell the two states apart.
  if (const Ref<Button> button = friendButtonBgSprite->Object()->Get<Button>()) button->SetInteractable(!isFollowed);
  friendButtonLabelSprite->SetColor(isFollowed ? FOLLOWED_TEXT : Color::Rgb(0xFFFFFF));
}

// The order of the checks decides which message wins: a blocked MVP gives the block message even
// when the follow list is also full. The request goes out only when all four checks pass.
void RaidEventSupportCompletionDetailPopup::OnClickFriend() {
  if (!mvpMember) return;
  const Rec<User> me = User::Me();
  const auto favs = me->UserFavs();
  if (mvpMember->UserId == me->Id) {
    KsDialogManager::ShowDialog("自分自身はフォローできません。");
  } else if (me->IsBlockedTarget(mvpMember->UserId)) {
    KsDialogManager::ShowDialog("ブロック中のため\nフォロー設定できませんでした。");
  } else if (std::ranges::any_of(favs, [&](const Rec<UserFav>& fav) { return fav->FavUserId == mvpMember->UserId; })) {
    KsDialogManager::ShowDialog("すでにフォローされています。");
  } else if (me->IsFavsLimit()) {
    KsDialogManager::ShowDialog("\n\nフォロー数が上限に達しているため\nフォローできませんでした。");
  } else {
    FollowImpl();
  }
}

Routine RaidEventSupportCompletionDetailPopup::FollowImpl() {
  const Data answer = co_await UsersApi::Follow(mvpMember->UserId, false);
  if (ApiCommon::HasError(answer)) co_return;
  const std::vector<std::string> messages = ApiCommon::Messages(answer);
  // Only the first message is shown, and an answer without messages opens no dialog.
  if (!messages.empty()) KsDialogManager::ShowDialog(messages.front());
  // The button turns to its done state only if the new follow is in UserFavs by now, as the redraw
  // looks there and not at the answer.
  friendButtonDisplayChange();
}

void RaidEventSupportCompletionDetailPopup::OnClickProfile() {
  if (!mvpMember) return;
  PageManager::Go<ProfilePage>({.userId = mvpMember->UserId}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
