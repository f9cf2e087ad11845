/*
 * Binds the appeals to their table and lists the ids of those that have not expired.
 */
#include "model/search/appeal.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Appeal, "appeals", COLUMNS(Id, Label, SortOrder, ExpiredAt));

bool Appeal::IsInTerm() const { return ExpiredAt >= Times::Now(); }

std::vector<std::int64_t> Appeal::InTermIdList() {
  std::vector<std::int64_t> ids;
  // The term is tested anew at each call, so a list kept by the caller can go out of date.
  for (const auto& choice : Where(&Appeal::IsInTerm)) ids.push_back(choice->Id);
  return ids;
}

}  // namespace olvane
