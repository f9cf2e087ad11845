/*
 * Sends the result of a finished battle, offers a resend when that fails, and opens the result
 * popup from what has been kept. KeepRecordsBefore and Send fill the members that OpenPopup later
 * hands over, so both have to run before it. Send makes one attempt and does not loop: on Failed
 * it leaves the caller to go through AskToResend and call Send again.
 */
#include "events/dragon/battle/home_boss_result.h"

#include "engine/content/template.h"
#include "events/dragon/result/dragon_battle_result_flow_popup.h"
#include "model/core/answer.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "net/api.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(HomeBossResult);

namespace {

// clang-format off
constexpr char RESEND_MESSAGE[] = "通信中にエラーが発生しました。\n通信環境の良い所で再度お試しください。\n\n[ff9daf]◆タイトルへ戻るとMPは消費しますがプレイ結果は反映されません。[-]";
// clang-format on
constexpr char RETRY_BUTTON[] = "DragonBattle/Button/RetryButton";
constexpr char TITLE_BUTTON[] = "DragonBattle/Button/GoTitleButton";
constexpr float RESEND_WAIT = 1;

}  // namespace

void HomeBossResult::KeepRecordsBefore() {
  oldMission = UserDragonBattleMission::GetMissionInProgress();
  oldDragonBattle = UserDragonBattle::CurrentUserDragonBattle();
}

Coroutine<HomeBossResult::Sent> HomeBossResult::Send(std::string encrypted) {
  // An answer that cannot be read is one lost on the way: the result is sent again, where the battle stood for good.
  const Data answer = co_await AnswerOrFailure(this, DragonBattleApi::AttackDragon(encrypted));
  Rec<DragonBattleApi::AttackAnswer> read;
  try {
    read = AnswerOf<DragonBattleApi::AttackAnswer>(answer);
  } catch (const DataError&) {
    read = nullptr;
  }
  // Tested before HasError, so a result that an earlier sending got counted ends the resending
  // even if this answer also carries an error. attackAnswer is left as it was, so Answer() gives
  // nothing new in this case.
  if (read && read->Processed) {
    counted = true;
    co_return Sent::CountedBefore;
  }
  if (!read || ApiCommon::HasError(answer)) co_return Sent::Failed;
  counted = true;
  attackAnswer = read;
  autoUpCounts = static_cast<float>(attackAnswer->UpCount);
  co_return Sent::Counted;
}

Coroutine<bool> HomeBossResult::AskToResend() {
  const Ref<SceneObject> retry = Template::Load(RETRY_BUTTON).Instantiate();
  const Ref<SceneObject> title = Template::Load(TITLE_BUTTON).Instantiate();
  // Only the title button's callback sets this; the retry button has no callback, so false means
  // resend. The lambda may hold it by reference because the coroutine's frame stays alive while it
  // waits for the dialog.
  bool toTitle = false;
  co_await KsDialogManager::ShowCustomBtnDialog(RESEND_MESSAGE, retry, title, nullptr, [&toTitle] { toTitle = true; });
  if (toTitle) co_return false;
  co_await Seconds(RESEND_WAIT);
  co_return true;
}

void HomeBossResult::OpenPopup(Rec<UserDragon> oldDragon, int totalDamage, int maxChain,
                               std::function<void()> onClosed) const {
  const DragonBattle::BattleOutcome result{.OldDragon = std::move(oldDragon),
                                           .OldDragonBattle = oldDragonBattle,
                                           .OldMission = oldMission,
                                           .Result = attackAnswer,
                                           .TotalDamage = totalDamage,
                                           .MaxChain = maxChain};
  PopupManager::CreatePopup<DragonBattle::DragonBattleResultFlowPopup>({.outcome = result, .upCount = autoUpCounts},
                                                                       std::move(onClosed));
}

}  // namespace olvane
