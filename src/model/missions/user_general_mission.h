#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The player's progress on a general mission. Newer missions have larger ids.
struct UserGeneralMission : Record<UserGeneralMission> {
  NESTED_ENUM(TERM_KIND, Daily, Weekly, BingoPanel);

  std::int64_t UserId = 0;
  std::int64_t GeneralMissionId = 0;
  std::optional<int> TermKind;
  int Kind = 0;
  int Goal = 0;
  int Amount = 0;
  DateTime ExpiredAt;
  std::optional<DateTime> ReceivedAt;  // when the reward went to the present box
  std::optional<DateTime> ClearedAt;
  bool Deleted = false;

  One<struct User> User;
  One<struct GeneralMission> GeneralMission;

  static Rec<UserGeneralMission> FindByGeneralMissionId(std::int64_t generalMissionId);
  // True once the server has removed the row, whatever its `ClearedAt`.
  static bool IsCleared(std::int64_t generalMissionId) { return !FindByGeneralMissionId(generalMissionId); }
  // Cleared and still running, its reward not yet received: the server pays it out at the next opening of its tab. An
  // expired one goes unpaid, and leaves the list.
  bool IsRewardWaiting(DateTime now) const { return ClearedAt && !ReceivedAt && ExpiredAt > now; }

  ENUM_COLUMN(TermKind, TERM_KIND, Daily, Weekly, BingoPanel);
};

}  // namespace olvane
