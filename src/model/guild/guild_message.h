#pragma once

#include "model/core/record.h"

namespace olvane {

// A line or a stamp of the guild chat. A later message has a greater id.
struct GuildMessage : Record<GuildMessage> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  DateTime CreatedAt;
  PlayerText Text;  // as the sender typed it
  std::int64_t GuildId = 0;
  std::int64_t UserId = 0;
  OptionalId StampId;
  std::optional<DateTime> DeletedAt;

  One<struct Stamp> Stamp;
  One<struct User> User;
  One<struct Guild> Guild;

  // A line of text may carry the stamp id 0.
  bool IsStamp() const { return StampId >= 1; }
  // The time alone for a message of today, by the device's clock.
  std::string TimeString() const { return TimeStringOf(CreatedAt); }
  static std::string TimeStringOf(DateTime createdAt);
  // The sender, while they are in the guild.
  Rec<struct GuildUser> GuildUser() const;
};

}  // namespace olvane
