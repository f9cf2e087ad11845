#include "tests/support/world_figures.h"

#include "engine/scene/world.h"
#include "events/campaigns/home_bingo_mission_popup.h"
#include "events/campaigns/quiz_page.h"
#include "model/missions/mission.h"

namespace olvane {
namespace {

std::optional<std::int64_t> QuestionsOf(const Seen& seen, const Rec<Mission>& mission) {
  const server::Row* quiz = mission ? seen.world["mission_quizzes"].FindBy({{"mission_id", mission->Id}}) : nullptr;
  if (!quiz) return std::nullopt;
  return seen.world["mission_quiz_questions"].Count({{"mission_quiz_id", quiz->Id()}});
}

// The questions of the quiz that the page shows, as the world holds them.
std::optional<std::int64_t> QuestionsOfTheQuiz(const Seen& seen) {
  const Ref<QuizPage> page = World::FindComponent<QuizPage>();
  return QuestionsOf(seen, page ? page->ShownMission() : nullptr);
}

Rec<Mission> MissionOfTheDetail(const Seen& seen) {
  const Ref<HomeBingoMissionPopup> board = seen.Row<HomeBingoMissionPopup>();
  return board ? board->DetailMission() : nullptr;
}

// What a panel's mission still needs, as the player's open mission in the world counts it.
std::optional<std::int64_t> LeftOfTheMission(const Seen& seen) {
  const Rec<Mission> mission = MissionOfTheDetail(seen);
  const server::Row* open =
      mission ? seen.world["user_missions"].FindBy({{"user_id", seen.me}, {"mission_id", mission->Id}}) : nullptr;
  return open ? std::optional((*open)["goal"].Int() - (*open)["amount"].Int()) : std::nullopt;
}

WORLD_FIGURES {
  return {
      // A panel's detail: "達成まであと2回", and a quiz's "1/3問正解！", whose second figure is how many questions it
      // has.
      {"MissionStatus", "HomeBingoRoot", &LeftOfTheMission},
      {"MissionQuizStatus", "HomeBingoRoot",
       [](const Seen& seen) { return QuestionsOf(seen, MissionOfTheDetail(seen)); }, 1},
      // "(2/3問)": the second figure is how many questions the quiz has.
      {"MissionProgressLabel", "QuizPage", &QuestionsOfTheQuiz, 1},
      {"QuizProgressionSprite", "QuizPage", &QuestionsOfTheQuiz, 0, FIGURE_LAG,
       "the question the player has reached, which the device keeps, not the server", nullptr, Shows::SpriteDigits},
  };
}

}  // namespace
}  // namespace olvane
