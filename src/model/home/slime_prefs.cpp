/*
 * Holds the home field in memory for the run: the due times of coming slimes, the slime ids of
 * each partition and a count of AP slimes. The first access loads all of it from the tagged
 * preferences; later reads and changes work on memory until `Save` writes everything back. The AP
 * count is stored apart from the ids, so whoever changes the one must keep the other in step.
 */
#include "model/home/slime_prefs.h"

#include <algorithm>

#include "base/format.h"
#include "base/per_run.h"
#include "base/sequences.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/home/slime.h"
#include "model/home/tagged_prefs.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr auto RESERVES_KEY = "slimeReserve";
constexpr auto AP_SLIME_COUNT_KEY = "apSlimeCount";

std::string PartitionKey(int partitionId) { return Concat("slimeIds", partitionId); }

// Loaded as a whole: the tags depend on the player's experience, which may have moved on by a later first use.
struct SavedField {
  SavedField() {
    for (int id = 0; id < KsConst::HOME_PARTITION_COUNT; ++id) {
      partitions[id] = TaggedPrefs::GetListInt(PartitionKey(id));
    }
  }

  std::vector<std::int64_t> reserves = TaggedPrefs::GetListLong(RESERVES_KEY);
  SlimePrefs::Partitions partitions;
  int apSlimeCount = TaggedPrefs::GetInt(AP_SLIME_COUNT_KEY);
};

PerRun<SavedField> field;

}  // namespace

const std::vector<std::int64_t>& SlimePrefs::Reserves() { return field->reserves; }

void SlimePrefs::AddReserve(float seconds) {
  const std::int64_t due = KsCommon::TicksAddSeconds(seconds);
  // Inserting in order keeps the earliest time in front, where `IsBornTime` and `RemoveReserve`
  // expect it. Equal times are both kept.
  field->reserves.insert(std::ranges::upper_bound(field->reserves, due), due);
}

void SlimePrefs::RemoveReserve() {
  if (!field->reserves.empty()) field->reserves.erase(field->reserves.begin());
}

void SlimePrefs::RemoveAllReserve() { field->reserves.clear(); }

// A slime due at exactly this tick is not born yet; the time must have passed.
bool SlimePrefs::IsBornTime() { return !field->reserves.empty() && field->reserves.front() < Times::Now().Ticks(); }

const SlimePrefs::Partitions& SlimePrefs::PartitionSlimeIds() { return field->partitions; }

int SlimePrefs::AllCount() {
  return Seq::Sum(field->partitions, [](const std::vector<int>& ids) { return Seq::Count(ids); });
}

void SlimePrefs::AddSlime(const Rec<Slime>& slime, int partitionId) {
  field->partitions.at(partitionId).push_back(static_cast<int>(slime->Id));
  if (slime->IsIn(Slime::Group::Ap)) ++field->apSlimeCount;
}

void SlimePrefs::RemoveSlime(const Rec<Slime>& slime, int partitionId) {
  RemoveSlimeId(static_cast<int>(slime->Id), partitionId);
  if (slime->IsIn(Slime::Group::Ap)) --field->apSlimeCount;
}

void SlimePrefs::RemoveSlimeId(int slimeId, int partitionId) {
  std::vector<int>& ids = field->partitions.at(partitionId);
  // Takes out a single entry, so others of the same kind stay: removing 1 from 1, 2, 1 leaves 2,
  // 1. An id that is not there changes nothing.
  if (const auto found = std::ranges::find(ids, slimeId); found != ids.end()) ids.erase(found);
}

int SlimePrefs::ApSlimeCount() { return field->apSlimeCount; }

void SlimePrefs::Save() {
  // The tags are computed from the player's experience, so nothing can be written without the
  // record.
  if (!User::Me()) return;
  TaggedPrefs::SetListLong(RESERVES_KEY, field->reserves);
  for (int id = 0; id < KsConst::HOME_PARTITION_COUNT; ++id) {
    TaggedPrefs::SetListInt(PartitionKey(id), field->partitions[id]);
  }
  TaggedPrefs::SetInt(AP_SLIME_COUNT_KEY, field->apSlimeCount);
  // Belongs to the tags written above: the next run needs the unsent experience of this same
  // moment to check them.
  TaggedPrefs::SaveExpForPrivateKey();
}

}  // namespace olvane
