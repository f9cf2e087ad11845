/*
 * Runs a mission's quiz one question at a time, swapping between a question view and an answer
 * view. `progressIndex` is the state that both share: a right answer advances and saves it, a
 * wrong one leaves it, and `initQuestion` shows whatever question it points to. The mission is
 * reported to the server only with the right answer to the last question, and before the answer
 * view appears. Both ways out lead to the home quest page.
 */
#include "events/campaigns/quiz_page.h"

#include <optional>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "home/home_quest_page.h"
#include "home/screens.h"
#include "model/campaigns/mission_quiz.h"
#include "model/home/home_api.h"
#include "model/missions/mission.h"
#include "model/missions/user_mission.h"
#include "model/preferences/setting_home.h"
#include "net/api.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr float ENTER_EFFECT = 0.5f;
constexpr float QUESTION_ENTER = 0.5f;
constexpr float SWAP = 0.4f;

// A missing mission or quiz gives an empty list, so callers need no null checks of their own.
RecList<MissionQuizQuestion> QuestionsOf(const Rec<Mission>& mission) {
  const Rec<MissionQuiz> quiz = mission ? mission->MissionQuiz() : nullptr;
  return quiz ? quiz->MissionQuizQuestions() : RecList<MissionQuizQuestion>();
}

void GoHomeQuest(ScreenOf<HomeQuestPage>::Args param) {
  PageManager::GoScene<HomeQuestPage>(std::move(param),
                                      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
}

}  // namespace

DEFINE_COMPONENT(QuizPage, ACTIONS(OnClickMaru, OnClickBatu, OnNext, OnAllCorrect, GoHome));

Routine QuizPage::Init(Params param) {
  mission = ArgsOf<QuizPage>(param).mission;
  AnswerRoot->Object()->SetActive(false);
  // A saved position may be negative or past the end, and both start at the first question. With 3
  // questions, a saved 2 resumes at the third and a saved 3 goes back to 0.
  progressIndex = std::max<std::int64_t>(Setting::HomeMission::QuizProgression(mission->Id), 0);
  if (progressIndex > QuestionCount() - 1) progressIndex = 0;
  const Rec<MissionQuiz> quiz = mission->MissionQuiz();
  MissionSubTitleLabel->SetText(quiz ? quiz->Panel : mission->Label);
  initQuestion();
  co_await NextFrame();
}

Routine QuizPage::AfterInit(Params param) {
  // Held to the end of the routine, so through the base's own work and both entrance waits.
  const BlockHold block;
  co_await Base::AfterInit(param);
  EnterEffect->SetActive(true);
  co_await Seconds(ENTER_EFFECT);
  QuestionRoot->SetEnabled(true);
  QuestionRoot->Play("QuizPageQEnter", 0);
  co_await Seconds(QUESTION_ENTER);
}

std::int64_t QuizPage::QuestionCount() const { return static_cast<std::int64_t>(QuestionsOf(mission).size()); }

bool QuizPage::IsAnswer(bool isMaru) const {
  // Without a question `isTrue` is false; `initAnswer` returns in that case before it uses the
  // verdict.
  const bool isTrue = currentQuiz && currentQuiz->AnswerEnum() == MissionQuizQuestion::ANSWER::Maru;
  return isMaru == isTrue;
}

void QuizPage::initQuestion() {
  QuestionRoot->Object()->SetActive(true);
  GoHomeButton->SetActive(false);
  MissionProgressLabel->SetText(Format("({0}/{1}問)", progressIndex + 1, QuestionCount()));
  QuizProgressionSprite->SetSprite(Format("home_bingo_quiz_num_{0}", progressIndex + 1));
  const RecList<MissionQuizQuestion> questions = QuestionsOf(mission);
  // Null when the mission has no questions or the index is past the last; the balloon is then
  // blank.
  currentQuiz = progressIndex < std::ssize(questions) ? questions[progressIndex] : nullptr;
  ArenaBalloonQuestionLabel->SetText(currentQuiz ? currentQuiz->Text : "");
}

Routine QuizPage::initAnswer(bool isRight) {
  // A second tap while the answer is on its way must not send it twice.
  if (std::exchange(isAnswering, true) || !currentQuiz) co_return;
  const bool isLast = QuestionCount() == progressIndex + 1;
  // Read before the request, because it also decides below whether `InfoAllCorrect` appears.
  // Replaying a cleared mission sends nothing and leaves that notice hidden.
  const bool alreadyCleared = UserMission::IsCleared(mission->Id);
  if (isLast && isRight && !alreadyCleared) {
    // An answer that cannot be read is one lost: the question takes the answer again.
    if (ApiCommon::HasError(co_await AnswerOrFailure(this, HomeApi::ClearQuizMission(mission->Id)))) {
      // Nothing on the page has changed yet, so the question is still up and only the flag needs
      // to be released.
      isAnswering = false;
      co_return;
    }
  }

  // An optional, so that the hold can end at the swap's end, before `isAnswering` lets the next
  // answer in.
  std::optional<BlockHold> block(std::in_place);
  AnswerRoot->Object()->SetActive(true);
  GoHomeButton->SetActive(true);
  ArenaBalloonAnswerLabel->SetText(currentQuiz->Comment);
  NextButton->SetActive(false);
  RetryButton->SetActive(false);
  AllCorrectButton->SetActive(false);
  ArenaBalloonCorrectIcon->SetActive(isRight);
  ArenaFaceCorrect->SetActive(isRight);
  ArenaBalloonIncorrectIcon->SetActive(!isRight);
  ArenaFaceIncorrect->SetActive(!isRight);
  if (isRight) {
    // The index moves on here and not in `OnNext`, so progress is kept even if the player leaves
    // from the answer view.
    Setting::HomeMission::SaveQuizProgression(mission->Id, ++progressIndex);
    if (isLast) {
      RayAllCorrect->SetActive(true);
      InfoAllCorrect->SetActive(!alreadyCleared);
      AllCorrectButton->SetActive(true);
      // Overwrites the position saved just above. After the third of 3 questions that was 3; with
      // 0 the next opening starts from the first question.
      Setting::HomeMission::SaveQuizProgression(mission->Id, 0);
    } else {
      NextButton->SetActive(true);
    }
  } else {
    RetryButton->SetActive(true);
  }
  const Vec3 face = ArenaFaceCorrect->LocalPosition();
  ArenaFaceCorrect->SetLocalPosition({face.x, face.y, face.z + 1});
  ArenaFaceIncorrect->SetLocalPosition({face.x, face.y, face.z + 1});

  QuestionRoot->Play("QuizPageQExit", 0);
  AnswerRoot->SetEnabled(true);
  AnswerRoot->Play("QuizPageAEnter", 0);
  // Both views are active while one leaves and the other enters; the question is switched off only
  // afterwards.
  co_await Seconds(SWAP);
  QuestionRoot->Object()->SetActive(false);
  block.reset();
  isAnswering = false;
}

// Shows the question at `progressIndex`, the next one after a right answer and the same one after
// a wrong one. `initQuestion` goes first because it reactivates `QuestionRoot`, which the answer
// had switched off, before its entrance plays.
Routine QuizPage::OnNext() {
  const BlockHold block;
  initQuestion();
  QuestionRoot->Play("QuizPageQEnter", 0);
  AnswerRoot->Play("QuizPageAExit", 0);
  co_await Seconds(SWAP);
  AnswerRoot->Object()->SetActive(false);
}

// Returns with the panel mission flag set, whereas `GoHome` passes default arguments.
void QuizPage::OnAllCorrect() { GoHomeQuest({.openPanelMission = true}); }

void QuizPage::GoHome() { GoHomeQuest({}); }

}  // namespace olvane
