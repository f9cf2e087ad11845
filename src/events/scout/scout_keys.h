#pragma once

namespace olvane {

// The page parameters by which the home screen and the scout scene hand each other the scout's state.
struct ScoutKeys {
  // True: the home screen shows the next reward by points for a moment, after a failed scout.
  static constexpr char PARAM_HOME_IS_SHOW_NEXT_REWARD_KEY[] = "ParamScoutEventHomeReward";
  static constexpr char PARAM_FROM_EVENT_SCOUT_SCENE[] = "ParamFromEventScoutScene";
};

}  // namespace olvane
