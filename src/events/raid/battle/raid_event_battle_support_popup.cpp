/*
 * Lets the player choose whom to call for help with a raid boss, and sends the call. The ticks
 * live in the settings, not in the popup: a click flips a setting and `updateUI` redraws from it.
 * `sendSupportImpl` then reads the choice back from the widgets, so they must be up to date before
 * a send.
 */
#include "events/raid/battle/raid_event_battle_support_popup.h"

#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/raid_event_guard.h"
#include "framework/times.h"
#include "model/preferences/setting_events.h"
#include "model/raid/data_name.h"
#include "model/raid/raid_api.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {
namespace {

constexpr char SENT[] = "\n\n\n\n\n救援を送りました。\n\n\n\n\n";

}  // namespace

DEFINE_COMPONENT(RaidEventBattleSupportPopup, ACTIONS(OnClickGuild, OnClickFollow, OnClickAll, OnClickDecide));

// Each group has its own decimal digit, so any mix stays distinct: guild and all give 101, all
// three give 111, and none gives 0.
int RaidEventBattleSupportPopup::RescueType(bool guild, bool follow, bool all) {
  return (guild ? 1 : 0) + (follow ? 10 : 0) + (all ? 100 : 0);
}

void RaidEventBattleSupportPopup::Init(Params param) {
  const ScreenArgs<RaidEventBattleSupportPopup> args = ArgsOf<RaidEventBattleSupportPopup>(param);
  battle = args.battle;
  onSent = args.onSent;
  // Everything below reads the battle, so without one the popup closes before its base is set up.
  if (!battle) return OnClickClose();
  const bool isGuildAsked = battle->IsGuildMemberRescue();
  // A group asked before swaps its tick button for the sent mark, and the guild's mark has a
  // separate text for a rare battle.
  guildButton->SetActive(!isGuildAsked);
  guildSendButton->SetActive(isGuildAsked);
  guildSendTextRare->SetActive(isGuildAsked && battle->IsRareBattle());
  guildSendText->SetActive(isGuildAsked && !battle->IsRareBattle());
  const bool isFollowAsked = battle->IsFollowMemberRescue();
  followButton->SetActive(!isFollowAsked);
  followSendButton->SetActive(isFollowAsked);
  updateUI();
  Base::Init(param);
}

void RaidEventBattleSupportPopup::updateUI() {
  guildCheck->SetActive(Setting::RaidEvent::SupportGuildCheck());
  followCheck->SetActive(Setting::RaidEvent::SupportFollowCheck());
  allCheck->SetActive(Setting::RaidEvent::SupportAllCheck());
  // Sending takes at least one tick; the marks of groups asked before do not count here.
  const bool canSend = guildCheck->ActiveSelf() || followCheck->ActiveSelf() || allCheck->ActiveSelf();
  sendSpportButton->SetActive(canSend);
  sendSpportDisableButton->SetActive(!canSend);
}

void RaidEventBattleSupportPopup::OnClickGuild() {
  Setting::RaidEvent::SetSupportGuildCheck(!Setting::RaidEvent::SupportGuildCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickFollow() {
  Setting::RaidEvent::SetSupportFollowCheck(!Setting::RaidEvent::SupportFollowCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickAll() {
  Setting::RaidEvent::SetSupportAllCheck(!Setting::RaidEvent::SupportAllCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickDecide() { sendSupportImpl(); }

Routine RaidEventBattleSupportPopup::sendSupportImpl() {
  // A group asked before stays in the type: with the guild already asked and the followers ticked
  // now, it is 11.
  const int type = RescueType(guildCheck->ActiveSelf() || guildSendButton->ActiveSelf(),
                              followCheck->ActiveSelf() || followSendButton->ActiveSelf(), allCheck->ActiveSelf());
  const Data answer = co_await RaidApi::SendSupport(battle->Id, type);
  // On an error the popup stays open and `onSent` is not called.
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  // The caller hears of the call only once the server has accepted it, and before the popup
  // closes.
  if (onSent) onSent();
  KsDialogManager::ShowAlertDialog(SENT);
  OnClickClose();
}

}  // namespace olvane
