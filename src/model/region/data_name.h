/*
 * Holds the keys under which the region battle's answers are read, so that the page, the talks,
 * the history and the featured guilds share one spelling.
 */
#pragma once

// The keys of the region battle's answers, and of the parameters of its page and popups.
namespace olvane::RegionBattle::DataName {

inline constexpr auto DATA_UNION_SCORES = "union_scores";
// Read at the top of the page's answer, and again inside each featured guild.
inline constexpr auto DATA_GUILD_SCORE = "guild_score";
inline constexpr auto DATA_REGION_STATUSES = "region_statuses";
inline constexpr auto DATA_ATTACKABLE_REGIONS = "attackable_regions";
// The page keeps this as `LastBattleInfo`, the featured guilds as `UpdatedBattleInfo`.
inline constexpr auto DATA_UPDATED_BATTLE_INFO = "updated_battle_info";
// The constant and its text differ; the text is what must match the answer.
inline constexpr auto DATA_EVENT_CHANGES = "event_changed";
inline constexpr auto DATA_UNION_MESSAGES = "normal_union_messages";
inline constexpr auto DATA_UNION_AUTHORITY_MESSAGES = "special_union_messages";
inline constexpr auto DATA_GUILD_MESSAGES = "guild_messages";
inline constexpr auto DATA_GUILD_STAMP_IDS = "guild_stamp_ids";
inline constexpr auto DATA_UNION_TACTIC_UPDATED_AT = "union_tactic_updated_at";
inline constexpr auto DATA_UNION_TACTIC_UPDATED_USER_ID = "union_tactic_updated_user_id";
inline constexpr auto DATA_FEATURES = "features";
inline constexpr auto DATA_GUILD_SCORE_FOR_GUILD_BATTLE_PREPARE = "guild_region_battle_guild_score";
inline constexpr auto DATA_ENEMY_GUILD_SCORE_FOR_GUILD_BATTLE_PREPARE = "enemy_guild_region_battle_guild_score";

}  // namespace olvane::RegionBattle::DataName
