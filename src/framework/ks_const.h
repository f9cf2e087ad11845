#pragma once

#include "base/enum.h"

// Names and numbers that several features share. See also web_page_urls.h, prefs_keys.h and analytics_const.h.
namespace olvane::KsConst {

NAMED_ENUM(UrlType, Release, InputURL, Local, Stg1, Stg2, Stg3, Stg4, Stg5, Stg6, Share);

inline constexpr auto DEVICE_TYPE = "android";
// The provider code, sent as "_prov".
inline constexpr auto PROV = "";

// Keys of the answer envelope.
inline constexpr auto DIRTY = "_dirty";
inline constexpr auto ERRORS = "_errors";
inline constexpr auto ERROR_CODE = "_error_code";
inline constexpr auto ERRORTYPE = "_errortype";
inline constexpr auto MAINTENANCE = "_maintenance";
inline constexpr auto FORCE_UPDATE = "_force_update";
inline constexpr auto REVIEW = "_review";
inline constexpr auto CANCEL_GUILD_BATTLE = "_cancel_guild_battle";
inline constexpr auto RESTORE_ENABLED = "_restore_enabled";

// Keys of the roulette gacha's answer.
inline constexpr auto GACHA_RESPONSE_KEY_ROULETTE_PARENT = "ur_ticket";
inline constexpr auto GACHA_RESPONSE_KEY_ROULETTE_RATE = "current_rate";
inline constexpr auto GACHA_RESPONSE_KEY_ROULETTE_ROULETTEDATA = "roulette";

// Header kinds of the guild battle preparation page.
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_LEAGUE = "league";
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_BRAVERY = "bravery";
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_SPECIAL_REWARD = "special_reward";
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_RANKING_WITH_KING = "ranking_with_king";
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_REGION = "region";
inline constexpr auto GUILD_BATTLE_PREPARE_HEADER_TOURNAMENT = "tournament";

inline constexpr auto TAG_PLAYER = "Player";
inline constexpr auto TAG_WEAPON = "Weapon";
inline constexpr auto P_ASSET_NAME_EN = "P_English";
inline constexpr auto P_ASSET_NAME_JA = "P_Japanese";
inline constexpr auto L_ASSET_NAME_EN = "L_English";
inline constexpr auto L_ASSET_NAME_JA = "L_Japanese";

// The design screen. One that is narrower than WIDTH_BASE_RATIO counts as a long screen.
inline constexpr int UI_WIDTH = 720;
inline constexpr int UI_HEIGHT = 1280;
inline constexpr float WIDTH_BASE_RATIO = 0.5625f;
inline constexpr float HEIGHT_BASE_RATIO = 1.7778f;
inline constexpr int DAMAGE_DISPLAY_WIDTH = 700;
// Seconds for each character of a typewriter.
inline constexpr float WORD_DURATION = 0.02f;

inline constexpr int BASE_GACHA_P = 2;
inline constexpr int BASE_AP = 5;
inline constexpr float MY_POINT_RATE = 2.0f;
inline constexpr int LINE_FRONT = 1;
inline constexpr int LINE_BACK = 2;
inline constexpr int HOME_PARTITION_COUNT = 4;
inline constexpr int HOME_BOSS_MAX_DROPRATE = 25;
inline constexpr int LEVELUP_GET_POTENTIAL = 3;
inline constexpr int SLIME_ITEM_RANDOM_PERCENT = 5;
inline constexpr int BOSS_BATTLE_MEMBER_COUNT = 4;
inline constexpr int DRAGON_BATTLE_MEMBER_COUNT = 5;
inline constexpr double EVENT_KING_PUBLISH_WAIT_TIME_SECOND = 2.0;
inline constexpr int PROFILE_USER_CAPTION_LENGTH_FULL = 50;
inline constexpr int GUILD_NAME_MAX_COUNT = 20;

}  // namespace olvane::KsConst
