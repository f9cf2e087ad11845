#pragma once

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"
#include "model/search/recruit_conditions.h"
#include "net/data.h"

namespace olvane {

class Input;

// Registers the conditions under which the player's guild recruits, and its appeal.
class RecruitPopup : public BaseSearchPopup {
  COMPONENT(RecruitPopup, BaseSearchPopup);

 public:
  static constexpr int MAX_LABEL_NUMBER = 100;
  static constexpr std::int64_t NEEDED_LV_ID = 0;

  void Init(Params param) override;

  // An appeal as it is checked and sent: on one line, without white space at either end.
  static std::string CleanAppeal(std::string_view text);
  // Its length in 16-bit text units, as the counter shows it and the check counts it.
  static int AppealLength(std::string_view text);

  void OnTextChanged();
  void OnClickRookie();
  void OnClickAtkDfnSum();
  void OnClickBattlePosition();
  void OnClickStayTerm();
  void OnClickUsersCount();
  void OnClickFirstMood();
  void OnClickSecondMood();
  void OnClickRecruitExecute();
  void OnClickRecruitCancel() { Close(); }

 private:
  void ShowLabels();
  void OnRegistered();

  Wired<Label> RookieLabel{this, "RookieLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Label> battlePositionLabel{this, "battlePositionLabel"};
  Wired<Label> stayTermLabel{this, "stayTermLabel"};
  Wired<Label> usersCountLabel{this, "usersCountLabel"};
  Wired<Label> FirstMoodLabel{this, "FirstMoodLabel"};
  Wired<Label> SecondMoodLabel{this, "SecondMoodLabel"};
  Wired<Input> AppealInput{this, "AppealInput"};
  Wired<Label> TextNumLabel{this, "TextNumLabel"};

  bool rookie = true;
  // A guild asks no appeal and no attendance.
  RecruitConditions chosen;
  std::string appealStr;
};

// Registers the player as one who looks for a guild: appeals, wishes, attendance and a comment.
class RegistUserSearchPopup : public BaseSearchPopup {
  COMPONENT(RegistUserSearchPopup, BaseSearchPopup);

 public:
  static constexpr int MAX_LABEL_NUMBER = 100;
  static constexpr float DEFAULT_POPUP_POSITION = 98;

  void Init(Params param) override;

  void OnTextChanged();
  void OnClickFirstBattle();
  void OnClickSecondBattle();
  void OnClickThirdBattle();
  void OnClickFirstAppeal();
  void OnClickSecondAppeal();
  void OnClickMood();
  void OnClickSecondMood();
  void OnClickAtkDfnSum();
  void OnClickBattlePosition();
  void OnClickStayTerm();
  void OnClickUsersCount();
  void OnClickRegistExec();
  void OnClickRegistCancel() { Close(); }

 private:
  void ShowChecks();
  void OnRegistered(const Data& answer);

  Wired<Label> FirstAppealLabel{this, "FirstAppealLabel"};
  Wired<Label> SecondAppealLabel{this, "SecondAppealLabel"};
  Wired<Label> MoodLabel{this, "MoodLabel"};
  Wired<Label> MoodSecondLabel{this, "MoodSecondLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<Label> battlePositionLabel{this, "battlePositionLabel"};
  Wired<Label> stayTermLabel{this, "stayTermLabel"};
  Wired<Label> usersCountLabel{this, "usersCountLabel"};
  Wired<Input> AppealInput{this, "AppealInput"};
  Wired<Label> TextNumLabel{this, "TextNumLabel"};
  Wired<SceneObject> checkFirstBattleSprite{this, "checkFirstBattleSprite"};
  Wired<SceneObject> checkSecondBattleSprite{this, "checkSecondBattleSprite"};
  Wired<SceneObject> checkThirdBattleSprite{this, "checkThirdBattleSprite"};

  // A new registration attends every battle.
  RecruitConditions chosen{.highAttend1 = true, .highAttend2 = true, .highAttend3 = true};
};

}  // namespace olvane
