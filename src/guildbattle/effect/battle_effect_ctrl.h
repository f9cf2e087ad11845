#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/rec.h"
#include "common/stage/release_once.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "guildbattle/effect/battle_effect_labels.h"
#include "guildbattle/effect/battle_effect_stage.h"
#include "guildbattle/effect/battle_stage_figures.h"
#include "guildbattle/effect/effect_parameter.h"

namespace olvane {

class Animator;
class BattleHeartEffects;
class SkillEffectTimingSetting;
struct Beast;
struct Heart;
struct UserBeastHeart;

// The battle page's objects that a presentation moves. The page hands them over once its template is made; an
// action without them plays on the stage alone.
struct BattleScreenParts {
  // Plays "RootUIEscape", "RootUIReturn", "RootUIReturnWithoutCharaView", "RootUIReturnCharaView",
  // "RootUIBPPlayerCountUp", "RootUIDragonPrepareOpen" and "RootUIDragonPrepareClose".
  Ref<Animator> RootAnimator;
  // The ally figures by display number, each with a `BlinkCtrl`.
  std::vector<Ref<SceneObject>> Players;
  // Where a member's 2D effect and labels stand, by display number; the stage's own anchors when empty.
  std::vector<Ref<SceneObject>> PlayerEfGenes;
  std::vector<Ref<SceneObject>> EnemyEfGenes;
  // The page's scroll view: the 2D mask and the dragon-break cut-in go under it.
  Ref<SceneObject> ScrollView;
  Ref<SceneObject> BPEffect;
  Ref<SceneObject> VSEffect;
  Ref<SceneObject> PlayerDragonButtonEffect;
  Ref<SceneObject> EnemyDragonButtonEffect;
};

// Presents one battle action after the server has decided it: the combo cut-in, the skill's 2D or 3D effect on the
// enemy figures of the stage, the damage count and the battle-point light, the buff labels, and the dragon-break
// cut-ins. It decides nothing; it reads the parameter and the battle state. It sits on the scene object "3DObjRoot";
// the dragon breaks are a part of their own beside it there (`BattleHeartEffects`), which it hands them to.
class BattleEffectCtrl : public BattleEffectStage {
  COMPONENT(BattleEffectCtrl, BattleEffectStage);

 public:
  static constexpr char ANIMATOR_KIND_ENEMY_INSTANT_SUB[] = "DragonInvokeEnemy_Instant_02";
  static constexpr char ANIMATOR_KIND_ENEMY_INSTANT[] = "DragonInvokeEnemy_Instant_01";
  static constexpr char ANIMATOR_KIND_PLAYER_INSTANT_SUB[] = "DragonInvokePlayer_Instant_02";
  static constexpr char ANIMATOR_KIND_PLAYER_INSTANT[] = "DragonInvokePlayer_Instant_01";
  static constexpr char ANIMATOR_KIND_ENEMY_REACTIVATE[] = "DragonInvokeEnemy_Activate";
  static constexpr char ANIMATOR_KIND_PLAYER_REACTIVATE[] = "DragonInvokePlayer_Activate";

  // The guild battle's common sound of that number.
  static void PlayCommonSE(int id);

  // The one on "3DObjRoot" of the battle scene, or null.
  static Ref<BattleEffectCtrl> Find();

  void AttachScreen(BattleScreenParts parts);

  // Plays the action and returns at once. `cancelBlock` lifts the caller's input block; it runs exactly once, also
  // when the sequence is cut short, and the screen's updates resume with it.
  Routine startEffect(std::shared_ptr<EffectParameter> ep, Action cancelBlock);

  void ShowBPandVSEffect();
  void HidesBPandVSEffect(bool onlyVSHide);
  // Parks the figures, drops the skill effect and turns the stage back to rest.
  void reset3DStatus() override;
  void FinishSkipped(std::shared_ptr<EffectParameter> unshownDamage) override;
  bool PresentationInSight() const override;

  // The preparation of a dragon break or a sub break: asks the server unless `isTest`, then shows it for 4 s.
  Routine InvokeHeartReady(std::int64_t id, bool isTest, bool isSub, Action onEnd);
  Routine InvokeHeartReadyImpl(std::int64_t id, bool isTest, bool isSub, Action onEnd);
  // The cut-in of a dragon break that takes effect; without a record, of the side's invoked break.
  void HeartEffect(Rec<UserBeastHeart> userBeastHeart, bool isEnemy, Action onEnd);
  Routine heartEffectImpl(Rec<Beast> beast, Rec<Heart> heart, int level, bool isEnemy, Action onEnd);
  // The figures' pictures for the tutorial battle.
  Routine BeforeInitForTutorial();
  // While the page loads, what the first action would read: the cut-ins' templates and the skill's name, then the
  // enemy front's pictures on the figures.
  Routine ReadAhead();

  // Its "stgBGNoon" and "stgBGNight" are the two times of the day.
  const Ref<SceneObject>& StageBackground() const { return stgBGRoot; }

  // What the dragon breaks move of the stage's own: the page at its top and its root's states, the preparation of a
  // summoning on the stage in place of the figures, the page's scroll view that a cut-in plays under (the stage's own
  // until one is attached), and the dragon-break buttons' light.
  void MoveScrollViewHome() const;
  void PlayRoot(const char* state) const;
  Ref<SceneObject> ShowDragonPrepare(bool isSub);
  void HideDragonPrepare(const Ref<SceneObject>& prepare);
  const Ref<SceneObject>& CutinView() const;
  void ShowDragonButtons(bool shown) const;
  using BattleEffectStage::ClearLeftDamage;

 private:
  friend class BattleEffectCtrlTestAccess;
  // The stand-alone player of the test screen plays on this stage.
  friend class BattleEffectCtrl_Debug;

  void Awake() override;

  Routine startEffectImpl(std::shared_ptr<EffectParameter> ep, Action cancelBlock);
  Ref<BattleHeartEffects> Hearts() const;
  // Whether the figures got their pictures on the way.
  Coroutine<bool> PlaceTargets(std::shared_ptr<EffectParameter> ep);

  // Enemy figures.
  void appearTargetEnemies(const std::vector<EffectParameter::DamageTarget>& targets);
  Routine appearTargetEnemiesForAllFront(std::vector<EffectParameter::DamageTarget> targets);
  Routine appearTargetEnemiesForTest(int count, std::vector<std::int64_t> cardIds);
  void apperTargetEnemiesForInnerFire(int target, const Rec<GuildUser>& betrayer);
  void appearTargetEnemiesForTestAndInnerFire();
  void hideTargetEnemies();
  Routine setStgEnemiesTexture();
  Routine LoadFigurePicture(int figure, Rec<Card> card, int size);

  // 3D skill phase.
  Routine phase2Impl(std::shared_ptr<EffectParameter> ep);

  // 2D effects and labels: their steps, whose placing `labels` does.
  Routine effect2DPhase1(std::shared_ptr<EffectParameter> ep);
  Routine effect2DPhase1ForTest(std::shared_ptr<EffectParameterForTest> ep);
  Routine showBuffEffect(std::shared_ptr<EffectParameter> ep);
  Routine effect2DPhase3(std::shared_ptr<EffectParameter> ep);
  Routine effect2DPhase3ForTest(std::shared_ptr<EffectParameterForTest> ep);
  void setBuffEffectItem(const Ref<SceneObject>& label, std::vector<int> kinds) const;
  Vec3 buffEffectPosition(bool isEnemy, int no) const;
  Template getBuffEffectTemplate(bool isBuff, bool isEnemy, int no) const;
  Ref<SceneObject> Show2DEffectMask();

  // Damage count and battle-point light.
  void showBP(std::shared_ptr<EffectParameter> ep, ReleaseOnce enableUI);
  Routine returnCharaView();
  Routine showBPGainLight(ReleaseOnce enableUI);

  BattleStageFigures figures{this};
  WiredList<SceneObject> PlayerGaugeEfGenes{this, "PlayerGaugeEfGenes", Need::Optional};
  WiredList<SceneObject> EnemyGaugeEfGenes{this, "EnemyGaugeEfGenes", Need::Optional};

  BattleScreenParts screen;
  BattleEffectLabels labels{this,
                            screen,
                            {_13UISkillEffectRoot, _13UIBuffEffectRoot, _13UIEffectRoot},
                            {EnemyBuffEffectTemplate_L, EnemyBuffEffectTemplate_S, PlayerBuffEffectTemplate_L,
                             PlayerBuffEffectTemplate_S, EnemyDeBuffEffectTemplate_L, EnemyDeBuffEffectTemplate_S,
                             PlayerDeBuffEffectTemplate_L, PlayerDeBuffEffectTemplate_S}};

  Template _2DEffectMaskTemplate;

  Routine _2DEffectEnumerator;
  Ref<SceneObject> _2DEffectMask;
  std::array<std::array<bool, 5>, 5> hitEffectActiveIndexes{};
};

}  // namespace olvane
