/*
 * Runs the tutorials as chains of stories, choosing where to begin from the progress in the save
 * file. StartTutorial and StartDragonBattleTutorial pick a routine, which sets the kind, awaits
 * showStory for one list of steps after another, and sets the kind back to None. The steps come
 * from the script, so UseScript has to come before either start.
 */
#include "shell/tutorial/tutorial_manager.h"

#include "base/format.h"
#include "events/dragon/map/screens.h"
#include "model/account/users_api.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/download/download_progress_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_script.h"

namespace olvane {
namespace {

// Nothing saved counts as None, the very beginning.
TutorialProgress SavedProgress() {
  if (!Setting::User::ExistsTutorialProgress()) return TutorialProgress::None;
  return static_cast<TutorialProgress>(Setting::User::TutorialProgress());
}

}  // namespace

DEFINE_COMPONENT(TutorialManager);

TutorialKind TutorialManager::Kind() {
  const Ref<TutorialManager> self = InstanceOrNull();
  return self ? self->kind : TutorialKind::None;
}

Routine TutorialManager::Resume(float wait) {
  if (!NowTutorial()) return {};
  const Ref<TutorialManager> self = Instance();
  if (self->script) self->script->PauseAnswered();
  // The flag falls only after the wait, so a step sitting in WaitUntilResume goes on at the next
  // check. Outside a tutorial nothing is touched and an empty routine is returned.
  return self->waitTime(wait, [self] { self->waitingResume = false; });
}

Routine TutorialManager::StartTutorial(bool isSkip) {
  const Ref<TutorialManager> self = Instance();
  // Without a script there is nothing to play, and the player goes home.
  if (!self->script) return PageManager::GoHome();
  return isSkip ? self->skipStart() : self->RunNewUser();
}

Routine TutorialManager::StartDragonBattleTutorial() {
  const Ref<TutorialManager> self = Instance();
  return self->script ? self->RunDragonBattle() : Routine();
}

Routine TutorialManager::RunNewUser() {
  // Set before any story, as NowTutorial and the numbers of the dragon battle read it: under
  // NewUser the beast has 300 HP, otherwise 200000.
  kind = TutorialKind::NewUser;
  AudioManager::DownloadSounds(false, false);
  const Coroutine<bool> download = downloadProgressCtrl->DownloadResources(false, true);

  // The progress is read afresh at each test, so a stage that saves a new value leads into the
  // next one in the same run. A player who comes back with BattleEnd saved skips straight to
  // tutorialData6 and the guild ending.
  if (SavedProgress() == TutorialProgress::None) co_await showStory(script->tutorialData1());
  if (SavedProgress() == TutorialProgress::NameRegister) {
    co_await showStory(script->tutorialData2());
    const Rec<DragonBattleSetting> setting = DragonBattleSetting::First();
    // No setting counts as no active battle: the battle is passed over, yet the progress still
    // moves on to HomeQuest.
    const bool hasDragonBattle = setting && setting->DragonBattleActive;
    if (hasDragonBattle) co_await PlayFirstDragonBattle();
    Setting::DragonBattle::SetIsNewUserTutorialFinished(hasDragonBattle);
    // Saved only after the battle, so a player who quits during it starts again from
    // NameRegister's stories.
    Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::HomeQuest));
  }
  if (SavedProgress() == TutorialProgress::HomeQuest) co_await showStory(script->tutorialData5());
  if (SavedProgress() == TutorialProgress::BattleEnd) co_await showStory(script->tutorialData6());
  download.Cancel();
  co_await PlayGuildEnding();
  kind = TutorialKind::None;
}

Routine TutorialManager::skipStart() {
  const Data answer = co_await UsersApi::RegisterUser(Format("新人{0}", User::Me()->Id), "");
  // Leaves before the kind is set, so a failed registration does not leave a tutorial marked as
  // running. The name is built from the id: 42 gives 新人42.
  if (ApiCommon::HasError(answer)) co_return;

  kind = TutorialKind::DragonBattle;
  co_await showStory(script->tutorialData6());
  co_await PlayGuildEnding();
  kind = TutorialKind::None;
}

Routine TutorialManager::RunDragonBattle() {
  kind = TutorialKind::DragonBattle;
  co_await showStory(script->tutorialDragonBattleData1());
  co_await PlayTapPractice();
  co_await showStory(script->tutorialDragonBattleData4());
  // Cleared before the move to the map, which then opens as in normal play.
  kind = TutorialKind::None;
  PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

Routine TutorialManager::PlayFirstDragonBattle() {
  co_await showStory(script->tutorialData3());
  co_await PlayTapPractice();
  co_await showStory(script->tutorialData4());
}

// Repeats the practice until a step has set isSuccess; tutorialDragonBattleData3 plays only after
// a failed try.
Routine TutorialManager::PlayTapPractice() {
  while (!isSuccess) {
    co_await showStory(script->tutorialDragonBattleData2());
    if (!isSuccess) co_await showStory(script->tutorialDragonBattleData3());
  }
}

// The saved progress says which guild story to play; with any other value there is none, and the
// routine ends at once.
Routine TutorialManager::PlayGuildEnding() {
  if (SavedProgress() == TutorialProgress::Recommend) {
    script->TrackTutorialStatus(KsConst::UsageStats::TutorialStatus::GuildSelectRecommendJoin);
    co_await showStory(script->tutorialRecommendGuildData());
  } else if (SavedProgress() == TutorialProgress::MakeGuild) {
    co_await showStory(script->tutorialMakeGuildData());
  }
}

}  // namespace olvane
