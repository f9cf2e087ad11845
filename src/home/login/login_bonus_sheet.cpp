/*
 * Fills a sheet from one UserLoginReward: greeting, count, banner, today's reward, then the coming
 * ones. Each LoadTexture is awaited before the next step. ShowGreeting sets the state of
 * congratulations on a campaign sheet and ShowComingRewards reads it back, so they must run in
 * this order.
 */
#include "home/login/login_bonus_sheet.h"

#include "assets/image_download_manager.h"
#include "framework/text_operations.h"
#include "home/presents/reward_thumbnail.h"
#include "model/items/item.h"
#include "model/login/login_reward.h"

namespace olvane {

DEFINE_COMPONENT(LoginBonusRewardView, FIELDS(orbSize, orbLocalPosition));
DEFINE_COMPONENT(LoginBonusSheet);

// Keeps the part up to the first ']', breaks the line, and drops everything from a second ']' on:
// "[Sun]Leo]x" gives "[Sun]" above "Leo". A label without ']' comes back unchanged.
std::string LoginBonusRewardView::BreakAfterTitle(const std::string& label) {
  const std::size_t bracket = label.find(']');
  if (bracket == std::string::npos) return label;
  const std::string rest = label.substr(bracket + 1);
  return label.substr(0, bracket) + "]\n" + rest.substr(0, rest.find(']'));
}

Routine LoginBonusRewardView::Show(Rec<LoginRewardItem> day) {
  shown = day;
  if (const Rec<Item> item = day->Item()) {
    itemImage->SetActive(true);
    co_await ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemImage);
    itemLabel->SetText(item->Label + "\n" + (day->Amount ? Extentions::ToCommaString(*day->Amount) : "") + item->Unit);
  } else if (const Ref<SceneObject> thumbnail = AddRewardThumbnail(*day, Object())) {
    itemLabel->SetText(day->IsCard() ? BreakAfterTitle(day->Label()) : day->Label());
    if (!day->IsCard()) co_return;
    thumbnail->SetLocalScale(orbSize);
    thumbnail->SetLocalPosition(orbLocalPosition.x, orbLocalPosition.y);
  }
}

Routine LoginBonusSheet::Fill(Rec<UserLoginReward> reward) {
  shown = reward;
  const Rec<LoginRewardItem> today = reward->CurrentLoginRewardItem();
  ShowGreeting(*reward);
  receivedCountLabel->SetText(std::to_string(reward->Counter));
  co_await ImageDownloadManager::LoadTexture(reward->LoginReward(), LOGIN_PING_TYPE::Banner, banner);
  co_await itemRoot->Show(today);
  co_await ShowComingRewards(today, reward->Counter == 0);
}

void LoginBonusSheet::ShowGreeting(const UserLoginReward& reward) {
  if (!reward.LoginReward()->IsCampaign()) {
    balloonLabel->SetText("[3c2500]ログインありがとうございます！[-]");
    balloonNextLabel->SetText("[3c2500]こちらをプレゼントいたします♪[-]");
    return;
  }
  const bool isLast = reward.CurrentLoginRewardItem()->IsLast();
  balloonLabel->SetText(fmt::format("[3c2500]ありがとう！[-][ef4847]{0}日目[-][3c2500]の報酬だよ♪[-]", reward.Counter));
  balloonNextLabel->SetText(isLast ? "[3c2500]最後までよくがんばったね！[-]"
                                   : "[3c2500]毎日ログインで最終進化させよ♪[-]");
  nextItemHeading->SetActive(!isLast);
  congratulations->SetActive(isLast);
}

Routine LoginBonusSheet::ShowComingRewards(Rec<LoginRewardItem> today, bool isLoopEnd) {
  const bool isCompleted = congratulations->ActiveSelf();
  const Rec<LoginRewardItem> next = today->NextLoginRewardItem(isLoopEnd);
  const Rec<LoginRewardItem> milestone = today->NextMilestoneLoginRewardItem();
  // If the next day is itself the milestone, as with both at 7, the next slot alone shows it and
  // moves to x 0.
  const bool showsMilestone = next && milestone && milestone->Counter != next->Counter;
  nextItemRoot->SetActive(next || isCompleted);
  nextMilestoneItemRoot->SetActive(showsMilestone);
  if (!showsMilestone) nextItemRoot->Object()->SetLocalX(0);

  // On a completed sheet the slot stays active but is not filled.
  if (next && !isCompleted) co_await nextItemRoot->Show(next);
  if (!showsMilestone) co_return;
  // At the end of a loop the count starts again from 0, so a milestone at 3 is 3 logins away.
  // Otherwise, with today at 3 and a milestone at 7, 4 are left.
  const int loginsLeft = milestone->Counter - (isLoopEnd ? 0 : today->Counter);
  nextMilestoneRemainLabel->SetText(fmt::format("あと{0}回でGET!!", loginsLeft));
  co_await nextMilestoneItemRoot->Show(milestone);
}

}  // namespace olvane
