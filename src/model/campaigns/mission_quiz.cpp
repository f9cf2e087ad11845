/*
 * Maps two tables: the quizzes, linked to their mission or general mission, and the questions,
 * each linked back to its quiz.
 */
#include "model/campaigns/mission_quiz.h"

#include "model/core/table.h"

namespace olvane {

TABLE(MissionQuiz, "mission_quizzes", COLUMNS(Id, MissionId, Panel, Popup, LessonKind, GeneralMissionId),
      LINK(Mission, MissionId), LINK(GeneralMission, GeneralMissionId), LINK_BY(MissionQuizQuestions, MissionQuizId));

TABLE(MissionQuizQuestion, "mission_quiz_questions", COLUMNS(Id, MissionQuizId, Text, Answer, Comment, Destination),
      LINK(MissionQuiz, MissionQuizId));

}  // namespace olvane
