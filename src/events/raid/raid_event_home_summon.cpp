/*
 * Carries the player from the home screen into a raid battle or to the guild's calls for help. A
 * press is first checked against the field's block and a running guild battle, then a coroutine
 * sends the request and opens the page or popup from its answer. The summon also holds the field's
 * touch blocker from the press on, so each path that gives up must lower it again. isSummonEffect
 * keeps a second summon from starting while one is being sent or shown.
 */
#include "base/bind.h"
#include "engine/input/touches.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_battle_moves.h"
#include "events/raid/raid_event_home_component.h"
#include "framework/singleton_ui_root.h"
#include "home/field/field_block.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "model/account/apply_bot_rule.h"
#include "model/account/bot_util.h"
#include "model/core/answer.h"
#include "model/events/user_event_mission.h"
#include "model/guild/guild_user.h"
#include "model/preferences/setting_events.h"
#include "model/raid/data_name.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"
#include "net/api.h"
#include "net/api_common.h"
#include "shell/application/application_manager.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

constexpr double SCENE_MOVE_3D_SECONDS = 2;
constexpr double SCENE_MOVE_STEP_SECONDS = 0.5;
constexpr char GUILD_BATTLE_CLOSED[] = "召喚バトル中のため\nゲートが閉ざされています。";
constexpr char SEND_FAILED[] = "通信中にエラーが発生しました。\n時間をおいてから再度お試しください。";
constexpr char SCENE_MOVE_3D[] = "EventRaid/Home/EventRaidSceneMove";
constexpr char SCENE_MOVE_UI[] = "EventRaid/Home/EventRaidUISceneMove";

PageOptions BattlePageOptions() { return {.refreshType = REFRESH_TYPE::ForcePage}; }

}  // namespace

// The summon, the battle and the calls for help.

bool RaidEventHomeComponent::RefuseInGuildBattle() {
  // True means the press was refused and the player has been told, so the caller just returns.
  if (!User::Me()->InBattle()) return false;
  KsDialogManager::ShowDialog(GUILD_BATTLE_CLOSED);
  return true;
}

// Expects the field's blocker to be raised already and lowers it on refusal. True says only that
// summonApiImpl was started; that can still turn back by itself and then lowers the blocker too.
bool RaidEventHomeComponent::summon() {
  if (isBossRaiding() || !isCanSummon() || !notSummonRaidUIRoot->ActiveInHierarchy() || User::Me()->InBattle()) {
    FieldBlock::Lower();
    return false;
  }
  summonApiImpl();
  return true;
}

void RaidEventHomeComponent::OnClickSummon() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  // The blocker that `summon` lowers when it refuses.
  FieldBlock::Raise();
  // With nothing saved the summon goes straight out. Otherwise GetItems runs first and summon
  // waits for its success, so the orbs are judged after that answer. Each of the three outcomes
  // either goes on to summon or lowers the blocker; one that did neither would leave the field
  // blocked.
  if (!Setting::RaidEvent::HasSavedRaidP()) {
    summon();
    return;
  }
  ApplicationManager::GetItems(
      false, Bind(this, [this](const Data&) { summon(); }),
      Bind(this,
           [](const Data&) {
             FieldBlock::Lower();
             KsDialogManager::ShowAlertDialog(SEND_FAILED);
           }),
      // Nothing went out, perhaps because another sending is on its way: no answer will lower the blocker.
      [] { FieldBlock::Lower(); });
}

Routine RaidEventHomeComponent::summonApiImpl() {
  if (isSummonEffect || PageManager::IsLoading()) {
    FieldBlock::Lower();
    co_return;
  }
  // Set before the first wait, so a second call made while the request is under way turns back
  // above. An error clears it for another try; after a success it stays set, as the scene is being
  // left.
  isSummonEffect = true;
  // An answer that cannot be read is one lost: the summon may be asked again, where it stayed busy and the field
  // blocked.
  const Data answer = co_await AnswerOrFailure(this, RaidApi::Summon(IdealRaidParty()));
  if (ApiCommon::HasError(answer)) {
    isSummonEffect = false;
    FieldBlock::Lower();
    co_return;
  }
  // Lives until the coroutine ends, through all the waits below, so it already holds when the
  // field's own blocker is lowered.
  const BlockHold move;
  // Both effects are optional: without the controller or the panel they stay null, and the move
  // runs with the same timing.
  const Ref<SceneObject> effect3D =
      homeQuestCtrl ? Template::Load(SCENE_MOVE_3D).Instantiate(homeQuestCtrl->Root3D()) : nullptr;
  Ref<SceneObject> effectUI;
  if (const Ref<SceneObject> panel = SingletonUIRoot::Instance()->Object()->Find("UISub2DCamera/40_BlackoutPanel")) {
    effectUI = Template::Load(SCENE_MOVE_UI).Instantiate(panel);
  }
  // Counted from the answer, the 3D effect goes after 2 seconds, the scene change starts at 2.5
  // and the UI effect goes at 3, so it still covers the first half second of the change.
  co_await Seconds(SCENE_MOVE_3D_SECONDS);
  if (effect3D) effect3D->Destroy();
  co_await Seconds(SCENE_MOVE_STEP_SECONDS);
  // The summon's answer already holds the battle, so no entry request follows; the summon flag
  // sets this way in apart from entryApiImpl's.
  PageManager::GoScene<RaidEventBattlePage>({.battle = answer, .summon = true}, BattlePageOptions());
  // The scene change holds the touches from here on; the field that raised them for the summon is going.
  FieldBlock::LowerAll();
  co_await Seconds(SCENE_MOVE_STEP_SECONDS);
  if (effectUI) effectUI->Destroy();
}

void RaidEventHomeComponent::OnClickGoBattle() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  entryApiImpl();
}

Routine RaidEventHomeComponent::entryApiImpl() {
  // The battle is looked up at the press, and without one nothing is sent.
  const Rec<UserRaidBossBattle> battle = myUserRaidBossBattle();
  if (!battle) co_return;
  const Data answer = co_await RaidApi::Entry(battle->Id, IdealRaidParty());
  // Nothing was locked or raised for the entry, so an error needs no undoing and the button can be
  // pressed again.
  if (ApiCommon::HasError(answer)) co_return;
  PageManager::GoScene<RaidEventBattlePage>({.battle = answer}, BattlePageOptions());
}

void RaidEventHomeComponent::OnClickSupportList() {
  if (homeQuestCtrl && homeQuestCtrl->IsUIActionBlock()) return;
  if (RefuseInGuildBattle()) return;
  getRescueListApiImpl();
}

Routine RaidEventHomeComponent::getRescueListApiImpl() {
  using KIND = ApplyBotRule::KIND;
  // The touch position is saved only when the rules list a check count for this button, with rule
  // id 0 if none is assigned. It is read before the request, since the pointer may have moved by
  // the time the answer arrives.
  if (ApplyBotRule::GetBotCheckCountDictionary().contains(KIND::RaidRescueListButton)) {
    const auto ruleIds = ApplyBotRule::GetBotRuleIdDictionary();
    const auto rule = ruleIds.find(KIND::RaidRescueListButton);
    BotUtil::SaveTouchPos(Touches::Pointer(), KIND::RaidRescueListButton, rule == ruleIds.end() ? 0 : rule->second);
  }
  const Data answer = co_await RaidApi::GetRescueList();
  if (ApiCommon::HasError(answer)) co_return;
  // The popup opens only after a good answer and takes its list from it, so it needs no request of
  // its own to fill the first view.
  PopupManager::CreatePopup<RaidEventSupportListPopup>({.type = ScreenOf<RaidEventSupportListPopup>::TYPE::Request,
                                                        .requests = AnswerOf<Raid::RescueListAnswer>(answer)},
                                                       {}, PopupManager::Backdrop::Block);
}

}  // namespace olvane
