#include "base/id_hash.h"

#include <random>

namespace olvane {
namespace {

std::uint64_t DrawSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace

const std::uint64_t ID_HASH_SEED = DrawSeed();

}  // namespace olvane
