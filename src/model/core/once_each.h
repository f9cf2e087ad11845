#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "model/core/imodel.h"

namespace olvane {

// Reads a list from outside whose rows each stand for one thing, as a present or a member does (`IModel::ListKey`): a
// row whose key an earlier row had is passed over, so that a screen shows and counts the thing once, in the place the
// list first gave it. An answer that names one row twice is the server's fault or someone else's doing; the log says so
// once a run for each kind of record.
class OnceEach {
 public:
  // Whether the record repeats an earlier one of this list; null repeats nothing.
  bool Repeats(const IModel* record);

 private:
  std::unordered_set<std::int64_t> seen;
};

}  // namespace olvane
