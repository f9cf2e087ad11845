// Every column that holds what a player typed stays a player's text: were one of them a string, `Label::SetText` and
// `Format` would take it as mark-up of ours without a word from the compiler.
#include <concepts>

#include "base/player_text.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/raid/battle_data.h"
#include "model/region/region_message_data.h"
#include "model/region/region_scores.h"
#include "model/search/guild_search.h"
#include "model/social/user_message.h"
#include "model/tournament/guild_info.h"
#include "model/tournament/top_qualifying_data.h"
#include "model/user/user.h"

namespace olvane {
namespace {

template <auto column>
constexpr bool TYPED = false;
template <class Record, auto Record::* column>
constexpr bool TYPED<column> = std::same_as<std::remove_cvref_t<decltype(std::declval<Record>().*column)>, PlayerText>;

// A player's own texts.
static_assert(TYPED<&User::Label> && TYPED<&User::Caption> && TYPED<&User::SearchedCaption>);
static_assert(TYPED<&UserDeck::Name> && TYPED<&UserDeck::DisplayName>);
static_assert(TYPED<&GuildUser::Label> && TYPED<&GuildMemberListItem::Label>);
static_assert(TYPED<&TournamentBattle::GuildMember::Label> && TYPED<&TournamentBattle::GuildInfo::LeaderLabel>);
static_assert(TYPED<&Raid::BattleLogData::UserLabel> && TYPED<&Raid::MemberData::UserLabel>);
static_assert(TYPED<&Raid::RescueData::OwnerLabel> && TYPED<&Raid::DefeatedData::OwnerLabel>);
// What a guild's members typed for it.
static_assert(TYPED<&Guild::Label> && TYPED<&Guild::Caption> && TYPED<&Guild::Tactics> && TYPED<&GuildSearch::Appeal>);
static_assert(TYPED<&TournamentBattle::GuildInfo::Label> && TYPED<&TournamentBattle::TopQualifyingGuildInfos::Label>);
static_assert(TYPED<&RegionBattle::GuildRegionBattleUnionScore::Tactics>);
// Messages and chat lines.
static_assert(TYPED<&UserMessage::Text> && TYPED<&GuildMessage::Text>);
static_assert(TYPED<&RegionBattle::GuildRegionBattleUnionMessage::Text>);
// The check itself tells a string from a player's text.
static_assert(!TYPED<&User::InviteCode> && !TYPED<&Guild::Secret>);

}  // namespace
}  // namespace olvane
