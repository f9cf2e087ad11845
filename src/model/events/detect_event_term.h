#pragma once

#include <functional>

#include "base/enum.h"

namespace olvane {

NAMED_ENUM(EventTermType, Event_TutorialInProgress, Event_Capture, Event_Scout, Event_SpecialRuleBattle,
           Event_SpecialRewardBattle, Event_NormalGrandprix, Event_RyugekiGrandprix, Event_King, Event_League, None,
           Event_DamageRanking, Event_Raid, Event_Region, Event_Tournament);

// Tells which one of the running events owns the home screen. Every call asks the tables and the clock afresh.
struct DetectEventTerm {
  static EventTermType GetEventTermType();
  // The owner is played on the home field itself: a capture, scout or raid event.
  static bool IsHomeEventTerm();

  // The application says here how to tell that the tutorial runs, which hides every event.
  static void SetTutorialTest(std::function<bool()> nowTutorial);
};

}  // namespace olvane
