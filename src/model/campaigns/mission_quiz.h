#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// The true-or-false questions that clear a panel of a bingo board. The client checks the answers itself.
struct MissionQuiz : Record<MissionQuiz> {
  // The battle lesson that goes with a quiz.
  NESTED_ENUM(LESSON_KIND, BattleLessonBase = 10, BattleLessonVan = 11, BattleLessonRear = 12, BattleLessonDragon = 13,
              BattleSecretCom = 20);

  std::int64_t MissionId = 0;
  std::string Panel;  // the title
  std::string Popup;
  int LessonKind = 0;
  std::int64_t GeneralMissionId = 0;

  One<struct Mission> Mission;
  One<struct GeneralMission> GeneralMission;
  Many<struct MissionQuizQuestion> MissionQuizQuestions;  // asked in table order

  ENUM_COLUMN(LessonKind, LESSON_KIND, BattleLessonBase, BattleLessonVan, BattleLessonRear, BattleLessonDragon,
              BattleSecretCom);
};

// One question of a quiz.
struct MissionQuizQuestion : Record<MissionQuizQuestion> {
  // ○ and ×.
  NESTED_ENUM(ANSWER, Maru, Batsu);

  std::int64_t MissionQuizId = 0;
  std::string Text;
  int Answer = 0;
  std::string Comment;  // shown after either answer
  std::string Destination;

  One<struct MissionQuiz> MissionQuiz;

  ENUM_COLUMN(Answer, ANSWER, Maru, Batsu);
};

}  // namespace olvane
