/*
 * Remembers the keys of one list's records to spot repeats, and logs the first repeat of each
 * record class.
 */
#include "model/core/once_each.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <string>

#include "base/log.h"
#include "model/core/record_type.h"

namespace olvane {

bool OnceEach::Repeats(const IModel* record) {
  const OptionalId key = record ? record->ListKey() : std::nullopt;
  if (!key || seen.insert(*key).second) return false;
  // These two are shared by every `OnceEach`, whatever its thread, while `seen` belongs to one
  // list.
  static std::mutex told;
  static std::set<std::string, std::less<>> kinds;
  const std::string kind(record->Class().Name());
  const std::scoped_lock lock(told);
  if (kinds.insert(kind).second) {
    Log::Warning(fmt::format("A list of {} names {} twice: its later rows are passed over", kind, *key));
  }
  return true;
}

}  // namespace olvane
