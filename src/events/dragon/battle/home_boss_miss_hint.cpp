#include "events/dragon/battle/home_boss_miss_hint.h"

#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

void HomeBossMissHint::NoteTarget(bool hit) {
  if (hit) {
    owed = false;
    line->SetActive(false);
  } else if (!given && !TutorialManager::NowTutorial()) {
    given = true;
    owed = true;
    line->SetActive(true);
  }
}

void HomeBossMissHint::EnterPhase(bool attacking, bool over) {
  if (over) owed = false;
  // The first attack of a battle asks for its taps with the hint already up, before a ring can go by untouched.
  if (attacking && !over && !given && !TutorialManager::NowTutorial()) {
    given = true;
    owed = true;
  }
  line->SetActive(owed && attacking);
}

}  // namespace olvane
