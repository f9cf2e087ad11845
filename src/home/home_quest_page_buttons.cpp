// The home page's buttons, its powder badges and the rookie frame.

#include "engine/widgets/label.h"
#include "events/campaigns/screens.h"
#include "events/dragon/map/screens.h"
#include "framework/badge_ctrl.h"
#include "framework/ks_const.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/prepare/screens.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/missions/screens.h"
#include "home/popups/screens.h"
#include "home/slimes/screens.h"
#include "model/campaigns/user_bingo_mission_board.h"
#include "model/masters/global_setting.h"
#include "model/user/user.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {
namespace {

// Used twice in `initFrame`: the background loses this much height and the limit text moves by the
// same amount, so the text keeps its place in the smaller frame.
constexpr float ROOKIE_EXP_LINE_HEIGHT = 35;

// A campaign's remaining uses replace the ordinary free one and are not added to it: with 3 left
// in the campaign the badge gets 3, not 4.
int FreePowderCount(const User& me) {
  if (me.UsableFreeSlimePowderByCampaign()) return me.FreePowderRestCountByCampaign();
  return me.UsableFreeSlimePowder() ? 1 : 0;
}

}  // namespace

// Without a field the page counts as blocked, so a click that comes before the field exists does
// nothing.
bool HomeQuestPage::IsUIActionBlock() const { return !field || field->IsUIActionBlock(); }

void HomeQuestPage::OnClickBoss() {
  if (IsUIActionBlock()) return;
  PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
}

void HomeQuestPage::OnClickDevil() {
  if (IsUIActionBlock()) return;
  PageManager::GoScene<CountdownPresentPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

void HomeQuestPage::OnClickHomeMission() {
  if (IsUIActionBlock()) return;
  User::Me()->UserBingoMissionBoards.Any() ? PopupManager::CreatePopup<HomeBingoMissionPopup>()
                                           : PopupManager::CreatePopup<HomeMissionListPopup>();
}

void HomeQuestPage::OnClickGuildBattle() {
  if (IsUIActionBlock()) return;
  const PageOptions options{.refreshType = REFRESH_TYPE::ForcePage};
  if (DetectEventTerm::GetEventTermType() != EventTermType::Event_King) {
    PageManager::GoScene<GuildBattlePreparePage>({}, options);
  } else if (User::Me()->InBattle()) {
    CommonHeaderCtrl::GoGuildBattleEventKing();
  } else {
    PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX()}, options);
  }
}

void HomeQuestPage::OnClickNews() {
  if (!IsUIActionBlock()) PopupManager::CreatePopup<NewsPopup>();
}

void HomeQuestPage::OnClickPowder() {
  if (IsUIActionBlock()) return;
  BlockManager::UnloadUnusedAssetsWithBlock();
  powderImpl();
}

Routine HomeQuestPage::powderImpl() {
  // The popup is made one frame after the click, not in the frame that starts the unloading.
  co_await NextFrame();
  // The limit test captures its own copy of the field reference and not the page, and answers
  // false once the field is gone.
  PopupManager::CreatePopup<UseSlimePowderPopup>(
      {.onUse = Bind(this, &HomeQuestPage::OnPowderUsed),
       .isSlimeCountOverLimit = [field = field] { return field && field->IsSlimeCountOverLimit(); }});
}

void HomeQuestPage::OnPowderUsed() {
  // The popup holds this callback and may call it after the page has gone, so the page is checked
  // before `field` is touched.
  if (!Alive()) return;
  field->PostUseSlimePowder();
  setFreePowderBadge();
}

void HomeQuestPage::ActiveFooterButton() {
  BossButton->SetActive(true);
  DevilButton->SetActive(true);
  MissionButton->SetActive(true);
}

// Looked at every frame, so that the new day's free use shows as the day turns and not up to a second later.
Routine HomeQuestPage::initFreePowderBadge() {
  while (true) {
    setFreePowderBadge();
    co_await NextFrame();
  }
}

void HomeQuestPage::setFreePowderBadge() {
  const Rec<User> me = User::Me();
  const bool isRookieFree = me->UsableFreeSlimePowderForRookie();
  rookieFreeBadge->SetActive(isRookieFree);
  if (isRookieFree) rookieFreeCountLavel->SetText(std::to_string(me->FreePowderRestCountForRookie()));
  // A rookie's free uses have their own badge and label. Meanwhile the ordinary badge gets 0, even
  // if a campaign still has uses left.
  freePowderBadgeCtrl->Init(isRookieFree ? 0 : FreePowderCount(*me));
}

Routine HomeQuestPage::initFrame() {
  // The rookie period begins when the tutorial ends: until then it has no end to count down to.
  const Rec<User> player = User::Me();
  rookieFrame->SetActive(player->IsRookie && player->TutorialFinishedAt && GlobalSetting::IsRookieSupportStart());
  // Remembers that the frame has already been made smaller, since the loop below comes by every
  // second.
  bool isShrunk = false;
  // Hiding the frame from elsewhere also ends the countdown, at the next second.
  while (rookieFrame->ActiveSelf()) {
    const Rec<User> me = User::Me();
    const TimeSpan remaining = me->RookieLimitTime() - Times::Now();
    if (remaining < TimeSpan()) break;

    // The end level itself has no bonus: with an end of 30, level 29 still shows the line and
    // level 30 does not.
    const bool hasExpBonus = me->Level < GlobalSetting::instance()->RookieExpSupportLevelEnd;
    rookieExpLabel->SetActive(hasExpBonus);
    // `exchange` runs only once the bonus is over, and lets the block through a single time.
    // Without it a height of 200 would become 165, then 130 a second later, and so on.
    if (!hasExpBonus && !std::exchange(isShrunk, true)) {
      rookieFrameBg->SetHeight(rookieFrameBg->Size().y - ROOKIE_EXP_LINE_HEIGHT);
      rookieBonusLimit->SetLocalY(rookieBonusLimit->LocalPosition().y + ROOKIE_EXP_LINE_HEIGHT);
    }
    rookieLimitLabel->SetText(KsCommon::RemainTimeFormatDHM(remaining));
    co_await Times::UntilNextSecond();
  }
  rookieFrame->SetActive(false);
}

}  // namespace olvane
