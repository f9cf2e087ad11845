/*
 * Ties guild notices to their table and marks the first notice of a kind as read, choosing it with
 * the test that the header's ENUM_COLUMN gives for that kind.
 */
#include "model/guild/guild_letter.h"

#include "model/core/table.h"
#include "model/social/letter.h"

namespace olvane {

TABLE(GuildLetter, "guild_letters", COLUMNS(PageName, LinkUrl, Label, LetteredAt, Id, Kind), COUNTS(Amount),
      COLUMNS(DeliverUserId, GuildId), LINK(Guild, GuildId));

void GuildLetter::ReadTalk() { Letter::Read(First(&GuildLetter::IsTalk)); }

void GuildLetter::ReadTactics() { Letter::Read(First(&GuildLetter::IsTactics)); }

}  // namespace olvane
