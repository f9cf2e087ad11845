/*
 * Runs a sheet of login bonuses from the player's row to its last reward. Init fills the board and
 * the reward panels, starts the animator and leaves the state at TodayEnter. From then on the
 * clip's events raise the state through Reach, while Update turns a tap into a trigger and moves
 * the state on by one. The slot of today that showAllItems keeps is the one that ShowStamp later
 * stamps.
 */
#include "home/anniversary/base_anniversary_popup.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "home/anniversary/login_bonus_anniversary_item_ctrl.h"
#include "home/anniversary/screens.h"
#include "model/login/login_reward.h"
#include "model/login/login_reward_daily_item.h"
#include "model/login/login_reward_item.h"
#include "model/login/user_login_reward.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

// Month and day have no leading zero; the time is on the 24-hour clock with two digits each.
constexpr char DATE_FORMAT[] = "M/d HH:mm";
constexpr int LOOP_DAYS = 20;
constexpr int TWINKLE_INTERVAL = 5;
// What a tap sets off in the states from TodayEnter to LastWait.
constexpr std::array TAP_TRIGGERS{"today_wait", "today_exit", "next_wait", "next_exit", "last_wait", "last_exit"};

}  // namespace

DEFINE_COMPONENT(BaseAnniversaryPopup, FIELDS(dayTemplate),
                 ACTIONS(OnClickSkip, ShowStamp, StartSkipEnabled, WaitToday, WaitNext, WaitLast, End));

// A looping sheet gets the ordinary template even when it has daily extras.
std::string_view BaseAnniversaryPopup::TemplateFor(const LoginReward& sheet) {
  const bool isDouble = sheet.IsAnniversary() && !sheet.Loop && sheet.LoginRewardDailyItems.Any();
  return isDouble ? ScreenOf<LoginDoubleBonusAnniversaryPopup>::PATH : ScreenOf<LoginBonusAnniversaryPopup>::PATH;
}

void BaseAnniversaryPopup::Init(const Rec<UserLoginReward>& row) {
  const Rec<LoginReward> sheet = row->LoginReward();
  const Rec<LoginRewardItem> today = row->CurrentLoginRewardItem();
  if (!sheet || !today) return End();

  // Set before ShowSheet and showAllItems, since the loop layout, the choice of board and the
  // sparkles all depend on it.
  isLoopDays20 = sheet->IsAnniversary() && sheet->Loop && today->TotalCount() == LOOP_DAYS;
  LoadArtwork(sheet);
  ShowSheet(*sheet);
  showDailyPickupItems(*sheet, *today);
  showAllItems(*sheet, *today);

  // The days left after this one: a sheet of 7 with the row's Counter at 3 gives 4. The loop of 20
  // days is given 0 whatever its day.
  loginBonusAnimator->SetInteger("rest_count", isLoopDays20 ? 0 : today->TotalCount() - row->Counter);
  loginBonusAnimator->SetTrigger("start");
  state = STATE::TodayEnter;
}

// Labels are told apart by the identity of their scene object, not by text. A panel that was never
// filled gives an empty id.
std::optional<std::int64_t> BaseAnniversaryPopup::RewardShownBy(const SceneObject& label) const {
  if (&label == rewardTodayLabel->Object().Get()) return shownToday;
  if (&label == rewardNextLabel->Object().Get()) return shownNext;
  if (&label == rewardLastLabel->Object().Get()) return shownLast;
  return std::nullopt;
}

std::string BaseAnniversaryPopup::RewardText(const IReward& reward, std::optional<int> amount) const {
  return Format("{0}\n{1:#,0}{2}", reward.Label(), amount.value_or(1), reward.Unit());
}

std::string BaseAnniversaryPopup::TermText(const LoginReward& sheet) {
  return Format("{0} 〜 {1}", sheet.StartAt.ToString(DATE_FORMAT), sheet.EndAt.ToString(DATE_FORMAT));
}

// The sheet is held by value across the wait for the download; Init goes on without waiting, so
// the popup may start before its artwork is there.
Routine BaseAnniversaryPopup::LoadArtwork(Rec<LoginReward> sheet) {
  const TexturePtr texture = co_await ImageDownloadManager::LoadTexture(sheet, LOGIN_PING_TYPE::Banner);
  for (const Ref<Picture>& part : artwork) part->SetTexture(texture);
}

void BaseAnniversaryPopup::showDailyPickupItems(const LoginReward& sheet, const LoginRewardItem& today) {
  ShowAnniversaryReward(today, rewardTodayTexture);
  shownToday = today.Id;
  rewardTodayLabel->SetText(RewardText(today, today.Amount));
  rewardTodayDescriptionLabel->SetText(Format(!sheet.Loop && today.IsLast()
                                                  ? "{0}日目のプレゼントだよ！\nこれからもこのゲーム\nをよろしくね！"
                                                  : "{0}日目の報酬だよ！",
                                              today.Counter));

  // Only a day that is found sets has_next and shownNext; without one the panel's texts stay as
  // the template has them.
  if (const Rec<LoginRewardItem> next = today.NextLoginRewardItem(sheet.Loop)) {
    loginBonusAnimator->SetBool("has_next", true);
    ShowAnniversaryReward(*next, rewardNextTexture);
    shownNext = next->Id;
    rewardNextLabel->SetText(RewardText(*next, next->Amount));
  }

  if (const Rec<LoginRewardItem> milestone = today.NextMilestoneLoginRewardItem()) {
    const bool isInNextCycle = sheet.Loop && milestone->Counter < today.Counter;
    loginBonusAnimator->SetBool("has_last", true);
    ShowAnniversaryReward(*milestone, rewardLastTexture);
    shownLast = milestone->Id;
    rewardLastLabel->SetText(RewardText(*milestone, milestone->Amount));
    rewardLastDescriptionLabel->SetText(
        Format("[633B08]あと{0}回のログインで[-]\n[ef273a]{1}[-][633B08]を\nプレゼント！[-]",
               milestone->Counter - (isInNextCycle ? 0 : today.Counter), milestone->Label()));
  }
}

// The board is found by name, so 7 days look for days7Root and the loop of 20 for loopDays20Root.
// Days go to their places by their own Counter, while the sparkles go by position in the list.
void BaseAnniversaryPopup::showAllItems(const LoginReward& sheet, const LoginRewardItem& today) {
  const RecList<LoginRewardItem> days = sheet.LoginRewardItems();
  const int dayCount = static_cast<int>(days.size());
  // A sheet of a length for which the template has no board does without one.
  const Ref<SceneObject> board = Object()->FindById(Format(isLoopDays20 ? "loopDays{0}Root" : "days{0}Root", dayCount));
  if (!board) return;

  board->SetActive(true);
  for (int position = 1; position <= dayCount; ++position) {
    const Rec<LoginRewardItem>& day = days.at(position - 1);
    const Ref<SceneObject> place = board->FindDeep(Format("day_{0}", day->Counter));
    if (!place) continue;

    // With 20 days listed, positions 5, 10 and 15 twinkle and 20 gets the rainbow instead.
    const bool rainbow = isLoopDays20 && position == dayCount;
    const bool twinkle = isLoopDays20 && position % TWINKLE_INTERVAL == 0 && !rainbow;
    const auto slot = dayTemplate.Instantiate<LoginBonusAnniversaryItemCtrl>(place);
    slot->Init(*day, today.Counter, twinkle, rainbow);
    // Stays empty when no slot for today was made, and ShowStamp then does nothing.
    if (slot->IsShowStampAnimation()) todayItemCtrl = slot;
  }
}

void BaseAnniversaryPopup::Update() {
  // The touch is cleared even when the state ignores it, so a tap made too early is not acted on
  // later.
  if (!std::exchange(isTouched, false) || state == STATE::Start || state == STATE::End) return;

  // TodayEnter is 1 and so takes index 0, today_wait; LastWait is 6 and takes index 5, last_exit.
  // The triggers must keep the order of STATE.
  loginBonusAnimator->SetTrigger(TAP_TRIGGERS.at(static_cast<int>(state) - static_cast<int>(STATE::TodayEnter)));
  if (state == STATE::TodayEnter) {
    ShowStamp();
    AudioManager::PlayHomeSE(HOME_SE::Item_006);
  }
  // Reach takes the larger state, so a wait event that comes late cannot undo this step. After the
  // last tap the state is End, but the object goes only when the End action is called.
  state = static_cast<STATE>(static_cast<int>(state) + 1);
}

void BaseAnniversaryPopup::ShowStamp() {
  if (todayItemCtrl) todayItemCtrl->StartStampAnimation();
}

}  // namespace olvane
