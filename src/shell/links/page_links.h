/*
 * Holds the strings that choose a link's target: `PageLinkUtil::Open` looks a link's `PageName` up
 * in `LinkTable`. A key has an effect only once that table has a row with a function for it. The
 * text must match, not the constant's name, and the two differ in several places below, so take
 * neither from the other. The constants are arrays, so == between two of them compares addresses;
 * compare through `std::string` or `std::string_view`.
 */
#pragma once

// The keys of links, as the server spells them.
namespace olvane::PageLinks {

// `inline` lets the files that include this header share one definition of each array.
inline constexpr char NO_LINK[] = "no_link";
inline constexpr char PRESENT[] = "present";
inline constexpr char SCOUT[] = "scout";
inline constexpr char PROFILE[] = "profile";
inline constexpr char GUILD_GUILDINFO[] = "guild_guildinfo";
inline constexpr char GUILD_TALK[] = "guild_talk";
inline constexpr char GUILD_MEMBER[] = "guild_member";
inline constexpr char STATUS_ALLOCATE[] = "status_allocate";
inline constexpr char GUILD_SEARCH[] = "guild_search";
// The value has "recommend" with two m's, the name has one.
inline constexpr char GUILD_SEARCH_RECOMEND[] = "guild_search_recommend";
inline constexpr char HOME[] = "home";
inline constexpr char UNIT[] = "unit";
inline constexpr char GUILD_BATTLE_PREPARE[] = "guild_battle_prepare";
inline constexpr char GUILD_BATTLE_LOG_KING[] = "guild_battle_log_king";
inline constexpr char TITLE[] = "title";
inline constexpr char POSITION[] = "position";
inline constexpr char DECK[] = "deck";
inline constexpr char HOME_BOSS_SELECT[] = "home_boss_select";
inline constexpr char REQUESTS_PAGE[] = "requests_page";
inline constexpr char POWERUP_CARD[] = "powerup_card";
inline constexpr char POWERUP_BEAST[] = "powerup_beast";
// The value begins with the plural "gachas".
inline constexpr char GACHA_DUEL_RESTART[] = "gachas_duel_restart";
inline constexpr char AUTO_POWERUP[] = "auto_powerup";
inline constexpr char DRAGON_BATTLE_MAP[] = "dragon_battle_map";
inline constexpr char SETTINGS[] = "settings";
inline constexpr char FOLLOWER_LIST[] = "follower_list";
inline constexpr char EVENT_REGION_TOP[] = "event_region_top";
// The value has no "event_" in front, unlike that of `EVENT_REGION_TOP`.
inline constexpr char EVENT_TOURNAMENT_TOP[] = "tournament_top";
inline constexpr char WEB_GACHA_RARE[] = "web_gacha_rare";
inline constexpr char WEB_GACHA_STEPUP[] = "web_gacha_stepup";
inline constexpr char WEB_GACHA_DREAM[] = "web_gacha_dream";
inline constexpr char WEB_GACHA_GACHAKEN[] = "web_gacha_gachaken";
inline constexpr char WEB_GACHA_NORMAL[] = "web_gacha_normal";
inline constexpr char WEB_GACHA_BOX[] = "web_gacha_box";
inline constexpr char WEB_INVITE[] = "web_invite";
inline constexpr char WEB_MEDAL[] = "web_medal";
inline constexpr char WEB_SERIAL[] = "web_serial";
inline constexpr char WEB_SHOP[] = "web_shop";
// The value is spelled without the second "i" of the name. It has to equal what the server sends,
// so it must not be tidied on this side alone.
inline constexpr char WEB_OPERATION[] = "web_operaton";
inline constexpr char WEB_NEWS[] = "web_news";
// This value and that of `WEB_RATING_RANKINGS` lack the "web_" prefix, so a test for that prefix
// would miss both.
inline constexpr char WEB_TRANSFER[] = "transfer";
inline constexpr char WEB_EVENT_KING_SHOP[] = "web_event_king_shop";
inline constexpr char WEB_DRAGON_BATTLE_SHOP[] = "web_dragon_battle_shop";
inline constexpr char WEB_BRAVE_POINT_SHOP[] = "web_brave_point_shop";
inline constexpr char WEB_PROOF_BATTLE_SHOP[] = "web_proof_battle_shop";
inline constexpr char WEB_PROOF_HOME_SHOP[] = "web_proof_home_shop";
inline constexpr char WEB_PROOF_CARD_SHOP[] = "web_proof_card_shop";
inline constexpr char WEB_RATING_RANKINGS[] = "rating_rankings";
// Also made on this side: a banner's redirect with none of the known markers becomes this key,
// with the rest of the address as the link's text.
inline constexpr char WEB_OTHERS[] = "web_others";
inline constexpr char WEB_GACHA_OTHERS[] = "web_gacha_others";
inline constexpr char POPUP_EVENT_LOGIN[] = "popup_event_login";
inline constexpr char POPUP_NORMAL_LOGIN[] = "popup_normal_login";
inline constexpr char POPUP_PURCHASE[] = "popup_purchase";
inline constexpr char POPUP_UNIT_DETAIL[] = "popup_unit_detail";
inline constexpr char POPUP_HOME_DEVIL_BOSS[] = "popup_home_devil_boss";
inline constexpr char POPUP_TWITTER_PINCODE[] = "popup_twitter_pincode";
inline constexpr char POPUP_GOOGLE_PLUS_ONE[] = "popup_google_plus_one";
inline constexpr char POPUP_REGISTER_RESTORE_ANDROID[] = "popup_register_restore_android";
inline constexpr char POPUP_START_RESTORE_ANDROID[] = "popup_start_restore_android";
inline constexpr char POPUP_SLIME_POWDER[] = "popup_slime_powder";
inline constexpr char EXTERNAL[] = "external";
inline constexpr char BANNER_TRACKER[] = "banner_tracker";

}  // namespace olvane::PageLinks
