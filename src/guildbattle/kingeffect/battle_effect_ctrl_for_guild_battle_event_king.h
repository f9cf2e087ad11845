#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/enum.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "guildbattle/effect/battle_effect_stage.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/kingeffect/king_stage_screen.h"

namespace olvane {

class KingHeartEffects;
class KingHeroCall;
struct GuildBattleLog;
struct Heart;
struct Special;
struct Subbreak;

// The stage of the king battle, on the scene object "3DObjRootForGuildBattleEventKing" of both king scenes: it plays
// one member's action at a time (the cut-in, the 3D skill effect before the king, the king's reaction, the damage
// number, the player's heals and buffs), the dragon breaks and the hero's special attack. The kings' models live
// under its "DataRoot", and their displays drive its camera rig. It decides nothing; the server has. The dragon breaks
// and the hero's call are parts of their own beside it on its object (`KingHeartEffects`, `KingHeroCall`), and what it
// moves around itself (the page's parts, the king displays, the hold of the screen) is its `KingStageScreen`.
class BattleEffectCtrlForGuildBattleEventKing : public BattleEffectStage {
  COMPONENT(BattleEffectCtrlForGuildBattleEventKing, BattleEffectStage);

 public:
  NESTED_ENUM(HeartEffectCategory, None = 0, Buff = 1, Attack = 2, AttackBuff = 3);

  static constexpr char OBJECT_NAME[] = "3DObjRootForGuildBattleEventKing";
  // What a king scene includes to have this stage.
  static constexpr char STAGE_TEMPLATE[] = "GuildBattleEventKing/Stage/KingStage";

  static constexpr char ANIMATOR_KIND_PLAYER_INSTANT[] = "DragonInvokePeriod_Vuvevu_01";
  static constexpr char ANIMATOR_KIND_PLAYER_INSTANT_SUB[] = "DragonInvokePeriod_Vuvevu_02";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_1[] = "DragonBreakKD2Phase1";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_2[] = "DragonBreakKD2Phase2";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_3[] = "DragonBreakKD2Phase3";
  static constexpr char ANIMATOR_KIND_PLAYER_NO[] = "DragonBreakKD2No";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_1_SUB[] = "DragonBreakKD2Phase1_Sub";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_2_SUB[] = "DragonBreakKD2Phase2_Sub";
  static constexpr char ANIMATOR_KIND_PLAYER_PHASE_3_SUB[] = "DragonBreakKD2Phase3_Sub";
  static constexpr char ANIMATOR_KIND_PLAYER_NO_SUB[] = "DragonBreakKD2No_Sub";

  // The one on "3DObjRootForGuildBattleEventKing" of the loaded scene, or null.
  static Ref<BattleEffectCtrlForGuildBattleEventKing> Find();

  // What an attack-and-buff or buff dragon break shows against the second king, by whether it buffed the player.
  static HeartEffectCategory CategoryOf(const GuildBattleLog& log, bool ownBuff);
  static const char* CategoryState(HeartEffectCategory category, bool sub);

  void AttachScreen(KingBattleScreenParts parts) { screen.Attach(std::move(parts)); }
  KingStageScreen& Screen() { return screen; }

  // Plays one accepted action and returns at once. `cancelBlock` lifts the caller's block once the player may touch
  // again; the screen's updates resume with it unless `isSpecial` (the hero's presentation resumes them itself).
  Routine startEffect(std::shared_ptr<EffectParameter> ep, Action cancelBlock, bool unloadUnsedAssets, bool isSpecial);
  Routine startEffectImpl(std::shared_ptr<EffectParameter> ep, Action cancelBlock, bool unloadUnsedAssets,
                          bool isSpecial);
  void reset3DStatus() override;
  void FinishSkipped(std::shared_ptr<EffectParameter> unshownDamage) override;

  // The summoning of the player's dragon break (or sub break): asks the server unless `isTest`, then 4.5 s of
  // preparation.
  Routine InvokeHeartReady(std::int64_t beastSkillId, bool isTest, bool isSub, Action onEnd);
  Routine InvokeHeartReadyImpl(std::int64_t beastSkillId, bool isTest, bool isSub, Action onEnd);
  // A fired dragon break against the first king.
  void HeartEffectForLog(const Rec<GuildBattleLog>& log);
  Routine heartEffectImpl(Rec<Heart> heart, std::int64_t beastId, int level, std::int64_t damageValue,
                          Rec<Subbreak> subBeastSkill, std::optional<std::int64_t> subBeastId,
                          std::optional<int> subBeastSkillLevel, Action onEnd);
  // A fired dragon break against the second king.
  void HeartEffectForAtlas(const Rec<GuildBattleLog>& log);
  Routine heartEffectImplForAtlas(Rec<GuildBattleLog> log);

  // The hero's special attack: with `self` the player calls it now (the server is asked); without, another member's
  // call is replayed with `damage` and the hero `sp`.
  void InvokeSpecial(const Ref<SceneObject>& displayBlock, bool self, int damage, const Rec<Special>& sp);
  Routine invokeSpecialImpl(Ref<SceneObject> displayBlock, bool self, int damage, Rec<Special> sp);
  // The end of the first king's hero presentation, called once its bonus display has played.
  void ShowHeroBonusInfoEffect();
  void enableUIUpdateRestart();

  // For the effect test bench: plays the effects of a test parameter without a battle.
  Routine effect2DPhase1ForTest(std::shared_ptr<EffectParameterForTest> ep);
  Routine effect2DPhase3ForTest(std::shared_ptr<EffectParameter> ep);
  Routine appearTargetEnemiesForTest(int targetCount, std::vector<int> cardIds);

  // What the dragon breaks and the hero's call show of the stage's own: the preparation of a summoning, the damage
  // number, the player's buff icons, and the taking away of the last action's total.
  const Template& DragonPrepare(bool sub) const { return sub ? SubDragonPrepareTemplate : DragonPrepareTemplate; }
  // What an action or a dragon break dealt, on a plate that says which. A figure that went to the barrier alone is
  // named so: the king's HP has not moved.
  Ref<SceneObject> ShowDamageNumber(std::int64_t value, bool toBarrier = false, bool ofBreak = false);
  void ShowOwnBuffs(std::vector<int> kinds);
  void ClearDamageNumber();

  // Builds a presentation's template once out of sight and reads the pictures it draws, so that its first showing
  // costs no more than the next.
  static void Prepare(const Template& presentation);

 private:
  friend class BattleEffectCtrlForGuildBattleEventKingTestAccess;

  void Awake() override;

  Ref<KingHeartEffects> Hearts() const;
  Ref<KingHeroCall> Hero() const;

  // The action.
  Routine phase2(std::shared_ptr<EffectParameter> ep);
  Routine phase2Impl(std::shared_ptr<EffectParameter> ep);
  bool ReplayFromSkillEffectSignal();
  void hideTargetEnemies() {}
  void appearTargetEnemies(const std::vector<std::pair<int, int>>&) {}

  // Cut-ins, skill name, damage, heals and buffs.
  float getComboEffectSec(int count) const;
  void showBP(std::shared_ptr<EffectParameter> ep, ReleaseOnce enableUI, float waitTime);
  Routine returnCharaView();
  Routine showBPGainLight(ReleaseOnce enableUI, float waitTime);
  Routine showBuffEffect(std::shared_ptr<EffectParameter> ep);
  Routine effect2DPhase1(std::shared_ptr<EffectParameter> ep);
  Routine effect2DPhase3(std::shared_ptr<EffectParameter> ep);
  Ref<SceneObject> ShowPlayerDisplay(const Template& display, Vec3 at);

  KingStageScreen screen{this};

  Template HealPlayerHpTemplate;

  Ref<SceneObject> skillEffect;
  // The total of the last action, which the hero's bonus takes the place of.
  Ref<SceneObject> damageCount;
  bool isPlayDamageMotion = false;
};

}  // namespace olvane
