#pragma once

#include <array>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/raid/battle_data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class Sprite;
class Tweener;

// The battle's combo. When it rises the counter climbs to it a step at a time, each step turning its digits.
class RaidBattleComboCrtl : public Component {
  COMPONENT(RaidBattleComboCrtl, Component);

 public:
  static constexpr int MAX_COMBO = 999;
  static constexpr float ANIMATOR_CHANGE_TIME = 0.05f;
  static constexpr float ANIMATOR_END_TIME = 0.12f;
  static constexpr int RESULT_THRESHHOLD_SKIP_COMBO = 5;
  static constexpr int RESULT_COMBO_COUNT = 2;
  static constexpr char ANIMATOR_PARAMETER_DIGIT_UP[] = "DigitUp";
  static constexpr std::array<const char*, 3> animatorClipNames{"EventRaid_Combo_01", "EventRaid_Combo_02",
                                                                "EventRaid_Combo_03"};

  void Init(int battleDataCombo);
  void ComboUpDate(int battleDataCombo, std::int64_t lastComboUserId, bool isDefeat);
  int ViewCombo() const { return viewCombo; }
  static int getDigit(int number);

 private:
  void comboLabelUpdate(int number);
  Routine playAnimatorImpl();
  Routine playEffectImpl();
  void CatchUp();

  WiredList<SceneObject> ComboUIs{this, "ComboUIs"};
  WiredList<Animator> Animators{this, "Animators"};
  WiredList<Label> ComboOne{this, "ComboOne"};
  WiredList<Label> ComboDouble{this, "ComboDouble"};
  WiredList<Label> ComboThree{this, "ComboThree"};
  Wired<SceneObject> effectObj{this, "effectObj"};
  // The digit labels of each width, one digit first.
  std::array<const WiredList<Label>*, 3> UILabels{&ComboOne, &ComboDouble, &ComboThree};
  int viewCombo = 0;
  int battleCombo = 0;
  std::int64_t lastComboUser = 0;
  bool isPlayAnimation = false;
};

// One other player's attack, beside the boss for two seconds.
class RaidEventBattleBalloonCtrl : public Component {
  COMPONENT(RaidEventBattleBalloonCtrl, Component);

 public:
  static constexpr double SHOWN_SECONDS = 2;

  void Init(const Raid::BattleLogData& log, bool isRight);

 private:
  Routine destroyWait();

  Wired<Picture> icon{this, "icon"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> damage{this, "damage"};
  Wired<SceneObject> attack{this, "attack"};
  Wired<SceneObject> fullAttack{this, "fullAttack"};
};

// The other players' new attacks of each push, as balloons on free places around the boss, at most three a push.
class RaidBattleSupportAttackCtrl : public Component {
  COMPONENT(RaidBattleSupportAttackCtrl, Component);

 public:
  // Which of the two hit effects plays.
  enum class LEFT_RIGHT { LEFT = 0, RIGHT = 1 };
  static constexpr int LEFT_SLOTS = 3;
  static constexpr int MOST_BALLOONS_A_PUSH = 3;
  static constexpr double BALLOON_INTERVAL = 0.5;

  void Start() override;
  void CreateBalloon(const std::vector<Rec<Raid::BattleLogData>>& logs);
  // The free place from a random start, else the first.
  static int selectBalloonNumber(const std::vector<bool>& isTaken, int start);

 private:
  Routine showBalloonImpl(std::vector<Rec<Raid::BattleLogData>> logs);

  Template balloonTemplate;
  Template balloonTemplateRight;
  WiredList<SceneObject> balloonRoots{this, "balloonRoots"};
  Wired<SceneObject> hitEffectRoot{this, "hitEffectRoot"};
  WiredList<SceneObject> effects{this, "effects"};
  Wired<Animator> supprotAttackAnimator{this, "supprotAttackAnimator"};
  std::int64_t lastId = 0;
  std::int64_t effectCount = 0;
  DateTime battleInTime;
};

// One row of the damage ranking.
class RaidEventBattleMvpItem : public Component {
  COMPONENT(RaidEventBattleMvpItem, Component);

 public:
  static constexpr char RANK_NAME[] = "RaidEvent_BattleRanking_";
  static constexpr char RANK_NAME_OUT[] = "Out";

  void UpdateUI(const Raid::MemberData& member, int rank);
  void PlayTween();
  // The member that the row shows.
  std::int64_t UserId() const { return userId; }

 private:
  std::int64_t userId = 0;
  Wired<SceneObject> frame{this, "frame"};
  Wired<SceneObject> frameMe{this, "frameMe"};
  Wired<SceneObject> frameRankIn{this, "frameRankIn"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> damagePoint{this, "damagePoint"};
  Wired<Picture> icon{this, "icon"};
  Wired<Sprite> rankSprite{this, "rankSprite"};
  Wired<SceneObject> rankMoveTween{this, "rankMoveTween"};
};

// The three leading damage dealers, or the two first and the player with the player's place.
class RaidEventBattleMvpCtrl : public Component {
  COMPONENT(RaidEventBattleMvpCtrl, Component);

 public:
  // The place shown, and the row that shows it.
  enum class RANK { OUT = -1, TOP = 1, SECOUND = 2, THIRD = 3 };
  enum class RANK_KEY { TOP = 0, SECOUND = 1, THIRD = 2 };
  static constexpr float EFFECT_TIME = 0.2f;
  using Members = std::vector<Rec<Raid::MemberData>>;

  void Init(const Members& mvpMembers, const Rec<Raid::MemberData>& myData);
  void UpdateRank(const Members& mvpMembers, const Rec<Raid::MemberData>& myData);
  // The others, then the player, by damage dealt.
  static Members listSort(const Members& mvpMembers, const Rec<Raid::MemberData>& myData);

 private:
  void updateUI();
  Routine playRankMoveImpl();

  WiredList<RaidEventBattleMvpItem> mvp{this, "mvp"};
  // How many take part beyond the rows, so that a ranking of three rows for more participants reads as the top of it.
  Wired<SceneObject> mvpOthers{this, "mvpOthers"};
  Wired<Label> mvpOthersLabel{this, "mvpOthersLabel"};
  Members oldMembers;
  Members members;
};

// The boss has fallen before the player, who had joined to help, struck once.
class RaidEventBattleDefeatedPopup : public BasePopup {
  COMPONENT(RaidEventBattleDefeatedPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickSupportList();

 private:
  Wired<Label> textLabel{this, "textLabel"};
  std::function<void()> onSupportList;
};

}  // namespace olvane
