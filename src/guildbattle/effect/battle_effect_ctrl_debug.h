#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Animator;
class BattleEffectCtrl;
class DragonBattleEffectCtrl_Debug;
class Label;
class PlayDamageReactionAnimation;
class Toggle;

// Plays one effect template on the battle stage by a short sequence of its own, without any battle: the test
// screen's player. A touch pauses and resumes the game's time while the effect plays.
class BattleEffectCtrl_Debug : public Component {
  COMPONENT(BattleEffectCtrl_Debug, Component);

 public:
  NESTED_ENUM(EffectState, Wait_State = 0, CutIn_State = 1, CheckDimention_State = 2, Effect2D_State = 3,
              UIExit_State = 4, EffectStart_State = 5, EffectWaitingEnd_State = 6, UIEnter_State = 7, End_State = 8);

  static constexpr int TEST_DAMAGE = 12345678;

  void StartMainSequence(Template effect, int enemyCount, std::function<void()> callback, bool isWaitForStart,
                         bool isShowDamage);
  static bool CheckIs2Dimension(const Template& effect);

  EffectState State() const { return m_State; }
  bool IsPaused() const { return m_IsPause; }
  void SetSeName(std::string name) { m_SeName = std::move(name); }

  bool m_Is2DSkillForEnemy = false;

 private:
  void Update() override;
  void EffectPause();
  void CreateTestEnemies();
  void DestroyTestEnemies();
  Routine MainSequence(bool isWaitForStart, bool isShowDamage);
  Routine Step(bool isShowDamage);
  void PlaySkillSE();
  Ref<BattleEffectCtrl> Stage() const;

  Wired<Animator> m_RootAnimator{this, "RootAnimator"};
  Wired<SceneObject> m_2DEffectPositionTarget{this, "EffectPositionTarget"};
  Template m_EnemyTemplate;

  int m_EnemyCount = 0;
  Template m_SelectedTemplate;
  std::vector<Ref<SceneObject>> m_EnemyList;
  bool m_IsLoop = false;
  EffectState m_State = EffectState::Wait_State;
  Ref<SceneObject> m_EffectObject;
  std::string m_SeName;
  Ref<SceneObject> m_CutInobject;
  Ref<SceneObject> m_2DEffectMask;
  bool m_IsPause = false;
  std::function<void()> m_Action;
  Ref<PlayDamageReactionAnimation> m_CustomDamageReaction;
};

// The test screen: pick an effect template and a number of enemies, and play it.
class Check_BattleEffectManager : public Component {
  COMPONENT(Check_BattleEffectManager, Component);

 public:
  static constexpr float UI_MOVE_SECONDS = 0.3f;

  void ShowSelectUI();
  void ShowSelectEnemyCount();
  void OnTouchPlayBtn();
  void StartEffect();

  std::vector<Template> m_Templates;
  // By the same index as the templates.
  std::vector<std::string> m_SEs;

 private:
  void Awake() override;
  void Select(int index);
  // The player beside it.
  Ref<BattleEffectCtrl_Debug> m_NormalEffectCtrl() const { return Get<BattleEffectCtrl_Debug>(); }
  Routine MoveUI(Vec3 to, bool showBack, bool thenStart);
  Routine MoveBack();

  Wired<Label> m_TemplatePopupList{this, "TemplatePopupList"};
  Wired<Label> m_EnemyNumPopupList{this, "EnemyNumPopupList"};
  Wired<Toggle> m_IsNight{this, "IsNight"};
  Wired<Toggle> m_IsWaitForStart{this, "IsWaitForStart"};
  Wired<Toggle> m_IsShowDamage{this, "IsShowDamage"};
  Wired<Toggle> m_Is2DSkillForEnemy{this, "Is2DSkillForEnemy"};
  // Plays the effect against a dragon, as the dragon battle stages it.
  Wired<Toggle> m_IsDragonBattle{this, "IsDragonBattle"};
  Wired<DragonBattleEffectCtrl_Debug> dragonBattleEffectCtrl{this, "DragonBattleEffect"};
  Wired<SceneObject> m_UIContainer{this, "UIContainer"};
  Wired<SceneObject> m_UIContainerBack{this, "UIContainerBack"};
  Template m_SelectedTemplate;
  std::vector<std::string> m_EnemyCountNumArray{"0", "1", "2", "3", "4", "5"};
  int m_EnemyCount = 0;
  Vec3 m_UIEnterPos{0};
  Vec3 m_UIExitPos{0, -1500, 0};
};

// The test screen's page: the stage shows through it, and its panel leaves while a test of the battle's own sequence
// plays.
class BattleEffectTestPage : public BasePage {
  COMPONENT(BattleEffectTestPage, BasePage);

 public:
  BG_KIND GetBgKind() const override { return BG_KIND::None; }

 private:
  void Start() override;
  void OnClickSkillTest() { Run(0); }
  void OnClickHeartReadyTest() { Run(1); }
  void OnClickHeartTest() { Run(2); }
  void OnClickFriendAttackTest();
  void OnClickDragonAttackTest();
  // The king battle's presentations, on its own stage.
  void OnClickKingSkillTest() { Run(3); }
  void OnClickKingHeartReadyTest() { Run(4); }
  void OnClickKingHeartTest() { Run(5); }
  void OnClickKingHeartForAtlasTest() { Run(6); }
  void OnClickKingSpecialTest() { Run(7); }
  Routine Run(int test);

  Wired<Animator> rootAnimator{this, "RootAnimator"};
  Wired<SceneObject> uiContainer{this, "UIContainer"};
  Wired<SceneObject> uiContainerBack{this, "UIContainerBack"};
};

}  // namespace olvane
