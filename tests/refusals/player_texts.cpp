// Uses of a player's text that must not compile: each would let what a player typed be read as mark-up of ours, or
// send and compare a text that is not what was typed. The build compiles this file once for each case, and once with
// REFUSED=0 to show that the rest of it is sound.
#include <string>

#include "base/format.h"
#include "base/player_text.h"
#include "engine/widgets/label.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/raid/battle_data.h"
#include "model/tournament/guild_info.h"
#include "model/user/user.h"

namespace olvane {

inline void Uses(Label& label, const PlayerText& name) {
  label.SetText(name);
  label.SetText(Format("[FF0000]{0}[-]", name));
  const std::string typed = name.Typed();
#if REFUSED == 1
  const std::string text = name;
#elif REFUSED == 2
  label.SetText("[FF0000]" + name);
#elif REFUSED == 3
  label.SetText(std::string_view(name));
#elif REFUSED == 4
  const PlayerText fromOurs = std::string("[FF0000]");
#elif REFUSED == 5
  const bool same = name == typed;
#endif
}

// What players typed of themselves stays a player's text in every record that holds it: were one of these a string,
// `SetText` and `Format` would take it as mark-up of ours without a word from the compiler.
inline void Fields(const User& user, const GuildUser& member, const GuildMemberListItem& row,
                   const TournamentBattle::GuildMember& bracketMember, const TournamentBattle::GuildInfo& bracketGuild,
                   const Raid::BattleLogData& attack, const Raid::MemberData& raider, const Raid::RescueData& call,
                   const Raid::DefeatedData& defeated, const UserDeck& deck) {
#if REFUSED == 10
  const std::string text = user.Label;
#elif REFUSED == 11
  const std::string text = user.Caption;
#elif REFUSED == 12
  const std::string text = user.SearchedCaption;
#elif REFUSED == 13
  const std::string text = member.Label;
#elif REFUSED == 14
  const std::string text = row.Label;
#elif REFUSED == 15
  const std::string text = bracketMember.Label;
#elif REFUSED == 16
  const std::string text = bracketGuild.LeaderLabel;
#elif REFUSED == 17
  const std::string text = attack.UserLabel;
#elif REFUSED == 18
  const std::string text = raider.UserLabel;
#elif REFUSED == 19
  const std::string text = call.OwnerLabel;
#elif REFUSED == 20
  const std::string text = defeated.OwnerLabel;
#elif REFUSED == 21
  const std::string text = deck.Name;
#elif REFUSED == 22
  const std::string text = deck.DisplayName;
#endif
}

}  // namespace olvane
