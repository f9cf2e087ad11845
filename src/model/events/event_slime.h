#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/home/my_slime.h"

namespace olvane {

// A slime that an event puts on the home field. It gives capture points besides what a normal slime gives.
struct EventSlime : Record<EventSlime, MySlime> {
  NESTED_ENUM(KIND, Normal = 1, Rare, Lottery);

  std::optional<DateTime> TermFrom;
  std::optional<DateTime> TermTo;
  std::int64_t SlimeId = 0;
  int weight = 0;  // read through `Weight`
  int Point = 0;   // before the fever's multiplier
  OptionalId CaptureEventId;
  int Kind = 0;
  std::optional<int> DailyMaxCount;
  OptionalId ScoutEventId;

  One<struct CaptureEvent> CaptureEvent;
  One<struct ScoutEvent> ScoutEvent;

  // Whichever event they belong to.
  static RecList<EventSlime> InTerms() { return Where(&EventSlime::InTerm); }
  static int TotalWeight();
  // The running capture event's slime of that kind. A rare one comes once for each token until the next reset.
  static Rec<EventSlime> ReCreateSlime(const Rec<olvane::Slime>& slime);
  static std::optional<int> AppearedRareSlimeToken();
  static void ResetAppearedRareSlimeToken();

  ENUM_COLUMN(Kind, KIND, Normal, Rare, Lottery);
  // Both ends are included, and both are needed.
  bool InTerm() const;

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(SlimeId); }
  SlimeDrop DropItem() const override { return {HOME_ITEM_TYPE::CAPTURE_P, Point}; }
  int Weight() const override { return weight; }
};

}  // namespace olvane
