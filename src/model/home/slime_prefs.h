#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/rec.h"
#include "framework/ks_const.h"

namespace olvane {

struct Slime;

// The home field between runs: which slimes stand where, and when the next are due. It is loaded on first use, and
// changes reach the device only through `Save`.
class SlimePrefs {
 public:
  using Partitions = std::array<std::vector<int>, KsConst::HOME_PARTITION_COUNT>;

  // The moments at which slimes are due, as ticks of the server's clock, earliest first.
  static const std::vector<std::int64_t>& Reserves();
  static void AddReserve(float seconds);
  // Removes the earliest.
  static void RemoveReserve();
  static void RemoveAllReserve();
  static bool IsBornTime();

  // For each partition, the kind of each of its slimes.
  static const Partitions& PartitionSlimeIds();
  static int AllCount();
  static void AddSlime(const Rec<Slime>& slime, int partitionId);
  static void RemoveSlime(const Rec<Slime>& slime, int partitionId);
  // For a saved kind that is no longer in the table.
  static void RemoveSlimeId(int slimeId, int partitionId);

  static int ApSlimeCount();

  // Does nothing before the player's record is loaded.
  static void Save();
};

}  // namespace olvane
