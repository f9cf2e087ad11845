#pragma once

#include "model/guild/guild_message.h"
#include "model/guild/stamp.h"
#include "model/user/user.h"
#include "net/data.h"

namespace olvane::RegionBattle {

// A line or a stamp of the union talk or of the union masters' talk. A later message has a greater id.
struct GuildRegionBattleUnionMessage : Record<GuildRegionBattleUnionMessage> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  std::int64_t UserId = 0;
  PlayerText Text;           // as the sender typed it
  std::int64_t StampId = 0;  // 0 for a line of text
  DateTime CreatedAt;

  One<olvane::User> User;
  One<olvane::Stamp> Stamp;

  // The time alone for a message of today, by the device's clock.
  std::string TimeString() const;
};

// The three talks, newest first, as the answer to reading or posting carries them.
struct RegionMessageData {
  explicit RegionMessageData(const Data& answer);

  RecList<GuildRegionBattleUnionMessage> UnionMessages;
  RecList<GuildRegionBattleUnionMessage> UnionAuthorityMessages;
  RecList<GuildMessage> GuildMessages;
  std::vector<int> GuildStampIds;  // the stamps that the player may post
};

}  // namespace olvane::RegionBattle
