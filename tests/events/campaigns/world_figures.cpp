#include "tests/support/world_figures.h"

#include "engine/scene/world.h"
#include "events/campaigns/quiz_page.h"
#include "model/missions/mission.h"

namespace olvane {
namespace {

// The questions of the quiz that the page shows, as the world holds them.
std::optional<std::int64_t> QuestionsOfTheQuiz(const Seen& seen) {
  const Ref<QuizPage> page = World::FindComponent<QuizPage>();
  const Rec<Mission> mission = page ? page->ShownMission() : nullptr;
  const server::Row* quiz = mission ? seen.world["mission_quizzes"].FindBy({{"mission_id", mission->Id}}) : nullptr;
  if (!quiz) return std::nullopt;
  return seen.world["mission_quiz_questions"].Count({{"mission_quiz_id", quiz->Id()}});
}

WORLD_FIGURES {
  return {
      // "(2/3問)": the second figure is how many questions the quiz has.
      {"MissionProgressLabel", "QuizPage", &QuestionsOfTheQuiz, 1},
      {"QuizProgressionSprite", "QuizPage", &QuestionsOfTheQuiz, 0, FIGURE_LAG,
       "the question the player has reached, which the device keeps, not the server", nullptr, Shows::SpriteDigits},
  };
}

}  // namespace
}  // namespace olvane
