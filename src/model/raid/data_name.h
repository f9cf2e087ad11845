/*
 * Holds the keys that tie the parts of `RaidApi::BattleAnswer` to the server's answer, so their
 * spelling must match the server's.
 */
#pragma once

namespace olvane::Raid::DataName {

// Keys of the answers.
inline constexpr auto BATTLE = "raid_battle";
inline constexpr auto ATTACK_LOG = "log";
inline constexpr auto REWARDS = "battle_rewards";
inline constexpr auto MY_DATA = "member";
inline constexpr auto MEMBERS = "mvp_members";
inline constexpr auto LOGS = "latest_logs";
inline constexpr auto BASE_DAMAGE = "base_damage";

}  // namespace olvane::Raid::DataName
