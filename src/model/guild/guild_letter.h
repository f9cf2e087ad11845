#pragma once

#include "model/core/record.h"
#include "model/social/iletter.h"

namespace olvane {

// A notice about something that happened in the guild.
struct GuildLetter : Record<GuildLetter, ILetter> {
  NESTED_ENUM(KIND, Talk = 1, Request = 2, Tactics = 3, NewCommer = 4);

  std::optional<int> Kind;
  std::optional<int> Amount;
  OptionalId DeliverUserId;  // who caused it
  OptionalId GuildId;

  One<struct Guild> Guild;

  ENUM_COLUMN(Kind, KIND, Talk, Request, Tactics, NewCommer);

  // Each marks the first letter of its kind read.
  static void ReadTalk();
  static void ReadTactics();
};

}  // namespace olvane
