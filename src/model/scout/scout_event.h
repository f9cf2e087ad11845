#pragma once

#include "framework/times.h"
#include "model/core/record.h"

namespace olvane {

struct EventStory;

// One term of the scout event. The term excludes both its ends.
struct ScoutEvent : Record<ScoutEvent> {
  static constexpr int GO_GATE_NEED_SCOUT_SLIME_DESTROY_COUNT = 5;
  static constexpr int GO_GATE_NEED_SCOUT_SLIME_DESTROY_COUNT_FOR_DEBUG = 1;

  DateTime TermFrom;
  DateTime TermTo;
  DateTime ExtraOpenAt;
  std::string Label;
  int SlimeWeight = 0;  // of its slimes on the home field
  std::string SpItemText;
  std::string FailPopupImage1Path;
  std::optional<DateTime> FailPopupImage2OpenAt;
  std::string FailPopupImage2Path;

  Many<struct ScoutCard> ScoutCards;
  Many<struct ScoutReward> ScoutRewards;

  // Where terms overlap, the first row wins.
  static Rec<ScoutEvent> CurrentEvent(DateTime time = Times::Now());
  static bool InTerm(DateTime time = Times::Now()) { return CurrentEvent(time) != nullptr; }

  // Scout slimes appear only once the home page has begun to load their bundle.
  static bool AssetBundleDownloaded();
  static void SetAssetBundleDownloaded(bool downloaded);

  static int GoGateNeedScoutSlimeDestroyCount();
  // An option of the debug console.
  static bool IsOneScoutSlimeDestroyGoGate();
  static void SetIsOneScoutSlimeDestroyGoGate(bool on);

  RecList<EventStory> HomeStories() const;
  RecList<EventStory> GateStories() const;

  RecList<ScoutReward> UserRewards() const;
  Rec<ScoutReward> UserLoopReward() const;
  // The one of `UserRewards` with the most points.
  Rec<ScoutReward> LastReward() const;
};

}  // namespace olvane
