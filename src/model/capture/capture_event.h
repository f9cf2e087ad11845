#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A term in which event slimes roam the home field and give medal points.
struct CaptureEvent : Record<CaptureEvent> {
  DateTime TermFrom;
  DateTime TermTo;
  DateTime ExtraOpenAt;
  std::string Label;

  Many<struct CaptureReward> CaptureRewards;
  Many<struct EventSlime> EventSlimes;

  // Neither end of a term is included. Where terms overlap, the first row wins.
  static Rec<CaptureEvent> CurrentEvent();

  // The player's one-time rewards, which the server lists by ascending points.
  RecList<CaptureReward> CaptureRewardsOfUser() const;
  // The reward that repeats after those; null when there is none.
  Rec<CaptureReward> CaptureRewardOfUserLoop() const;
  RecList<struct EventStory> Stories() const;
};

}  // namespace olvane
