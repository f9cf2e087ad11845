#pragma once

namespace olvane::TournamentBattle {

// Which results of the open tournament the player has already been shown.
struct PrefsKeyCtrl {
  static bool PlayedQualifyingResurt();
  static bool PlayedFirstResurt();
  static bool PlayedSecondResurt();
  static bool PlayedFinalResurt();
  static bool PlayedForcastResurt();
};

}  // namespace olvane::TournamentBattle
