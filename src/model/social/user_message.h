#pragma once

#include "model/core/record.h"

namespace olvane {

// A comment that one player has left on another's profile. A later one has a greater id.
struct UserMessage : Record<UserMessage> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  DateTime AtTime;  // the time shown
  bool Faved = false;
  std::optional<int> UserGachap;
  std::optional<int> FromUserGachap;
  DateTime At;
  PlayerText Text;          // as the sender typed it
  std::int64_t UserId = 0;  // the receiver
  std::int64_t FromUserId = 0;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;
  One<struct User> FromUser;

  bool IsTodayMessage() const;
};

}  // namespace olvane
