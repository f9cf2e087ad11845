/*
 * Gives each in-app web page a named function that returns its address. Nearly all hand a path to
 * WebPageUrl, which sets it behind the game server's base URL and "web/". The base comes from the
 * function given to SetBaseUrlSource, which therefore has to be set before such an address is
 * asked for. A returned string is a snapshot: one kept across a change of server still leads to
 * the old one. One page lies directly under the base URL, and two functions return a bare
 * fragment.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The server's in-app web pages. Each URL is made when asked for, so it follows a change of server.
namespace olvane::KsConst {

// The request road tells where the game server's current base URL, which ends in "/", can be had.
void SetBaseUrlSource(std::function<std::string()> source);
// Calls the source each time and needs one to be set. IsGameServerUrl tests for that itself; other
// callers rely on it.
std::string BaseUrl();
// Whether the address leads to the game server itself: its scheme, host and port. False before a server is known.
bool IsGameServerUrl(std::string_view url);
// Adds `path` as it stands, query included and nothing escaped. It takes no leading slash: with a
// base of "B/", "news/index" gives "B/web/news/index".
std::string WebPageUrl(std::string_view path);

inline std::string WEB_PAGE_URL_SHOP() { return WebPageUrl("shops/index"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON1() { return WebPageUrl("lessons/battle_rule1"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON2() { return WebPageUrl("lessons/battle_rule2"); }
inline std::string WEB_PAGE_URL_GUILD_SHOP() { return WebPageUrl("shops/guild"); }
// The path is the index of the guilds section, which the name does not tell.
inline std::string WEB_PAGE_URL_OPERATION() { return WebPageUrl("guilds/index"); }
inline std::string WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX() { return WebPageUrl("guild_battle_event_king/index"); }
inline std::string WEB_PAGE_URL_RATING_INFO() { return WebPageUrl("guilds/rating_info"); }
inline std::string WEB_PAGE_URL_RATING_RANKINGS() { return WebPageUrl("guilds/rating_rankings"); }
inline std::string WEB_PAGE_URL_RATING_REWARDS() { return WebPageUrl("guilds/rating_rewards"); }
inline std::string WEB_PAGE_URL_GUILD_REGION_BATTLE_INDEX() { return WebPageUrl("guild_region_battle/index"); }
inline std::string WEB_PAGE_URL_GUILD_REGION_BATTLE_ABOUT() { return WebPageUrl("guild_region_battle/about"); }
inline std::string WEB_PAGE_URL_GUILD_REGION_BATTLE_RANKING() { return WebPageUrl("guild_region_battle/ranking/show"); }
inline std::string WEB_PAGE_URL_GUILD_REGION_BATTLE_REWARDS() {
  return WebPageUrl("guild_region_battle/rewards/index");
}
inline std::string WEB_PAGE_URL_GUILD_REGION_BATTLE_TACTIC() { return WebPageUrl("guild_region_battle/tactic/index"); }
// A page with a path of its own, not WEB_PAGE_URL_GUILD_RANKING_BATTLE_INDEX with a query added.
inline std::string WEB_PAGE_URL_GUILD_RANKING_BATTLE_WITH_EVENT_KING() {
  return WebPageUrl("guild_ranking_battle_with_event_king/index");
}
inline std::string WEB_PAGE_URL_GUILD_RANKING_BATTLE_INDEX() { return WebPageUrl("guild_ranking_battle/index"); }
inline std::string WEB_PAGE_URL_MEDAL() { return WebPageUrl("exchanges/rare_medal"); }
// The page of WEB_PAGE_URL_MEDAL with a query. Since the address already holds a "?", a further
// parameter has to be joined with "&".
inline std::string WEB_PAGE_URL_MEDAL_ITEM() { return WebPageUrl("exchanges/rare_medal?tab=item"); }
inline std::string WEB_PAGE_URL_BRAVE_POINT() { return WebPageUrl("exchanges/brave"); }
// This and the next two share one path and differ only in shop_type. The numbers are part of the
// request, so they are not free to be renumbered here.
inline std::string WEB_PAGE_URL_PROOF_BATTLE() { return WebPageUrl("exchanges/proof?shop_type=1"); }
inline std::string WEB_PAGE_URL_PROOF_HOME() { return WebPageUrl("exchanges/proof?shop_type=2"); }
inline std::string WEB_PAGE_URL_PROOF_CARD() { return WebPageUrl("exchanges/proof?shop_type=3"); }
inline std::string WEB_PAGE_URL_NEWS() { return WebPageUrl("news/index"); }
// The spelling "inqueries" is part of the path that is requested, so it cannot be changed on this
// side alone.
inline std::string WEB_PAGE_URL_INQUIRY() { return WebPageUrl("inqueries/index"); }
inline std::string WEB_PAGE_URL_INVITE() { return WebPageUrl("invite_friends/index"); }
inline std::string WEB_PAGE_URL_HELP() { return WebPageUrl("helps/index"); }
// Leads to the index of the campaigns section, in spite of the name.
inline std::string WEB_PAGE_URL_SERIAL() { return WebPageUrl("campaigns/index"); }
// The rare, gachaken and normal draws are tabs of the one page gachas/index, while the step-up,
// dream, box and panel draws have paths of their own.
inline std::string WEB_PAGE_URL_GACHA_RARE() { return WebPageUrl("gachas/index?tab=rare"); }
inline std::string WEB_PAGE_URL_GACHA_STEPUP() { return WebPageUrl("gachas/step_up"); }
inline std::string WEB_PAGE_URL_GACHA_DREAM() { return WebPageUrl("gachas/dream"); }
inline std::string WEB_PAGE_URL_GACHA_GACHAKEN() { return WebPageUrl("gachas/index?tab=gachaken"); }
inline std::string WEB_PAGE_URL_GACHA_NORMAL() { return WebPageUrl("gachas/index?tab=normal"); }
inline std::string WEB_PAGE_URL_GACHA_BOX() { return WebPageUrl("gachas/box"); }
inline std::string WEB_PAGE_URL_GACHA_PANEL() { return WebPageUrl("gachas/panel"); }
// This and the next three open the page of WEB_PAGE_URL_BATTLE_LESSON1 and differ only in the tab
// they name.
inline std::string WEB_PAGE_URL_BATTLE_LESSON1BASE() { return WebPageUrl("lessons/battle_rule1?tab=base"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON1VAN() { return WebPageUrl("lessons/battle_rule1?tab=van"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON1REAR() { return WebPageUrl("lessons/battle_rule1?tab=rear"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON1DRAGON() { return WebPageUrl("lessons/battle_rule1?tab=dragon"); }
inline std::string WEB_PAGE_URL_BATTLE_LESSON2COM() { return WebPageUrl("lessons/battle_rule2?tab=com"); }
inline std::string WEB_PAGE_URL_LIMITBREAK() { return WebPageUrl("lessons/limitbreak"); }
inline std::string WEB_PAGE_URL_SUBBREAK() { return WebPageUrl("lessons/subbreak"); }
// Lies under campaigns, not under lessons as the two before it do.
inline std::string WEB_PAGE_URL_SKILLLIMIT() { return WebPageUrl("campaigns/max_skillup"); }
inline std::string WEB_PAGE_URL_AGREEMENTS() { return WebPageUrl("agreements/index"); }
inline std::string WEB_PAGE_URL_AGREEMENTS_PRIVACY() { return WebPageUrl("agreements/privacy"); }
inline std::string WEB_PAGE_URL_AGREEMENTS_GEM() { return WebPageUrl("agreements/gem"); }
// Lies under "my/", apart from the agreements/gem page above.
inline std::string WEB_PAGE_URL_INFORMATION_GEM() { return WebPageUrl("my/jewels"); }
// Built on BaseUrl itself, so the address has no "web/" in it: a base of "B/" gives
// "B/nocontest.html".
inline std::string WEB_PAGE_URL_CANCEL_GUILD_BATTLE() { return BaseUrl() + "nocontest.html"; }
inline std::string WEB_PAGE_URL_TRANSFER() { return WebPageUrl("transfer/index"); }
inline std::string WEB_PAGE_URL_RECOMMEND() { return WebPageUrl("news/campaign"); }
inline std::string WEB_PAGE_URL_EXCHANGE() { return WebPageUrl("news/exchange"); }
inline std::string WEB_PAGE_URL_ROOKIE_START_DASH() { return WebPageUrl("campaigns/rookie_start_dash"); }
inline std::string WEB_PAGE_URL_DORAGON_BOOST() { return WebPageUrl("dragon_boost/index"); }
// A fragment alone, without server or path: it means something only together with a page's
// address.
inline std::string WEB_PAGE_URL_DORAGON_BOOST_LIST() { return "#boost_list"; }
inline std::string WEB_PAGE_URL_DRAGONBATTLE() { return WebPageUrl("dragon_battles/index"); }
// Also a fragment alone. It does not ask for the base URL, so it works before a source is set.
inline std::string WEB_PAGE_URL_ANCHOR_DRAGONBATTLE_GUERRILLA() { return "#guerrilla_schedule"; }
inline std::string WEB_PAGE_URL_DRAGONBATTLE_RECOMMEND() { return WebPageUrl("dragon_battles/recommended_dragons"); }
inline std::string WEB_PAGE_URL_DRAGONBATTLE_SHOP() { return WebPageUrl("dragon_battles/shop"); }
inline std::string WEB_PAGE_URL_SPECIAL_REWARD_BATTLE_INDEX() { return WebPageUrl("campaigns/special_reward_battle"); }
inline std::string WEB_PAGE_URL_SCOUT_INDEX() { return WebPageUrl("scout/index"); }
inline std::string WEB_PAGE_URL_CAPTURE_INDEX() { return WebPageUrl("captures/index"); }
inline std::string WEB_PAGE_URL_GUILD_BATTLE_EVENT_INDEX() { return WebPageUrl("guild_battle_event/index"); }
inline std::string WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_SHOP() { return WebPageUrl("guild_battle_event_king/shop"); }
// The path has "leagues" in the plural, though the name has the singular.
inline std::string WEB_PAGE_URL_GUILD_BATTLE_EVENT_LEAGUE() { return WebPageUrl("guild_battle_event_leagues/index"); }
inline std::string WEB_PAGE_URL_TOURNAMENT_ABOUT() { return WebPageUrl("tournament/about"); }
inline std::string WEB_PAGE_URL_TOURNAMENT_REWARDS() { return WebPageUrl("tournament/rewards"); }
inline std::string WEB_PAGE_URL_DAMAGE_RANKING() { return WebPageUrl("bravery_ranking/index"); }
// Lies under bravery_ranking beside the address above, not under guild_battle_event.
inline std::string WEB_PAGE_URL_GUILD_BATTLE_EVENT_BRAVERY() { return WebPageUrl("bravery_ranking/event"); }
inline std::string WEB_PAGE_URL_RAID_INDEX() { return WebPageUrl("raid_event/index"); }

}  // namespace olvane::KsConst
