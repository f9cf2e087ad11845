/*
 * Names the texts under which search conditions and battle state are stored, so that the code that
 * saves a value and the code that reads it agree. The constant's name may change freely, but a
 * changed text would leave the saved value behind under the old key. Several texts differ from
 * their constants' names, so copy a text from here and don't derive it from the name. Each text
 * must stay unique, since two equal ones would share a single stored value.
 */
#pragma once

// Preference keys. They are on players' devices, so their spelling is fixed.
namespace olvane::KsConst {

// The last conditions of the player, guild and rookie searches.
inline constexpr auto PREFS_KEY_USER_SEARCH_FIRST_MOOD_ID = "UserSearchFirstMoodId";
inline constexpr auto PREFS_KEY_USER_SEARCH_SECOND_MOOD_ID = "UserSearchSecondMoodId";
// First and second choices have a key each, as the moods do, so one can be stored without touching
// the other.
inline constexpr auto PREFS_KEY_USER_SEARCH_FIRST_APPEAL_ID = "UserSearchFirstAppealId";
inline constexpr auto PREFS_KEY_USER_SEARCH_SECOND_APPEAL_ID = "UserSearchSecondAppealId";
inline constexpr auto PREFS_KEY_USER_SEARCH_NEEDED_ATK_DFN_SUM_ID = "UserSearchNeededAtkDfnSumId";
inline constexpr auto PREFS_KEY_USER_SEARCH_NEEDED_BATTLE_POSITION_ID = "UserSearchNeededBattlePositionId";
inline constexpr auto PREFS_KEY_USER_SEARCH_STAY_TERM_ID = "UserSearchStayTermId";
// The text has User in the singular, while the constant has USERS. The guild key below differs in
// the same way.
inline constexpr auto PREFS_KEY_USER_SEARCH_NEEDED_USERS_COUNT_ID = "UserSearchNeededUserCountId";
inline constexpr auto PREFS_KEY_USER_SEARCH_HIGH_ATTEND1 = "UserSearchHighAttend1";
inline constexpr auto PREFS_KEY_USER_SEARCH_HIGH_ATTEND2 = "UserSearchHighAttend2";
inline constexpr auto PREFS_KEY_USER_SEARCH_HIGH_ATTEND3 = "UserSearchHighAttend3";
inline constexpr auto PREFS_KEY_USER_SEARCH_SEARCH_ORDER_ID = "UserSearchSearchOrderId";
// The sort choice is spread over three keys: a sprite name, a frame name and the sort itself.
// Write them together, or a restored screen could show one choice and apply another.
inline constexpr auto PREFS_KEY_USER_SEARCH_SORT_BUTTON_SPRITE_NAME = "UserSearchSortButtonSpriteName";
inline constexpr auto PREFS_KEY_USER_SEARCH_SORT_FRAME_NAME = "UserSearchSortFrameName";
inline constexpr auto PREFS_KEY_USER_SEARCH_SORT = "UserSearchSort";

// Repeats each key of the player search with a Guild prefix, which keeps the two searches from
// overwriting each other. A condition added to both needs a key in both groups.
inline constexpr auto PREFS_KEY_GUILD_SEARCH_FIRST_MOOD_ID = "GuildSearchFirstMoodId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SECOND_MOOD_ID = "GuildSearchSecondMoodId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_FIRST_APPEAL_ID = "GuildSearchFirstAppealId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SECOND_APPEAL_ID = "GuildSearchSecondAppealId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_NEEDED_ATK_DFN_SUM_ID = "GuildSearchNeededAtkDfnSumId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_NEEDED_BATTLE_POSITION_ID = "GuildSearchNeededBattlePositionId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_STAY_TERM_ID = "GuildSearchStayTermId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_NEEDED_USERS_COUNT_ID = "GuildSearchNeededUserCountId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_HIGH_ATTEND1 = "GuildSearchHighAttend1";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_HIGH_ATTEND2 = "GuildSearchHighAttend2";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_HIGH_ATTEND3 = "GuildSearchHighAttend3";
// This key and the next three up to the rating have no counterpart in the player search.
inline constexpr auto PREFS_KEY_GUILD_SEARCH_AUTO_APPROVAL = "GuildSearchAutoApproval";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_ROOKIE = "GuildSearchRookie";
// The text says Guild once, where the constant says it twice; the rating key does the same.
inline constexpr auto PREFS_KEY_GUILD_SEARCH_GUILD_GRADE_ID = "GuildSearchGradeId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_GUILD_RATING_ID = "GuildSearchRatingId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SEARCH_ORDER_ID = "GuildSearchSearchOrderId";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SORT_BUTTON_SPRITE_NAME = "GuildSearchSortButtonSpriteName";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SORT_FRAME_NAME = "GuildSearchSortFrameName";
inline constexpr auto PREFS_KEY_GUILD_SEARCH_SORT = "GuildSearchSort";

// These texts begin with Rookie alone, without the Search that the constants carry.
// GuildSearchRookie above is a separate key of the guild search.
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_ATTEND_COUNT = "RookieAttendCount";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_LEVEL = "RookieLevel";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_MAX_ATK_DFN_SUM = "RookieMaxAtkDfnSum";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_MAX_DAMAGE = "RookieMaxDamage";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_MAX_YELL = "RookieMaxYell";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_MAX_YELL_COUNT = "RookieMaxYellCount";
inline constexpr auto PREFS_KEY_ROOKIE_SEARCH_SEARCH_ORDER = "RookieSearchOrder";

// The state of a live guild battle.
inline constexpr auto PREFS_KEY_HEART_INVOKED_GUILD_USER_IDS = "HeartInvokedGuildUserIds";
inline constexpr auto PREFS_KEY_SUBBREAK_INVOKED_GUILD_USER_IDS = "SubbreakInvokedGuildUserIds";
inline constexpr auto PREFS_KEY_LAST_MESSAGE_UNIX_TIME = "LastMessageUnixTime";
inline constexpr auto PREFS_KEY_LAST_BATTLE_LOG_UNIX_TIME = "LastBattleLogUnixTime";
// The text ends in UnitTime, unlike its neighbours. Values are stored under exactly this spelling,
// so it stays.
inline constexpr auto PREFS_KEY_LAST_AP_RECOVER_UNIX_TIME = "LastApRecoverUnitTime";
inline constexpr auto PREFS_KEY_LAST_SPECIAL_INVOKED_UNIX_TIME = "LastSpecialInvokedUnixTime";
inline constexpr auto PREFS_KEY_LAST_DRAGON_BREAK_UNIX_TIME = "LastDragonBreakUnixTime";

}  // namespace olvane::KsConst
