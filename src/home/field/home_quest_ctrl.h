#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "framework/ks_const.h"
#include "home/field/home_field_gains.h"
#include "home/field/home_field_numbers.h"
#include "home/field/home_field_roster.h"
#include "home/field/home_hero_run.h"
#include "home/field/home_levelup.h"
#include "home/field/home_slime_powder.h"
#include "home/field/home_spawn_schedule.h"
#include "home/field/home_treasure_opening.h"
#include "home/field/ihome_field_page.h"
#include "model/home/home_reward.h"
#include "model/home/slime.h"
#include "model/livebattle/guild_battle_match.h"
#include "shell/sound/sound_effects.h"

namespace olvane {

class BasePage;
class Camera;
class HomeMeCtrl;
class HomeMonsterCtrl;
class MakeoverAssets;
class TouchCtrl;
struct MySlime;
struct ParamRewardSlimeReward;
struct RaidSlime;

// The field behind the home page: four partitions in a ring, of which one is shown, a hero, and slimes that appear on
// timers and are hunted by touch. Its template is "HomeQuest/HomeCtrl2".
class HomeQuestCtrl : public Component {
  COMPONENT(HomeQuestCtrl, Component);

 public:
  using Monsters = HomeFieldRoster::Monsters;
  using SlimeTemplates = std::map<std::int64_t, Template>;
  using WIN_KIND = GuildBattleMatch::WIN_KIND;

  static constexpr int HomeBgCount = KsConst::HOME_PARTITION_COUNT;

  // The models that ship with the client, by the id of their slime.
  static SlimeTemplates BuiltInSlimeTemplates();

  void StartQuest();
  Routine InitHeroAndBg();
  void PlayHeroWalkAround();

  Ref<SceneObject> Root3D() const { return root3D; }
  Ref<SceneObject> SlimeRoot(int partitionId) const;
  Ref<HomeMeCtrl> MeCtrl() const;
  Ref<Camera> QuestCamera() const;
  Ref<Camera> UiCamera();
  int CurrentPartitionId() const { return currentPartitionId; }
  // The free slimes of each partition. A slime is in one of these lists, or dying.
  const std::array<Monsters, HomeBgCount>& AllFieldMonsterCtrls() const { return roster.Free(); }
  const Monsters& LockonMonsterCtrls() const { return roster.LockedOn(); }
  const Monsters& AttackMonsters() const { return roster.Attacked(); }

  // Spawning. Neither operation minds the caps.
  void CreateMonster(int partitionId, bool isSpawn);
  Routine AddMonsters(int partitionId, int addCount);
  void AddTutorialSlimes();
  // With all that are locked on or under attack.
  int GetMonsterCount(int partitionId) const;
  bool IsSlimeCountOverLimit() const;
  Vec3 CreateMonsterPosition(int partitionId) const;
  bool CanAddMonster(int partitionId, Vec3 position, int execCount) const;
  static bool IsInArea(Vec3 position) { return HomeFieldRoster::IsInArea(position); }

  // Hunting.
  void EnableTouchCtrl();
  void DisableTouchCtrl();
  void AttackHit();
  bool IsHeroAttacking() const;
  bool IsUIActionBlock() const;
  bool IsBlock3D() const;
  static Ref<HomeMonsterCtrl> searchCtrlInParent(const Ref<SceneObject>& object);
  static void ShotSE(HOME_SE sound);

  // The numbers that rise from a place in the world.
  void GetExp(int exp, Vec3 position);
  void GetAp(int ap, Vec3 position);
  void GetCaptureP(int captureP, Vec3 position);
  Vec3 SlimePosToUIPos(Vec3 position) const;
  Vec3 SlimePosToUIPosForRaid(Vec3 position) const;

  // Gains. Every refresh moves the EXP bar, whose arrival decides whether they are sent.
  void UpdateUserParams(bool isForceSync);
  void HoldAtLevelsEnd();
  void OnEndExpGaugeChange();
  void PresentLevelAhead();
  void PresentCarriedLevelUp();
  void LevelUp();
  // At the home that the tutorial leads to: the levels that it brought, once the server holds them.
  void CelebrateTheTutorialsLevels();
  // From the moment that the EXP reaches the next level until its presentation has ended.
  bool IsLevelupAnimating() const { return levelup.IsPending(); }
  void ShowFrames();
  void HideFrames();
  void ExtensionFrames();
  Routine ShowResignPopup();

  // Powder.
  void checkCanUsePowder();
  void PostUseSlimePowder();
  Routine ShowPowderEffect();
  Routine AddMonstersPowder(int partitionId);

  // Treasure.
  Routine AppearTreasureBox(HomeReward homeReward);
  Routine GuildBattleRewards(RecList<ItemAmount> rewards, WIN_KIND winKind);
  Template SelectTresure(HomeTreasureType type) const;
  static void ShowBattle();

  // Turning.
  void TurnBGLeft();
  void TurnBGRight();

  SlimeTemplates slimeDic;
  // The backdrops, each 720 x 1280 under a flat camera. A skin puts its own beside them and into this list.
  std::array<Ref<SceneObject>, HomeBgCount> HomeBgs;
  // Stops spawning and input.
  bool IsEffectPlaying = false;
  // A treasure box stands before the hero, from its coming to its going.
  bool IsTreasureStanding() const { return treasuresStanding > 0; }

  Event<> ShowBossBattleRewardCutin{this};
  Event<WIN_KIND> ShowGuildBattleRewardCutin{this};
  Callback<Routine(std::vector<HomeRewardModel>)> PlayGetTreasure{this};
  Callback<Routine()> PlayGetTreasureForTutorial{this};
  Callback<Routine(RecList<ItemAmount>)> PlayGetTreasureForGuildBattle{this};

 private:
  enum class ATTACK_STATUS { Nothing, Attack, Hit, Cancel };

  // Between two slimes of a batch, in seconds.
  static constexpr float MAX_BATCH_INTERVAL = 0.1f;
  // A slide is looked along at points this far apart on the screen, well under a slime's width, and at so many points
  // at most in one frame.
  static constexpr float TOUCH_PATH_STEP = 16;
  static constexpr int TOUCH_PATH_STEPS_MAX = 64;

  void Awake() override;
  void OnDisable() override;
  Ref<BasePage> PageComponent() const;
  IHomeFieldPage& Page() const;
  Routine HomeUpdate();
  Routine SlimeUpdate();
  Routine SpecialSlimeUpdate();
  Routine DyingSlimeUpdate();
  void MakeoverOrDefaultBgEffect(const std::shared_ptr<MakeoverAssets>& skin);

  Routine initMonster();
  bool RecreateMonster(int partitionId, bool isSpawn, const Rec<Slime>& slimeMaster);
  bool createMonsterImpl(int partitionId, bool isSpawn, const Rec<MySlime>& slime);
  void SpawnAndRecord(int partitionId, bool isSpawn, const Rec<MySlime>& slime);
  Ref<HomeMonsterCtrl> CreateHolder(int partitionId, Vec3 position) const;
  void AddMonster();
  static void AppointMonster();
  void anothorPartSpawnSE(int partitionId);

  void OnTouchStart(Vec2 position);
  void OnTouchMoved(Vec2 position);
  void OnTouchEnd(Vec2 position) { OnTouchMoved(position); }
  void HuntAt(Vec2 position);
  void ShowNotConnectedAlert();
  Routine HeroUpdate();
  Routine attackPhase();
  Routine waitHitOrCancel();
  // Whether the lesson's slime just defeated is paid: see `lessonSlimesCounted`.
  bool CountTutorialDefeat();
  void GainExp(const HomeMonsterCtrl& monster);
  void cancelTouchSlime();

  Routine CreateItem(Ref<HomeMonsterCtrl> monster);
  void EnterGateIfDue();
  Routine effectOrbImpl(Rec<RaidSlime> slime, Vec3 position, int count);
  int PennyMaxAmount() { return gains.PennyMaxAmount(); }
  int GachapMaxAmount() { return gains.GachapMaxAmount(); }
  void apRegain(const HomeMonsterCtrl& monster);
  void rewardEffect(const HomeMonsterCtrl& monster);
  void lotteryEffect();
  void effectRewardCallBack(const Rec<ParamRewardSlimeReward>& reward);
  void effectRewardCallBackOnError();
  void effectLotteryCallBackOnError();
  Routine effectEXPImpl(int exp, Vec3 position);
  Routine effectCapturePImpl(int captureP, Vec3 position);
  Routine effectAPImpl(int ap, Vec3 position);

  std::function<void()> OnTrySendItemsToServer();
  Routine ShowLoadingLate();
  void SendGains(bool isLevelUp);
  void OnGainsSent(const Data& answer, bool isLevelUp, bool hadRewardToken);
  Routine levelupSlimeSpawn();
  void PresentLevelUp(const HomeLevelup::Presentation& shown);

  void SetPowderButtonStatus(bool canUse);
  Routine powderEffectImpl();

  Routine turnBg(bool isRight);
  Routine moveHeroStart(bool isRight);
  Routine moveHeroEnd(bool isRight);
  void focusActivePart();
  void ChangeBg(int partitionId);
  void ChangeBanner();

  Wired<SceneObject> root3D{this, "Root3D"};
  WiredList<SceneObject> slimeRoots{this, "slimeRoot"};
  WiredList<SceneObject> backdrops{this, "backdrop"};
  Wired<TouchCtrl> touchCtrl{this, "touchCtrl"};
  Wired<Camera> questCamera{this, "questCamera"};
  Wired<HomeMeCtrl> meCtrl{this, "hero"};
  HomeHeroRun heroRun{this, meCtrl};
  HomeSlimePowder powder{root3D, meCtrl, blackoutTemplate, powderTemplate};
  HomeTreasureOpening treasure{root3D, meCtrl};
  int treasuresStanding = 0;
  HomeFieldNumbers numbers{questCamera, [this] { return Page().Hud(); }};
  Template blackoutTemplate;
  Template powderTemplate;
  Template treasureBoxTemplate;
  Template eggRTemplate;
  Template eggSRTemplate;

  mutable Ref<BasePage> page;
  Ref<Camera> uiCamera;
  HomeFieldGains gains;

  HomeFieldRoster roster;
  std::vector<Ref<SceneObject>> itemEffects;
  int currentPartitionId = 0;
  int turnBgCount = 0;
  HomeSpawnSchedule spawns;

  ATTACK_STATUS attackStatus = ATTACK_STATUS::Nothing;
  bool isAttachPhase = false;
  int destroyCountForTutorial = 0;
  // How many of the lesson's slimes the player's record has counted as it begins. A game started again in the middle
  // of the lesson plays it from its first slime, and those that were paid before pay nothing this time.
  std::int64_t lessonSlimesCounted = 0;
  // As they were when the touch began.
  bool isConnected = true;
  bool isAlertShowing = false;
  // Where the finger was at its last report: a quick slide crosses a slime between two reports.
  std::optional<Vec2> lastTouchAt;

  HomeLevelup levelup;
  bool isShowFrames = false;
};

}  // namespace olvane
