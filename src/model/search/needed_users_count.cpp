/*
 * Decides which head-count choices still hold. One test of the expiry against the current time
 * backs both the list of ids and the label lookup, so an expired choice drops out of both.
 */
#include "model/search/needed_users_count.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(NeededUsersCount, "needed_users_counts", COLUMNS(Id, Label, ExpiredAt));

bool NeededUsersCount::IsInTerm() const { return ExpiredAt >= Times::Now(); }

std::vector<std::int64_t> NeededUsersCount::InTermIdList() {
  std::vector<std::int64_t> ids;
  for (const auto& choice : Where(&NeededUsersCount::IsInTerm)) ids.push_back(choice->Id);
  return ids;
}

std::string NeededUsersCount::LabelInTerm(OptionalId id) {
  const auto choice = Find(id);
  return choice && choice->IsInTerm() ? choice->Label : "";
}

}  // namespace olvane
