/*
 * Reads the two union talks, the guild's talk and the stamps that may be posted from one answer,
 * and describes how a union message is stored.
 */
#include "model/region/region_message_data.h"

#include "model/core/table.h"
#include "model/region/data_name.h"

namespace olvane {

using namespace RegionBattle;

RECORD(GuildRegionBattleUnionMessage, COLUMNS(Id, UserId, Text, StampId, CreatedAt), LINK(User), LINK(Stamp, StampId));

// Uses the guild message's own formatting, so that times look alike in all three talks.
std::string GuildRegionBattleUnionMessage::TimeString() const { return GuildMessage::TimeStringOf(CreatedAt); }

RegionMessageData::RegionMessageData(const Data& answer)
    : UnionMessages(answer[DataName::DATA_UNION_MESSAGES].AsList<GuildRegionBattleUnionMessage>()),
      UnionAuthorityMessages(answer[DataName::DATA_UNION_AUTHORITY_MESSAGES].AsList<GuildRegionBattleUnionMessage>()),
      GuildMessages(answer[DataName::DATA_GUILD_MESSAGES].AsList<GuildMessage>()),
      GuildStampIds(answer[DataName::DATA_GUILD_STAMP_IDS].As<std::vector<int>>()) {}

}  // namespace olvane
