#pragma once

#include "base/rec.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Animator;
class Label;
class Sprite;
struct Mission;
struct MissionQuizQuestion;

// The true-or-false questions of a quiz panel, one at a time. A right answer moves on, a wrong one lets the player try
// again; the first time the last is answered right, the server is told that the panel is done. The place reached is
// kept on the device, so the player can leave and come back to the same question.
class QuizPage : public BasePage {
  COMPONENT(QuizPage, BasePage);

 public:
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  void OnClickMaru() { initAnswer(IsAnswer(true)); }
  void OnClickBatu() { initAnswer(IsAnswer(false)); }
  Routine OnNext();
  void OnAllCorrect();
  void GoHome();
  // The quiz's mission; null before `Init`.
  const Rec<Mission>& ShownMission() const { return mission; }

 private:
  bool IsAnswer(bool isMaru) const;
  std::int64_t QuestionCount() const;
  void initQuestion();
  Routine initAnswer(bool isRight);

  Wired<Label> MissionSubTitleLabel{this, "MissionSubTitleLabel"};
  Wired<Label> MissionProgressLabel{this, "MissionProgressLabel"};
  Wired<SceneObject> GoHomeButton{this, "GoHomeButton"};
  Wired<SceneObject> EnterEffect{this, "EnterEffect"};
  Wired<Animator> AnswerRoot{this, "AnswerRoot"};
  Wired<Animator> QuestionRoot{this, "QuestionRoot"};
  Wired<SceneObject> MaruButton{this, "MaruButton"};
  Wired<SceneObject> BatuButton{this, "BatuButton"};
  Wired<SceneObject> NextButton{this, "NextButton"};
  Wired<SceneObject> RetryButton{this, "RetryButton"};
  Wired<SceneObject> AllCorrectButton{this, "AllCorrectButton"};
  Wired<Label> ArenaBalloonQuestionLabel{this, "ArenaBalloonQuestionLabel"};
  Wired<Sprite> QuizProgressionSprite{this, "QuizProgressionSprite"};
  Wired<Label> ArenaBalloonAnswerLabel{this, "ArenaBalloonAnswerLabel"};
  Wired<SceneObject> ArenaBalloonCorrectIcon{this, "ArenaBalloonCorrectIcon"};
  Wired<SceneObject> ArenaBalloonIncorrectIcon{this, "ArenaBalloonIncorrectIcon"};
  Wired<SceneObject> ArenaFaceCorrect{this, "ArenaFaceCorrect"};
  Wired<SceneObject> ArenaFaceIncorrect{this, "ArenaFaceIncorrect"};
  Wired<SceneObject> RayAllCorrect{this, "RayAllCorrect"};
  Wired<SceneObject> InfoAllCorrect{this, "InfoAllCorrect"};

  Rec<Mission> mission;
  std::int64_t progressIndex = 0;
  Rec<MissionQuizQuestion> currentQuiz;
  bool isAnswering = false;
};

}  // namespace olvane
