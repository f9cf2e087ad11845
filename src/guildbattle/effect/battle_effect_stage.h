#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/rec.h"
#include "common/stage/release_once.h"
#include "engine/content/template.h"
#include "engine/input/touch_area.h"
#include "engine/scene/component.h"
#include "guildbattle/effect/effect_parameter.h"

namespace olvane {

class SkillEffectTimingSetting;

// What the stages of both battles have alike: the combo cut-in and the skill's name over the action, the skip of a
// running 3D skill animation, the templates of the cut-ins, damage and buff labels and dragon-break preparations, and
// the clock of their steps. The guild battle's `BattleEffectCtrl` and the king's
// `BattleEffectCtrlForGuildBattleEventKing` are its variants: each plays the rest of an action before its own
// opponents, and holds the battle's displays while it plays.
class BattleEffectStage : public Component {
  COMPONENT(BattleEffectStage, Component);

 public:
  using Action = std::function<void()>;

  static constexpr char SKILL_NAME_TRANSFORM_PATH[] = "SkillName/Name";
  static constexpr char SKILL_NAME_PLUS_TRANSFORM_PATH[] = "SkillName/NamePlus";
  static constexpr char SKILL_NAME_PLUS2_TRANSFORM_PATH[] = "SkillName/NamePlus2";
  static constexpr char SKILL_NAME_SUB_TRANSFORM_PATH[] = "SkillName_Sub/Name";
  static constexpr char SKILL_NAME_SUB_PLUS_TRANSFORM_PATH[] = "SkillName_Sub/NamePlus";
  static constexpr char SKILL_NAME_SUB_PLUS2_TRANSFORM_PATH[] = "SkillName_Sub/NamePlus2";

  // One skill effect plays at a time, on either stage: true while a 3D skill animation has not yet given the sequence
  // back.
  static bool SkillEffectWaiting();
  static void SetSkillEffectWaiting(bool waiting);

  // Cuts a running 3D skill animation short: its remaining hits do not play. Before it shows, or after it has given
  // the sequence back, nothing.
  void Skip3DEffect(const Ref<SceneObject>& touchBlock = nullptr);
  bool CanSkip3DEffect() const { return enable3DSkillEffectSKip; }
  // A tap on the cover of a player's action, at any step of it: the rest is cut short (the cut-in, the skill, the
  // damage and the labels go), the page's interface comes back where the action leaves it, and the player is let in
  // at once. The tap itself is handed on to what it landed on. In the tutorial, whose script waits on each step, only
  // the 3D skill animation is skipped; with no action playing, nothing.
  void SkipEffect();
  bool IsActionPlaying() const { return sequence.IsRunning(); }
  // Whether a tap would cut the running action short, as the hint over it says: only while the player sees something
  // of it.
  bool CanSkipAction() const;
  // Whether anything of the running action is in sight: what it put over the page, or its skill on the stage.
  virtual bool PresentationInSight() const;
  // The longest that an action may run with nothing of it in sight: then it is finished as a skip would finish it,
  // so that a presentation gone from the screen never keeps the battle's displays still.
  static constexpr float LONGEST_UNSEEN_SECONDS = 3;
  // How long the skip band's place still takes a tap for the skip alone, once the band and the cover it lay on have
  // gone.
  static constexpr float TAPS_PAST_THE_BAND_SECONDS = 0.4f;
  // A presentation beside the actions (a dragon break, its summoning, the hero's call), from the moment it shows until
  // the hold goes: the band says that a tap skips it, and a tap on the band hurries it, each of its waits ending at
  // once, so that every step of it still comes, in its order, and gives the screen back as it would have.
  ReleaseOnce PresentationPlays();
  // The seconds, or no longer once a tap on the band has hurried the presentation that plays.
  Wait PresentationWait(float seconds);
  bool PresentationHurried() const { return hurried; }
  // A touch that a cover over the screen caught where the band stands, while a presentation plays: the band's, which
  // hurries it as it comes down, and whose tap is no one else's. False for one elsewhere, which the cover keeps.
  bool TakeBandPress();
  bool TakeBandTap();
  Routine delayAction(float seconds, Action action);
  // Parks what the stage moved and turns it back to rest.
  virtual void reset3DStatus() = 0;

  bool WaitCutinFaceLoad = true;
  // How far above the middle of the effects the combo cut-in stands, so that it leaves what the page keeps there clear.
  float CutinY = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;
  // The band while something of the action is in sight; its place, for a moment after, for taps aimed at it.
  void ShowSkipHint(bool seen);
  // Whether a cover that keeps taps for what lies beneath (the screen's hold) lies under the band's place.
  bool CoverUnderTheBand() const;

  // Clears what the last action left on the stage and opens it for the effect of the next.
  void OpenStage(const Template& effect);
  // The members a 2D effect plays over: those it heals, else those it buffs.
  static GuildUserAmounts TargetsFor2D(const EffectParameter& ep);

  // The combo cut-in, with the skill's name on its way.
  Routine phase1(std::shared_ptr<EffectParameter> ep);
  // A new cut-in takes the stage: the damage band that the action before left rising goes first, rather than lie
  // over the cut-in's title.
  void ClearLeftDamage();
  Routine setComboCutinFace(Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic);
  Template getCutinComboTemplate(int count) const;
  float getCiComboWaitSecs(int count, bool isMagic, const Rec<Skill>& skill) const;
  void showSkillName(std::shared_ptr<EffectParameter> ep, float extraDelay);
  void hideSkillName(float delay);
  // How long a 2D effect plays before the heals and buffs show: its own delay, else the stage's.
  float DelayBuffHealFor2D(const Template& effect) const;
  // The 3D skill animation has given the sequence back.
  void End3DPhase();
  // After a skip, what only the variant knows: its stage and displays put where the action would have left them, and
  // the damage number of a 3D action that had not shown it yet (`unshownDamage`, else null).
  virtual void FinishSkipped(std::shared_ptr<EffectParameter> unshownDamage) = 0;

  const SkillEffectTimingSetting& Timing() const { return *_SkillEffectTimingSetting; }

  Wired<SkillEffectTimingSetting> _SkillEffectTimingSetting{this, "SkillEffectTimingSetting"};
  Wired<SceneObject> CameraRoot{this, "CameraRoot"};
  Wired<SceneObject> DataRoot{this, "DataRoot"};
  Wired<SceneObject> stgBGRoot{this, "stgBGRoot"};
  Wired<SceneObject> _13UIEffectRoot{this, "UIEffectRoot"};
  Wired<SceneObject> _13UISkillEffectRoot{this, "UISkillEffectRoot"};
  Wired<SceneObject> _13UIBuffEffectRoot{this, "UIBuffEffectRoot"};
  // Says that a tap skips the action, while one would. Its band takes the taps on it for the skip alone, for a while
  // after it has gone too, as a tap aimed at it then was meant for it.
  Wired<SceneObject> skipHint{this, "SkipHint", Need::Optional};
  Ref<TouchArea> skipTaps;
  Ref<SceneObject> skipBand;
  double skipBandLeftAt = -1;
  void HearTheBlocker();
  Ref<TouchArea> heardBlocker;
  bool bandHasTheTouch = false;
  // The presentations that play, and whether a tap has hurried them.
  int presentations = 0;
  bool hurried = false;
  // Stands in for the page's scroll view until one is attached.
  Wired<SceneObject> stageScrollView{this, "StageScrollView"};

  Template DragonPrepareTemplate;
  Template SubDragonPrepareTemplate;
  Template SkillNameTemplate;
  Template SkillCutinChainTemplate;
  std::vector<Template> SkillCutinComboTemplates = std::vector<Template>(5);
  Template DamagePlayerSkillTemplate;
  Template EnemyBuffEffectTemplate_L;
  Template EnemyBuffEffectTemplate_S;
  Template PlayerBuffEffectTemplate_L;
  Template PlayerBuffEffectTemplate_S;
  Template EnemyDeBuffEffectTemplate_L;
  Template EnemyDeBuffEffectTemplate_S;
  Template PlayerDeBuffEffectTemplate_L;
  Template PlayerDeBuffEffectTemplate_S;

  bool enable3DSkillEffectSKip = false;
  bool Wait3DEffectEnumerator = false;
  Routine _3DEffectEnumerator;
  Routine buffEffectEnumerator;
  Routine buffEffectImplEnumerator;
  Ref<SceneObject> skillName;
  Callback<void()> cameraReset{this};
  // The running action, which `SkipEffect` cuts short, its cut-in, the skill name on its way, and what lets the player
  // in (held weakly: however the action ends, it still lets the player in itself).
  Routine sequence;
  std::shared_ptr<EffectParameter> playing;
  Routine cutin;
  Routine skillNameDelay;
  std::function<void()> letPlayerIn;
  // Since when the running action has shown nothing, in game time.
  std::optional<double> unseenSince;
};

}  // namespace olvane
