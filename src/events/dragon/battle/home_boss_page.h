#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "events/dragon/battle/boss_battle_record.h"
#include "events/dragon/battle/home_boss_miss_hint.h"
#include "events/dragon/battle/screens.h"
#include "model/dragon/dragon_battle_enums.h"
#include "net/data.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Animator;
class AsyncChanger;
class Bar;
class DragonBattleCoreTargetCtrl;
class HomeBattleCtrl;
class HomeBossCutins;
class HomeBossResult;
class Label;
class Sprite;
class SpriteLabel;
class ThumbCardCtrl;
struct Beast;
struct Card;
struct DragonBattleMap;
struct UserCard;
struct UserDragon;

// The battle against a chased dragon: the player taps the prompt and each orb's target in time, the orbs attack
// in a chain, the dragon answers against the player's shield, and the outcome goes to the server. Open it with
//
//   PageManager::GoScene<HomeBossPage>(
//       {.dragonBattleMapID = mapId, .bossParam = HomeBossPage::Param(orbs), .orbCount = count},
//       {.refreshType = REFRESH_TYPE::Force});
class HomeBossPage : public BasePage {
  COMPONENT(HomeBossPage, BasePage);

 public:
  static constexpr int ATTACK_MAX_COUNT = 5;
  static constexpr int POWER_LEVEL_MAX_COUNT = 4;
  static constexpr int MISS_ATTCK_EFFECT = 15;

  enum class PhaseName {
    BATTLE_START,
    PLAYER_ATTACK,
    PLAYER_ATTACK_END,
    DRAGON_ATTACK,
    BATTLE_END_VICTORY,
    BATTLE_END_DEFEAT
  };

  using Param = ScreenOf<HomeBossPage>::Param;
  using Args = ScreenOf<HomeBossPage>::Args;

  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override { return BgmNames::BeastBattleNormal; }
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;

  // The background of a map's battle; none gives the grassland.
  static std::string GetDragonMapBgPrefab(const Rec<DragonBattleMap>& map);
  // The rarity of the dragon fought.
  int BossRarity() const;
  const Ref<HomeBattleCtrl>& BattleCtrl();

  // The player's touches.
  void OnTap();
  void OnTapTarget();

  // Called by the scene and the clips.
  void DragonPhaseEnd(bool isDefeat);
  void ShowContinue();
  void ShowLose();
  void ShowGionDragonAttackTurn(ATTACK_DRAGON_LEVELl attackLevel);
  void HideGionDragonAttackTurn();
  void ShowGionContinue();
  void ShowGionLose();
  void ShowGionBossAttackHit(int impactIndex);
  void ShowGionBreakShield();
  void HitScreenRed();
  void ShowCardRoot();
  void canSceneCutStart();
  void canSceneCutEnd();
  void canSceneCutOn();
  bool IsSceneCut() const;
  void CreateAttackEffectHit(int slot, int effectKind);
  void OnAttackEffectHit(int slot);
  int playerPhaseCountFotTutorial() const { return phaseCountForTutorial; }

  // What the battle has counted, for the result.
  int TotalDamage() const { return record.totalDamage; }
  // What the dragon lost: the damage dealt, though never more than the HP it came with.
  int DamageTaken() const { return std::min(record.totalDamage, dragonStartHp); }
  int TotalMaxChain() const { return record.totalMaxChain; }
  int ChainCount() const { return chainCount; }
  const std::string& TargetResultDataText() const { return record.targetResultDataText; }
  PhaseName Phase() const { return phase; }
  // The player's record of the dragon fought, and whether the server has counted the battle's result.
  const Rec<UserDragon>& Fought() const { return userDragon; }
  bool IsResultCounted() const;
  // The prompt waits for the tap that starts an attack.
  bool CanStartAttackTap() const { return canStartAttackTap; }
  // A target's window is open now, and a tap would hit it.
  bool IsTargetWindowOpen() const { return openWindows > 0; }
  bool InHitTime() const { return windowsInHitTime > 0; }
  // How many of this attack's target windows have opened so far.
  int TargetWindowsOpened() const { return windowsOpened; }
  bool ShowsMissHint() const { return missHint.Shows(); }
  // A tap now would hurry the scene on.
  bool CanSceneCutTap() const { return canSceneCutTap; }
  // The plain text of the result, before it is encrypted.
  std::string BattleDataText() const;
  // Empty when the settings hold no vector that the result can be encrypted with.
  std::optional<std::string> getEncryptBattleData() const;

 private:
  // A battle left while it hurried on leaves the game at its own pace.
  void OnDestroy() override;

  // Set-up.
  Routine addAttackEffects();
  void initDragonBattle();
  void initTutorialDragonBattle();
  void initTestDragonBattle();
  void InitGauges();
  void ShowHp();
  Routine userCardsInit();
  void playBattleStartEffect();
  Routine DragonStartTask();
  Routine InfoAppearTask();
  Routine MagicCircleTask();
  Routine testDragonTurn();

  // Turns.
  void nextPhase(PhaseName next, float delay);
  Routine BattleStartImpl(float delay);
  Routine PlayerAttackImpl();
  Routine TargetTask(int slot, int count);
  Routine AttackTask(int slot, int damage, int chain);
  void PlayerAttackEnd();
  Routine DragonAttackImpl();
  Routine VictoryImpl();
  Routine DefeatImpl();
  void chainViewCtrl(int chain);
  Routine RemovePrompts();
  Routine BattleStartEffect();
  Routine SummonStart();
  Routine HideThumbnailLater(int slot);

  // The result.
  // False when the page is leaving instead: for the title, or for the map of a result already counted.
  Coroutine<bool> battleEndApiImpl();
  // False when the player chose the title.
  Coroutine<bool> resendDialogImpl();
  void goMapPage(bool defeated);
  void goTitlePage();
  void OpenResultPopup();
  // Beside the page on its object.
  Ref<HomeBossResult> Result() const;

  // Cut-ins and effects over the page.
  Routine showContinueAttackChanceImpl();
  void showContinueAttackChance();
  Routine ShowContinueImpl();
  Routine showGionHeroAttackSummon(int slot);
  Routine showGionHeroAttackHit(int slot);
  void attackHitEffect(int slot);
  void damageEffect(int damage, bool missed);
  Routine HitScreenRedImpl();
  Routine ShowGionDragonAttackTurnImpl(ATTACK_DRAGON_LEVELl attackLevel);
  // The band that says a tap hurries the scene on, up while one can and the scene goes at its own pace.
  void AllowSceneCut(bool allowed);
  Routine ShowHurryHint();
  // Beside the page on its object.
  Ref<HomeBossCutins> Cutins() const;

  // The page's parts.
  WiredList<ThumbCardCtrl> ThumbCardCtrls{this, "ThumbCardCtrls"};
  Wired<SceneObject> cardRoot{this, "cardRoot"};
  Wired<SceneObject> bossInfo{this, "bossInfo"};
  Wired<Animator> bossInfoAnimator{this, "bossInfoAnimator"};
  Wired<Label> dragonNameLabel{this, "dragonNameLabel"};
  Wired<Label> dragonLevelLabel{this, "dragonLevelLabel"};
  Wired<SpriteLabel> dropRateLabel{this, "dropRateLabel"};
  Wired<Sprite> rarityIcon{this, "rarityIcon"};
  Wired<Bar> blueHpSlider{this, "blueHpSlider"};
  Wired<Label> dragonHpLabel{this, "dragonHpLabel"};
  Wired<Bar> redHpSlider{this, "redHpSlider"};
  Wired<AsyncChanger> asyncRedHp{this, "asyncRedHp"};
  Wired<SceneObject> ef2DAttacksRoot{this, "ef2DAttacksRoot"};
  Wired<SceneObject> cutinRoot{this, "cutinRoot"};
  Wired<SceneObject> targetRoot{this, "targetRoot"};
  Wired<SceneObject> uiAfter2DCamera14Root{this, "uiAfter2DCamera14Root"};
  Wired<SceneObject> chainText{this, "chainText"};
  Wired<SpriteLabel> chainSpriteLabel{this, "chainSpriteLabel"};
  WiredList<SceneObject> dropEggEffects{this, "dropEggEffects"};

  std::vector<Template> ef2DAttackPrefabs;
  std::vector<Template> ef2DAttackHitPrefabs;
  Template targetCursor;
  Template tapAlertPrefab;
  Template uiContinueBonusPrefab;
  Template uiBattleStartEffectPrefab;

  // Set-up.
  Param param;
  RecList<Card> bossBattleCards;
  Rec<UserDragon> userDragon;
  Rec<Beast> userDragonBeast;
  int dragonCurrentHp = 0;
  // The HP that the dragon came to the battle with.
  int dragonStartHp = 0;
  int dragonMaxHp = 0;
  std::vector<Ref<SceneObject>> ef2DAttacks;
  std::vector<Ref<SceneObject>> ef2DAttackHits;
  static constexpr std::array<const char*, ATTACK_MAX_COUNT> rootPatternName{"A", "B", "C", "D", "E"};
  std::array<bool, ATTACK_MAX_COUNT> isAttackHits{};
  bool isFirstAttack = true;
  bool isTestDragon = false;
  Ref<HomeBattleCtrl> battleCtrl;

  // Turns.
  PhaseName phase = PhaseName::BATTLE_START;
  PowerLevel attackPowerLevel = PowerLevel::FIRST;
  int chainCount = 0;
  int attackCount = 0;
  int attackTurnCount = 0;
  int totalAttackTurnCount = 0;
  int phaseCountForTutorial = 0;
  bool existTrueTarget = false;
  std::vector<TargetStateKind> isTrueTargets;
  bool canStartAttackTap = false;
  bool canTargetTap = false;
  bool targetTapTrigger = false;
  bool canSceneCutTap = false;
  Wired<SceneObject> hurryHint{this, "hurryHint"};
  Routine hurryHintTask;
  int openWindows = 0;
  int windowsInHitTime = 0;
  int windowsOpened = 0;
  HomeBossMissHint missHint{this};
  // A target of this attack whose window has not opened yet. A tap that comes while no window is open counts for
  // nothing, since the next window to open clears it: the target to open next says so, and keeps how much sooner than
  // its hit time the tap came, for the words under its miss should its window then run out untouched.
  struct ClosingRing {
    Ref<DragonBattleCoreTargetCtrl> marker;
    double hitFrom = 0;
    bool waiting = false;
    std::optional<float> tappedSoonerBy;
  };
  std::array<ClosingRing, ATTACK_MAX_COUNT> closingRings;
  std::vector<Routine> targetTasks;
  std::vector<Routine> attackTasks;
  Ref<SceneObject> tapAlert;
  Ref<SceneObject> continueBonus;

  // What the battle counts for its result.
  BossBattleRecord record;
};

}  // namespace olvane
