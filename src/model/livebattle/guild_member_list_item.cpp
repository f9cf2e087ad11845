/*
 * Binds a member row and its two nested break records to their columns. `OnFilled` then sorts
 * `Hearts` and `Subbreaks`, each by the id of the break itself rather than by the beast's, and
 * stores the sorted list back in place, so a reader need not sort again.
 */
#include "model/livebattle/guild_member_list_item.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

RECORD(GuildMemberListItem::HeartInfo,
       COLUMNS(Level, UserId, UserBeastId, HeartId, ActualLatencySecs, ActualReactionSecs, BeastId));
RECORD(GuildMemberListItem::SubbreakInfo, COLUMNS(Level, UserBeastId, SubbreakId, BeastId));
RECORD(GuildMemberListItem, COLUMNS(GuildUserId, LeaderCardId, Label, AccessAt, Ap, MaxAp, TotalAtkDfn, Joined, Hearted,
                                    Subbreaked, Cheered, Index, IsRookie, WantBack, Hearts, Subbreaks));

void GuildMemberListItem::OnFilled() {
  HeartsOrderByHeartId();
  SubbreaksOrderBySubbreakId();
}

void GuildMemberListItem::HeartsOrderByHeartId() {
  Hearts = Seq::OrderBy(Hearts, [](const auto& info) { return info->HeartId; });
}

void GuildMemberListItem::SubbreaksOrderBySubbreakId() {
  Subbreaks = Seq::OrderBy(Subbreaks, [](const auto& info) { return info->SubbreakId; });
}

}  // namespace olvane
