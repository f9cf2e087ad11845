/*
 * Lets the player choose how many powders to spend and then start a normal or full attack. Init
 * limits the choice to what is held, picks the layout with or without powder, and starts a loop
 * that redraws the RP every second. The chosen count is saved at each change and handed to the
 * attack callback after the popup closes.
 */
#include "events/raid/battle/raid_event_battle_powder_popup.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/raid/battle/screens.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/items/item.h"
#include "model/preferences/setting_events.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"

namespace olvane {

DEFINE_COMPONENT(RaidEventBattlePowderPopup, ACTIONS(OnClickUsePowder, OnClickAttck, OnClickFullAttack, OnClickGoShop));

// A saved 3 with 2 held gives 2. With none held the result is still 1, so usePowderCount alone
// does not prove that there is powder.
int RaidEventBattlePowderPopup::StartCount(int saved, int held) { return std::max(1, std::min(saved, held)); }

void RaidEventBattlePowderPopup::Init(Params param) {
  const int held = User::Me()->Amount(Item::Types::Potion);
  usePowderCount = StartCount(Setting::RaidEvent::UsePowderCount(), held);
  // Stores the lowered count too, so a saved 4 with 2 held stays at 2 the next time.
  Setting::RaidEvent::SetUsePowderCount(usePowderCount);
  for (const Ref<SceneObject>& selected : powderSelectedButtons) selected->SetActive(false);
  ScreenOf<RaidEventBattlePowderPopup>::Args args = ArgsOf<RaidEventBattlePowderPopup>(param);
  OnAttck = std::move(args.attack);
  OnAttckFull = std::move(args.attackFull);
  myData = args.myData;
  isOtherBattle = args.isOtherBattle;
  isGuildMemberBonusAttack = args.guildMemberBattle;
  curentRaidEvent = RaidEvent::CurrentEvent();
  // With 10 held the label says 10, but only the first four choices open.
  canUsePowderCount = std::min(held, MOST_POWDER);
  powderCountLabel->SetText(std::to_string(held));
  if (curentRaidEvent) {
    attackButtonsLabel->SetText(std::to_string(curentRaidEvent->AssaultRp));
    fullAttackButtonsLabel->SetText(std::to_string(curentRaidEvent->FullAssaultRp));
  }
  // Index i stands for i + 1 powders. The button lists are read with the same index and must be
  // equally long.
  for (std::size_t i = 0; i < powderButtons.size(); ++i) {
    const bool can = static_cast<int>(i) < canUsePowderCount;
    powderButtons[i]->SetActive(can);
    powderNotButtons[i]->SetActive(!can);
  }
  // Must follow the loop above, which switches on every usable button; showCount then swaps the
  // chosen one for its selected look.
  showCount();
  battleAttackUIUpdate();
  PowderUI->SetActive(canUsePowderCount > 0);
  noPowderUI->SetActive(canUsePowderCount == 0);
  // Started after the layout is chosen, because the loop looks at PowderUI to decide which labels
  // to fill.
  timerRpImpl();
  Base::Init(param);
}

void RaidEventBattlePowderPopup::showCount() {
  for (std::size_t i = 0; i < powderButtons.size(); ++i) {
    const bool isChosen = static_cast<int>(i) + 1 == usePowderCount;
    if (static_cast<int>(i) < canUsePowderCount) powderButtons[i]->SetActive(!isChosen);
    powderSelectedButtons[i]->SetActive(isChosen && static_cast<int>(i) < canUsePowderCount);
  }
  // With 3 powders of 20 RP each and 15 RP now, the label shows 75. The sum is not cut at the
  // maximum. Without an event the recovery is 0.
  const int recover = usePowderCount * (curentRaidEvent ? curentRaidEvent->RpRecoverByPowder : 0);
  usePowderCountLabel->SetText(std::to_string(usePowderCount) + "個消費で");
  recoverRPLabel->SetText(Extentions::ToCommaString(recover) + "回復");
  if (const Rec<UserRaid> raid = User::Me()->UserRaid()) {
    const int after = raid->GetRPWithRegain() + recover;
    userRPGaugeUP->SetValue(RaidRescue::Share(after, raid->MaxRp));
    userRPLabel->SetText(Format("[54FF00FF]{0:#,0}[-]/{1:#,0}", after, raid->MaxRp));
  }
}

void RaidEventBattlePowderPopup::OnClickUsePowder(int count) {
  // The inner max keeps the upper limit from falling below the lower one when no powder is held,
  // which std::clamp does not allow.
  usePowderCount = std::clamp(count, 1, std::max(1, canUsePowderCount));
  Setting::RaidEvent::SetUsePowderCount(usePowderCount);
  showCount();
}

void RaidEventBattlePowderPopup::battleAttackUIUpdate() {
  if (!myData || !curentRaidEvent) return;
  const bool isSupport = isOtherBattle && myData->IsSupportAttack();
  attackButtons.Show(*myData, *curentRaidEvent, isSupport, isGuildMemberBonusAttack);
}

Routine RaidEventBattlePowderPopup::timerRpImpl() {
  while (true) {
    if (const Rec<UserRaid> raid = User::Me()->UserRaid()) {
      const int rp = raid->GetRPWithRegain();
      const std::string time = RaidRescue::RpTimeText(*raid);
      if (PowderUI->ActiveSelf()) {
        // Worked out anew each second, because the RP regained meanwhile also raises the total
        // after recovery.
        const int after = usePowderCount * (curentRaidEvent ? curentRaidEvent->RpRecoverByPowder : 0) + rp;
        userRPTimeLabel->SetText(time);
        userRPLabel->SetText(Format("[54FF00FF]{0:#,0}[-]/{1:#,0}", after, raid->MaxRp));
        userRPGauge->SetValue(RaidRescue::Share(rp, raid->MaxRp));
        userRPGaugeUP->SetValue(RaidRescue::Share(after, raid->MaxRp));
        battleAttackUIUpdate();
      } else {
        userRPNotingTimeLabel->SetText(time);
        userRPNotingLabel->SetText(Format("{0:#,0}/{1:#,0}", rp, raid->MaxRp));
        userRPNotingGauge->SetValue(RaidRescue::Share(rp, raid->MaxRp));
      }
    }
    co_await Times::UntilNextSecond();
  }
}

void RaidEventBattlePowderPopup::OnClickAttck() {
  // The callback and count are copied out first, so the call does not depend on the popup's
  // members after closing. Without powder the count passed is 0, not the minimum of 1 in
  // usePowderCount.
  const auto attack = OnAttck;
  const int count = canUsePowderCount > 0 ? usePowderCount : 0;
  OnClickClose();
  if (attack) attack(count);
}

void RaidEventBattlePowderPopup::OnClickFullAttack() {
  const auto attack = OnAttckFull;
  const int count = canUsePowderCount > 0 ? usePowderCount : 0;
  OnClickClose();
  if (attack) attack(count);
}

void RaidEventBattlePowderPopup::OnClickGoShop() {
  PopupManager::DestroyPopup(Object());
  PageManager::GoScene<WebViewPage>({.url = KsConst::WEB_PAGE_URL_SHOP()},
                                    {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
}

}  // namespace olvane
