#pragma once

namespace olvane::Raid::DataName {

// Parameters of the battle page and its popups.
inline constexpr auto SUMMON = "summon";
inline constexpr auto BATTLE_DATA = "battleData";
inline constexpr auto RESCUE_USER = "rescueUser";
inline constexpr auto RESULT_TEMPLATE = "raidEventBattleResult";
inline constexpr auto ID = "id";
inline constexpr auto BATTLE_CTRL = "battle_ctrl";

// Keys of the answers.
inline constexpr auto BATTLE = "raid_battle";
inline constexpr auto ATTACK_LOG = "log";
inline constexpr auto REWARDS = "battle_rewards";
inline constexpr auto MY_DATA = "member";
inline constexpr auto MEMBERS = "mvp_members";
inline constexpr auto LOGS = "latest_logs";
inline constexpr auto BASE_DAMAGE = "base_damage";

}  // namespace olvane::Raid::DataName
