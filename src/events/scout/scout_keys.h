#pragma once

namespace olvane {

// The page parameters by which the home screen and the scout scene hand each other the scout's state.
struct ScoutKeys {
  // True: the home screen shows the next reward by points for a moment, after a failed scout.
  static constexpr char PARAM_HOME_IS_SHOW_NEXT_REWARD_KEY[] = "ParamScoutEventHomeReward";
  // The failure popup's data.
  static constexpr char PARAM_FAILED_KEY[] = "ParamScoutEventFailed";
  static constexpr char PARAM_FROM_EVENT_SCOUT_SCENE[] = "ParamFromEventScoutScene";
  // The scout bundle, loaded by the home page for its scout panels.
  static constexpr char PARAM_ASSETS_KEY[] = "param_scout_assets_key";
};

}  // namespace olvane
