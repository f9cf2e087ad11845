#pragma once

#include <cstddef>
#include <cstdint>

namespace olvane {

// Drawn by this process for itself as it starts.
extern const std::uint64_t ID_HASH_SEED;

// Spreads the ids that the server hands out over the slots of a table. A plain hash of a number, as a multiplier or
// the number itself, lets whoever picks the ids pick ones that all fall on one slot, so that every entry and every
// look-up walks past all the others; this mix starts from a seed of the process's own. It is the finaliser of
// SplitMix64, in which every bit of the id reaches every bit of the result, the high ones too.
inline std::uint64_t MixId(std::int64_t id) {
  std::uint64_t mixed = static_cast<std::uint64_t>(id) ^ ID_HASH_SEED;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

// For the hash maps and sets keyed by such ids.
struct IdHash {
  std::size_t operator()(std::int64_t id) const { return static_cast<std::size_t>(MixId(id)); }
};

}  // namespace olvane
