#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "gacha/duel/screens.h"
#include "model/gacha/duel_gacha_param.h"
#include "platform/bitmap.h"
#include "shell/pages/base_page.h"

namespace olvane {

class DuelGachaCameraReference;
class DuelGachaReferenceLayer12UI;
class DuelGachaReferenceLayer13UI;
class DuelGachaReferenceSkillEffect;
class SimpleAssets;
class IAssets;
class Texture;
struct GachaDuelBreakGain;
struct IUnit;

// One turn of a duel draw: the enemies and the drawn units come in, the player picks an attack or the magic, with or
// without a duel break, and the server's outcome plays out: damage, chase damage, fallen enemies, UR cut-ins and the
// break gauge. The next touch shows the turn's result page; a duel that goes on is taken up again by its link.
class DuelGachaPage : public BasePage {
  COMPONENT(DuelGachaPage, BasePage);

 public:
  static constexpr char BUNDLE[] = "gacha/gacha_duel";
  static constexpr float LOADING_TIME_OUT = 30;

  NESTED_ENUM(State, Wait_State = 0, FirstRoundInitialize_State, FirstRoundEffect_State,
              AfterSecondRoundInitialize_State, AfterSecondRoundEffect_State, PlayerEnterAnimation_State,
              ShowTutorialPopUp_State, ShowHelpPopUp_State, ApiResponsWait_State, InputIdlePopUp_State,
              ExitAnimation_State, SkillEffect_State, SkillEffectWait_State, EnterAnimation_State, DamageEffect_Stete,
              ChaseDamageEffect_State, DefeatEffect_State, GetEffect_State, GetUR_State, CheckBranch_State,
              Continue_State, AllUp_State, End_State);

  struct EnemySortData {
    int index = 0;
    Rec<IUnit> iUnit;
    Rec<DuelGachaParam::enemy_unit> unit;
  };

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  void StartBGM() override;

  // The buttons.
  void MagicBtn();
  void AttackBtn();
  void AttackCenterBtn() { AttackBtn(); }
  void SkipBtn();
  void OpenHelpPopUp();
  void PopupNormalAttackBtn();
  void PopupDuelBreakAttackBtn();
  void PopupCloseBtn();
  void CloseHelpPopUp();
  void CloseTutorialPopUp();
  void StartCutIn();

  void StartSequence();
  void GoResultPage();
  int GetSurviveCount() const;

  // The choice popup and the break gauge.
  void PopupOpen(bool isMagic);
  void PopupClose();
  void ChangePopUpView(bool isMagic);
  float UpdateDuelBreakGauge(float val);
  void SetDuelBreakGauge();
  void InitDuelBreakGaugeForPlayerUI(float val);
  void InitDuelBreakgaugeForPopUp(float val);
  void DuelBreakEffectsOff();
  void DuelBreakLevelUpDispUpdate(int level);
  void DuelBreakBalloonUpdate();

  // The texts of the popup.
  static std::string TargetText(bool isMagic, int survivors, int attackTargets);
  static std::string BreakDamageText(int damage, const DuelGachaParam::duel_break_param* duelBreak);
  static std::string BalloonText(float factor);
  // The centre dragon's picture moved so that its face, given from the middle with y upward, lies in the middle; the
  // border it leaves is clear. An offset beyond half the picture is ignored.
  static Bitmap CenterDragonPixels(const Bitmap& source, std::optional<int> faceX, std::optional<int> faceY);
  // A help picture's folder and file may name no folder outside the picture cache.
  static bool IsSafePictureName(const std::string& folder, const std::string& file);

  State CurrentState() const { return m_State; }
  int GaugeValue() const { return m_GaugeValue; }
  int GaugeLevel() const { return m_GaugeLevel; }
  const std::vector<std::shared_ptr<Texture>>& EnemyStandPictures() const { return m_Enemy3DTextureList; }

  float m_DelayEnemyEnter = 0.35f;
  float m_DelayEnemyUREnter = 0.8f;
  float m_DelayEnemyCenterEnter = 1.2f;
  int m_AssultAttackNum = DuelGachaParam::MAX_ATTACK_TARGETS;
  float m_DestroyAnimationDelay = 0.05f;

 private:
  void OnDestroy() override;

  Routine MainSequence();
  Routine RunState();
  Routine LoadPlayerPictures();
  Routine FirstRoundEffect();
  Routine PlayerEnterAnimation();
  Routine ApiResponsWait();
  Routine ExitAnimation();
  void SkillEffect();
  void SkillEffectWait();
  Routine EnterAnimation();
  Routine DamageEffect();
  Routine ChaseDamageEffect();
  Routine DefeatEffect();
  Routine GetUR();
  void EndState();
  bool WaitsForAChoice() const;
  void SkipSkillEffect();
  void OnTouchDownWonderGachaEnd();

  Routine LoadEnemies();
  Routine LoadHelpPictures();
  Routine DownloadTimer();
  void OnTimeOut();
  void PrepareGauge();
  // The level of the table row whose span holds a gauge value; 0 below the first.
  int LevelAt(int gauge) const;
  // Shows a level the gauge has come to without a rise's effect: the level the server gave once a fill is over, or
  // the level of the gauge a turn ended on.
  void SettleGaugeLevel(int level);
  void PlayerUIColliderOff();
  void PlayerUIColliderOn();
  void BindButtons();
  void RestoreMusicVolume();
  Rec<DuelGachaAttackedParam> ParsResponsData(const Data& answer);
  const DuelGachaParam::enemy_unit* StartEnemyAt(int position) const;
  // An enemy's HP as the turn found it, and as its blow left it.
  int HpBeforeTurn(const DuelGachaAttackedParam::enemy_unit& enemy) const;
  int HpAfterBlow(const DuelGachaAttackedParam::enemy_unit& enemy) const;

  bool m_IsLoop = false;
  State m_State = State::Wait_State;
  Ref<SceneObject> m_2DRoot;
  Ref<DuelGachaReferenceLayer12UI> m_UIReferenceLayer12;
  Ref<DuelGachaReferenceLayer13UI> m_UIReferenceLayer13;
  Ref<DuelGachaReferenceSkillEffect> m_SkillReference;
  Ref<DuelGachaCameraReference> m_UICameraReference;
  Rec<DuelGachaParam> m_DuelGachaParam;
  Rec<DuelGachaAttackedParam> m_DuelGachaAttackedParam;
  bool m_IsDuelBreak = false;
  std::vector<EnemySortData> m_EnemySortDataList;
  Template m_EffAppRes, m_EffAppURRes, m_EffAppCenterRes, m_DuelEneSoulRes, m_URCutInRes;
  Template m_HelpTextureRes, m_HelpPagerRes;
  int m_FirstEnterAnimCount = 0;
  bool m_IsMagic = false;
  std::vector<Rec<DuelGachaAttackedParam::enemy_unit>> m_DefeatedUREnemyUnits;
  bool m_IsAfterSecond = false;
  std::string m_ResultPageURL;
  Routine m_GaugeTweener;
  int m_GaugeValue = 0;
  RecList<GachaDuelBreakGain> m_GaugeThresholdList;
  int m_GaugeLevel = 0;
  // The level the server gives the round, which the gauge shows once the drawn units' points are in.
  int gaugeLevelAfterFill = 0;
  // One for each enemy, by slot; empty where the picture could not be had.
  std::vector<std::shared_ptr<Texture>> m_Enemy3DTextureList;
  float m_GaugeCurrentValue = 0;
  std::vector<int> m_ChaseTargetsIndexList;
  Ref<SceneObject> m_TransitionObj;
  bool m_IsRestart = false;
  int m_TotalAddGaugeValue = 0;
  int m_TotalPlayerUnitsGaugeValue = 0;
  bool m_IsTutorial = false;
  Routine m_MainCoroutine;
  float m_SkillWaitTime = 0;
  bool m_IsEffectSkip = false;
  std::shared_ptr<IAssets> m_Asset;
  bool m_IsTimer = true;
  Routine timerRoutine;
  float m_tmpVolume = 1;
  bool isChangeVolume = false;
  int skipHandler = -1;
  int endHandler = -1;
};

}  // namespace olvane
