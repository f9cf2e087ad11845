#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/pages/base_page.h"
#include "units/growth/powerup_effect_param.h"
#include "units/growth/result/powerup_gauge_frames.h"
#include "units/growth/result/powerup_skill_column.h"
#include "units/growth/result/screens.h"

namespace olvane {

class PowerupStage;

// Shows what a growth operation has done: an opening on the stage, then one phase for each kind of gain, each of which
// waits for a tap. A tap at any other time fast-forwards. At the end it goes back to the growth page.
class PowerupEffectPage : public BasePage {
  COMPONENT(PowerupEffectPage, BasePage);

 public:
  using Param = PowerupEffectParam;

  static bool CanBeBigSuccess(POWERUP_TYPE type);

  Routine Init(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  bool IsWaitingForTap() const { return waitTap; }
  // The unit that the growth raised, as its records hold it after the growth.
  Rec<IUserUnit> GrownUnit() const;

  float SKIP_TIME_SCALE = 10;
  float DRAGON_BABY_SCALE = 0.75f;
  // Seconds of game time. Each `Time_A_FromB` is the wait between B and A.
  float DURATION_EXP_GAUGE = 0.25f;
  float Time_Start_FromPageTrans = 0.5f;
  float Time_Effect3D_FromStart = 1.8f;
  float Time_Effect2D_FromEffect3D = 0.6f;
  float Time_LvUp_FromEffect2D = 1.23f;
  float Time_ExpGaugeIn_FromLvUpStart = 0.12f;
  float Time_StatusIn_FromExpGaugeIn = 0.05f;
  float Time_ExpGaugeEffect_FromLabelStatus = 0.2f;
  float Time_SuggestTouch_FromExpGaugeEffectEnd = 1.67f;
  float Time_UISkillLvUp_FromTap = 0;
  float Time_EfSkillLvUp_FromUISkillLvUp = 0.33f;
  float Time_SuggestTouch_FromLabelSkill = 2;
  float Time_SuggestTouch_FromLabelText = 1;
  float Time_EvolOrbBurst_FromStart = 2.3f;
  float Time_EvolOrb_FromEvolOrbBurst = 0.45f;
  float Time_EvolUIFlash_FromEvolOrb = 2.25f;
  float Time_DeleteOrb_FromEvolUIFlash = 0.25f;
  float Time_UISuccess04Evol_FromDeleteOrb = 0.43f;
  float Time_BurstEffect_FromBurstStart = 1.3f;
  float Time_BurstUnitAppear_FromBurstEffect = 3.7f;
  float Time_BurstText_FromBurstUnitAppear = 1.5f;
  float Time_BurstAfter_FromBurstText = 1.25f;
  float Time_LimitBreak_Effect3D_FromStart = 1.8f;
  float Time_LimitBreak_Effect2D_FromEffect3D = 0.6f;
  float Time_LimitBreak_LvUp_FromEffect2D = 1.23f;
  float Time_EvolGaugeIn_FromExpGaugeIn = 0.02f;
  float Time_UIDragonEvolUp_FromExpGaugeEffectEnd = 2;
  float Time_EfDragonEvolUp_FromUIDragonEvolUp = 0.33f;
  float Time_AnimDragonEvol_FromTap = 0.5f;
  float Time_EvolUIFlash_FromAnimDragonEvol = 4.66f;
  float Time_EvolAfterDragon_FromEvolUIFlash = 0.67f;
  float Time_UIFrDragonAfter_FromEvolAfterDragon = 0.5f;
  float Time_SuggestTouch_FromUIFrDragonAfter = 0.5f;

 private:
  // Where a gauge ends: at `value` of level `level`, or full if that level is the cap.
  struct GaugeGoal {
    int level = 0;
    int maxLevel = 0;
    float value = 0;
  };

  void OnDestroy() override;
  void OnTap();
  // Skipping is chosen before the page opens, so the action has nothing to do.
  void OnClickSkip() {}

  // The sequence.
  Routine PlaceFeeds();
  Routine ShowUnit();
  Routine startEffect();
  Routine PlayOpening();
  Routine ReportExperience();
  Routine ReportSkills();
  Routine ReportHeart();
  Routine ReportText(std::string text);
  Routine startWaitTap();
  bool Is(POWERUP_TYPE type) const { return result.powerupType == type; }
  bool IsBurst() const { return Is(POWERUP_TYPE::BurstCard) || Is(POWERUP_TYPE::BurstDragon); }
  bool IsLimitBreak() const { return Is(POWERUP_TYPE::LimitBreakCard) || Is(POWERUP_TYPE::LimitBreakDragon); }
  // An item that acts on skills alone.
  bool IsSkillItem() const;
  bool HasGainedExperience() const;

  // What the phases share.
  Ref<SceneObject> AddFrame(std::string_view path);
  static void SetLabel(const Ref<SceneObject>& frame, std::string_view path, std::string text);
  static void Remove(std::initializer_list<Ref<SceneObject>> objects);
  void CreateUiFrText(const std::string& text);
  Routine PhaseText(std::string text);
  Routine SuggestTouchAfter(float seconds);
  void deleteUiFrText();
  void deletePhaseGauge();
  void deletePhaseSkillUp();

  // Openings, evolution and awakening.
  Routine phaseAbsorb_Powerup();
  void effect_3D();
  void effect_UI();
  Routine phaseAbsorb_Evol();
  Routine phaseTalkEvol();
  void CreateUIFrFlavor(const Card& card);
  Routine phase_EvolDragon();
  Routine phase_Burst();
  Routine show_BurstResult();

  // Gauges.
  Routine phaseGauge();
  Routine phaseGauge_Dragon();
  Routine phaseGauge_DragonBoost();
  Routine OpenExpGauge();
  Routine MarkLevelCap();
  Routine AnnounceDragonEvolution();
  Routine expGaugeEffect(GaugeGoal goal);
  Routine evolGaugeEffect_Dragon();
  void OpenStatusFrame(const PowerupStatus& before, const PowerupStatus& after);
  static void setLabelStatus(const Ref<SceneObject>& frame, const PowerupStatus& before, const PowerupStatus& after);

  // Skills and breaks.
  Routine phaseSkillUp();
  Routine ReportSkillCaps();
  Routine phaseHeartUp();
  Routine StackSkillRows(std::vector<SkillUp> entries, bool showCaps);
  Routine CelebrateSkills();
  Routine SuggestTouchBesideSkills();

  // Limit breaks.
  Routine phaseAbsorb_LimitBreak();
  Routine phase_LimitBreak();
  Routine showText(int step);
  Routine showBoostText();
  Routine phaseShowLimitBreakStatusText(PowerupStatus after);

  // A limit break advances its `stBefore` step by step.
  Param result;
  int fromLevel = 0;
  bool waitTap = false;
  Ref<PowerupStage> stage;

  Ref<SceneObject> uiSuggestTouch;
  Ref<SceneObject> uiFrText;
  Ref<SceneObject> uiFrStatus;
  Ref<SceneObject> uiFrDragonAfter;
  Ref<SceneObject> burstText;
  PowerupSkillColumn skills{Root()};
  PowerupGaugeFrames gauges{Root()};
};

}  // namespace olvane
