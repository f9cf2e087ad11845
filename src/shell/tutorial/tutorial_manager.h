#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/params.h"
#include "engine/content/template.h"
#include "framework/ks_singleton_component.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class DownloadProgressCtrl;
class TutorialScript;
struct TutorialData;

enum class TutorialKind { None, NewUser, DragonBattle };
// Stored in the save file by number.
enum class TutorialProgress { None, NameRegister, HomeQuest, BattleEnd, MakeGuild, Recommend };

// Plays the tutorials, one step after another, over the game's real screens. A screen asks `NowTutorial` and ends a
// pause with `Resume`; the steps come from a `TutorialScript`.
class TutorialManager : public KsSingletonComponent<TutorialManager> {
  COMPONENT(TutorialManager, KsSingletonComponent);

 public:
  static constexpr int SECOND_AREA_SLIME_COUNT = 15;
  static constexpr int FINISH_TUTORIAL_SLIME_COUNT = 10;

  // The scripted guild battle.
  static constexpr char PLAYER_GUILD_NAME[] = "ミル団";
  static constexpr char ENEMY_GUILD_NAME[] = "ドラゴン団";
  static constexpr int PLAYER_HP_VALUE = 30000;
  static constexpr std::array<std::int64_t, 5> FORWARD_PLAYER_CARD_IDS{10060, 10125, 5196, 10160, 10044};
  static constexpr std::array<std::int64_t, 5> FORWARD_ENEMY_CARD_IDS{10092, 5108, 10116, 10088, 10080};
  static constexpr int FIRST_PLAYER_BP_VALUE = 301923;
  static constexpr int FIRST_ENEMY_BP_VALUE = 613291;
  static constexpr int SECOND_PLAYER_BP_VALUE = 359923;
  static constexpr int SECOND_ENEMY_BP_VALUE = 613291;
  static constexpr int THIRD_PLAYER_BP_VALUE = 659923;
  static constexpr int THIRD_ENEMY_BP_VALUE = 613291;
  static constexpr std::int64_t LEADER_CARD_ID = 10008;
  static constexpr std::int64_t MVP_BACK_CARD_ID = 5056;
  static constexpr std::array FIRST_SKILL_DAMAGES{14781, 13954, 13726, 15539};
  static constexpr int FIRST_SKILL_COMBO_NUM = 75;
  static constexpr int FIRST_SKILL_COMBO_CUTIN_NUM = 5;
  static constexpr std::array ENEMY_HP_RATIOS_AFTER_FIRST_SKILL{0.6f, 0.7f, 0.85f, 0.65f, 1.0f};
  // The dragon break's fire breath burns the whole enemy front, as a break of its level does in a battle.
  static constexpr std::array BREAK_DAMAGES{5712, 5488, 5630, 5570, 5600};
  static constexpr int BREAK_PLAYER_BP_VALUE = 387923;
  static constexpr int BREAK_ENEMY_BP_VALUE = 613291;
  static constexpr std::array ENEMY_HP_RATIOS_AFTER_BREAK{0.45f, 0.55f, 0.7f, 0.5f, 0.85f};
  static constexpr std::array SECOND_SKILL_DAMAGES{68300, 66500, 63200, 74000};
  static constexpr int SECOND_SKILL_COMBO_NUM = 76;
  static constexpr int SECOND_SKILL_COMBO_CUTIN_NUM = 5;
  static constexpr std::array ENEMY_HP_RATIOS_AFTER_SECOND_SKILL{0.0f, 0.0f, 0.0f, 0.0f, 0.85f};

  // The scripted dragon battle.
  static std::int64_t DRAGON_BATTLE_BEAST_ID() { return IsNewUser() ? 30009 : 40135; }
  static int DRAGON_BATTLE_LV() { return IsNewUser() ? 20 : 99; }
  static int DRAGON_BATTLE_HP() { return IsNewUser() ? 300 : 200000; }
  static int DRAGON_BATTLE_DROP_RATE() { return IsNewUser() ? 99 : 1; }

  // These also answer where there is no manager.
  static TutorialKind Kind();
  static bool NowTutorial() { return Kind() != TutorialKind::None; }
  // Whether the object is, or lies in, the control that a step points at while the sheet leaves the player only it.
  static bool IsPointedAt(const SceneObject& object);
  // After `wait` seconds, ends the pause that is waiting then. One that begins later waits for the next call.
  static Routine Resume(float wait = 0);

  static void SetKind(TutorialKind value) { Instance()->kind = value; }
  static void UseScript(std::shared_ptr<TutorialScript> value) { Instance()->script = std::move(value); }
  // Goes on from the saved progress. With `isSkip`, only the choice of a guild is played.
  static Routine StartTutorial(bool isSkip);
  static Routine StartDragonBattleTutorial();

  // For the steps' actions.
  Routine showStory(std::vector<TutorialData> steps, std::size_t index = 0);
  Routine exec(const TutorialData& step);
  void FinishWaitingAction() { waitingAction = false; }
  void FinishWaitingUserAction() { waitingUserAction = false; }
  void ShowSwipePrompt();
  void DeleteSwipePrompt();
  void ShowTutorialCutin(std::string_view path);
  void ProgressTutorialCutin(std::string_view trigger);
  Routine waitTime(float seconds, std::function<void()> callback);
  Routine changeScene(std::string sceneName, std::string pageName, Params param, std::function<void()> turnWaitingFlag);
  // Keeps touches off from one step to a later one. A second hold is the same one, a release lets go only of the
  // tutorial's own, and the manager lets go when it goes, so that however the steps end no hold is left or taken.
  void HoldTouches() {
    if (!touchHold) touchHold.emplace();
  }
  void ReleaseTouches() { touchHold.reset(); }

  // The effect of the player's skill in the scripted guild battle.
  Template skillEffectTemplate;
  // The result of the last tap practice.
  bool isSuccess = false;
  // Puts back the control that the player is being pointed at.
  Callback<void()> reset{this};

 private:
  static bool IsNewUser() { return Kind() == TutorialKind::NewUser; }

  std::optional<BlockHold> touchHold;

  Routine RunNewUser();
  Routine skipStart();
  Routine RunDragonBattle();
  Routine PlayFirstDragonBattle();
  Routine PlayTapPractice();
  Routine PlayGuildEnding();

  Routine WaitUserAction(TutorialData step);
  Routine SayThenWaitUserAction(TutorialData line, TutorialData tap);
  Routine SyncDo(TutorialData step);
  Routine Do(TutorialData step);
  Routine WaitUntilResume();
  Routine SaveProgress(TutorialProgress progress);
  Routine Wait(float seconds);
  void PointAt(const Ref<SceneObject>& element, Vec3 arrowOffset, float arrowTilt = 0, float arrowScale = 1);
  void ListenTo(const Ref<SceneObject>& element, const TutorialData& step);
  Routine AnswerTapOffGuide(Vec3 at);
  // `window`: the popup that the pointed control stands in, whose back hides what lies under it; none for a page.
  static Vec3 ClearOfTheControls(const Ref<SceneObject>& hint, const Ref<SceneObject>& pointed, Vec3 under,
                                 float overTheArrow, const Ref<SceneObject>& window);

  std::shared_ptr<TutorialScript> script;
  Wired<DownloadProgressCtrl> downloadProgressCtrl{this, "backgroundDownload"};
  TutorialKind kind = TutorialKind::None;
  bool waitingResume = false;
  bool waitingAction = false;
  bool waitingUserAction = false;
  // The pointed control has been tapped, though its action may still be playing.
  bool userActed = false;
  Ref<SceneObject> currentTutorialCutin;
  // Counts the sheet's answers, so that only the latest one takes its hint away.
  int offGuideTaps = 0;
};

// Each blow of the scripted battle moves the score by the damage that its log row tells.
namespace tutorial_score {
template <std::size_t N, class T>
constexpr std::int64_t Sum(const std::array<T, N>& damages) {
  std::int64_t sum = 0;
  for (const T damage : damages) sum += damage;
  return sum;
}
static_assert(TutorialManager::SECOND_PLAYER_BP_VALUE ==
              TutorialManager::FIRST_PLAYER_BP_VALUE + Sum(TutorialManager::FIRST_SKILL_DAMAGES));
static_assert(TutorialManager::BREAK_PLAYER_BP_VALUE ==
              TutorialManager::SECOND_PLAYER_BP_VALUE + Sum(TutorialManager::BREAK_DAMAGES));
static_assert(TutorialManager::THIRD_PLAYER_BP_VALUE ==
              TutorialManager::BREAK_PLAYER_BP_VALUE + Sum(TutorialManager::SECOND_SKILL_DAMAGES));
}  // namespace tutorial_score

}  // namespace olvane
