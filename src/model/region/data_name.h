#pragma once

// The keys of the region battle's answers, and of the parameters of its page and popups.
namespace olvane::RegionBattle::DataName {

inline constexpr auto DATA_UNION_SCORES = "union_scores";
inline constexpr auto DATA_GUILD_SCORE = "guild_score";
inline constexpr auto DATA_REGION_STATUSES = "region_statuses";
inline constexpr auto DATA_ATTACKABLE_REGIONS = "attackable_regions";
inline constexpr auto DATA_UPDATED_BATTLE_INFO = "updated_battle_info";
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

inline constexpr auto PARAM_DATA = "data";
inline constexpr auto PARAM_REGION = "region";
inline constexpr auto PARAM_REGION_STATUS = "region_status";
inline constexpr auto PARAM_OWNING_ID = "owning_id";
inline constexpr auto PARAM_HAS_AUTHORITY = "has_authority";
inline constexpr auto PARAM_HOME_UNION_ID = "home_union_id";
inline constexpr auto PARAM_IS_HISTORY = "is_history";
inline constexpr auto PARAM_IS_ATTACK_CURRENT = "is_attack_current";
inline constexpr auto PARAM_IS_ATTACKABLE = "is_attackable";
inline constexpr auto PARAM_IS_ATTACKED = "is_attacked";
inline constexpr auto PARAM_LAST_BATTLE_INFO = "last_battle_datetime";
inline constexpr auto PARAM_DELEGATE_SELECT_ATTACK = "delegate_select_attack";
inline constexpr auto PARAM_DELEGATE_INIT_HISTORY = "init_history_delegate";
inline constexpr auto PARAM_MESSAGE_DATA = "message_data";
inline constexpr auto PARAM_FEATURED_JOINED_UNION_ID = "joined_union_id";
inline constexpr auto PARAM_FEATURED_GUILDS = "featured_guilds";

}  // namespace olvane::RegionBattle::DataName
