/*
 * Ties the key of each link to a function that opens its destination: a native page, a web view, a
 * popup or the browser. Small makers such as `Page`, `PageOf` and `WebLink` build the targets
 * whose destination is fixed. The `Open` functions instead decide when the link is followed, from
 * the link's text, the player's state, the platform or an answer of the server. `LinkTable`
 * gathers both sorts in one map, where a caller looks up the key and passes the link's text to the
 * target.
 */
#include "shell/links/link_table.h"

#include "base/text.h"
#include "deck/cost/screens.h"
#include "deck/screens.h"
#include "events/dragon/droprate/screens.h"
#include "events/dragon/map/screens.h"
#include "events/region/screens.h"
#include "events/tournament/screens.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "gacha/duel/screens.h"
#include "gacha/screens.h"
#include "guild/position/screens.h"
#include "guild/requests/screens.h"
#include "guild/screens.h"
#include "guild/search/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/account/user_twitter_parameter.h"
#include "model/core/answer.h"
#include "model/core/pager.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user_request.h"
#include "model/guild/my_guilds_api.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/region/guild_region_battle.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "platform/preferences.h"
#include "shell/application/application_util.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/google_plus_util.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/pages/page_roles.h"
#include "shell/popups/popup_manager.h"
#include "shell/shell_features.h"
#include "shell/web/screens.h"
#include "social/fav/screens.h"
#include "social/profile/screens.h"
#include "startup/account/screens.h"
#include "startup/title/screens.h"
#include "store/sharing/screens.h"
#include "store/shop/screens.h"
#include "units/display/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using namespace PageLinks;
using namespace PageLinkUtil;

// Where the pages of a link are opened by their paths.
constexpr auto& MAIN_SCENE = ScreenOf<WebViewPage>::SCENE;

// Members of the enumerations of the screens, which lie above this layer.
using GuildTab = ScreenOf<GuildPage>::TAB_STATE;

// The target keeps the two pointers and not the characters, so both names must live as long as the
// table does. String constants do.
LinkTarget PageIn(const char* sceneName, const char* pageName, Params param = {}) {
  return [=](const std::string&) { OpenNativePage(sceneName, pageName, param); };
}

LinkTarget Page(const char* pageName, Params param = {}) { return PageIn(MAIN_SCENE, pageName, param); }

// A page of the main scene, opened with its `Args`.
template <class Screen>
LinkTarget MainPage(ScreenArgs<Screen> args = {}) {
  // The parameters are made here, while the table is being built, and serve every later use of the
  // link. A value that can change during play, such as the player's guild, needs a function that
  // reads it when the link is followed, as `OpenTournament` does.
  return Page(ScreenOf<Screen>::PATH, ScreenParams<Screen>(std::move(args)));
}

// A page in the scene that its `ScreenOf` names.
template <class Screen>
LinkTarget PageOf(ScreenArgs<Screen> args = {}) {
  // Unlike in `MainPage`, the arguments themselves are kept, and the scene comes from the screen
  // and need not be the main one.
  return [=](const std::string&) { OpenNativePage<Screen>(args); };
}

void OpenWebPage(const std::string& path) {
  OpenWebView(ScreenOf<WebViewPage>::PATH, KsConst::WebPageUrl(path), MAIN_SCENE);
}
// Differs from `OpenWebPage` only in the native page that hosts the web view.
void OpenGachaPage(const std::string& path) {
  OpenWebView(ScreenOf<GachaPage>::PATH, KsConst::WebPageUrl(path), MAIN_SCENE);
}

LinkTarget WebLink(const char* path) {
  return [=](const std::string&) { OpenWebPage(path); };
}

LinkTarget GachaWebPage(const char* path) {
  return [=](const std::string&) { OpenGachaPage(path); };
}

// Fits a function without parameters to the signature of `LinkTarget`, for links whose text
// carries nothing that the function needs.
LinkTarget IgnoringText(void (*open)()) {
  return [=](const std::string&) { open(); };
}

void OpenProfile(const std::string& text) {
  // A link without a user_id leads to the player's own profile.
  const std::int64_t userId = Contains(text, "user_id") ? GetLongParam(text) : User::Me()->Id;
  OpenNativePage(MAIN_SCENE, ScreenOf<ProfilePage>::PATH, ScreenParams<ProfilePage>({.userId = userId}));
}

void OpenGuildInfo(const std::string& text) {
  // A link without a guild_id passes on no id at all, rather than a number such as 0 that could be
  // taken for one.
  const std::optional<std::int64_t> guildId =
      Contains(text, "guild_id") ? std::optional(GetLongParam(text)) : std::nullopt;
  OpenNativePage(MAIN_SCENE, ScreenOf<GuildPage>::PATH,
                 ScreenParams<GuildPage>({.guildId = guildId, .tabState = GuildTab::GuildInfo}));
}

void OpenKingBattleLog(const std::string& text) {
  constexpr int ROWS = 10;
  const std::int64_t battleId = GetLongParam(text);
  // The page opens only from within the answer, once it is known that there are logs to show. The
  // id is captured by value, because the link's text may be gone by then.
  GuildBattlesApi::Logs(battleId, 1, ROWS, [battleId](const Data& answer) {
    const Pager<GuildBattleLog> pager = AnswerOf<GuildBattlesApi::LogsAnswer>(answer)->Logs;
    if (pager.TotalCount < 1) {
      KsDialogManager::ShowAlertDialog(KsStrings::GUILD_BATTLE_PREPARE_NO_BATTLE_LOGS);
      return;
    }
    // The rows just fetched go along as the pager, so the page has its first 10 logs at hand.
    OpenNativePage(MAIN_SCENE, ScreenOf<GuildBattleLogPage>::PATH,
                   ScreenParams<GuildBattleLogPage>(
                       {.guildBattleId = battleId, .pager = pager, .type = ScreenOf<GuildBattleLogPage>::TYPE::King}));
  });
}

void OpenJoinRequests() {
  MyGuildsApi::Requests(0, [](const Data& answer) {
    const Pager<GuildUserRequest> pager = AnswerOf<MyGuildsApi::RequestsAnswer>(answer)->Requests;
    // With nobody waiting, a message takes the place of an empty page.
    if (pager.TotalCount < 1) {
      KsDialogManager::ShowDialog("承認待ちプレイヤーがいません。");
      return;
    }
    OpenNativePage(MAIN_SCENE, ScreenOf<RequestsPage>::PATH, ScreenParams<RequestsPage>({.pager = pager}));
  });
}

void OpenRegionBattle() {
  // While `PrepareEvent` gives true, the link leads to the web page about the event instead of the
  // battle page.
  if (GuildRegionBattle::PrepareEvent()) return OpenWebPage("guild_region_battle/about");
  OpenNativePage<RegionBattle::GuildRegionBattlePage>();
}

void OpenTournament() {
  // Written before the page opens, so that the page already finds the new value if it reads this
  // preference on opening.
  Preferences::SetString("prefs_kye_reopen_tounament_tab", "-1");
  ScreenArgs<TournamentBattle::GuildTournamentBattlePage> args;
  // For a player in no guild, `openGuild` keeps its default.
  if (const Rec<Guild> guild = User::Me()->JoinedGuild()) args.openGuild = guild->Id;
  OpenNativePage<TournamentBattle::GuildTournamentBattlePage>(std::move(args));
}

void OpenTransfer() {
  // Uses the web view's transfer scene, where the other web links here use the main scene.
  OpenWebView(ScreenOf<WebViewPage>::PATH, KsConst::WEB_PAGE_URL_TRANSFER(), ScreenOf<WebViewPage>::TRANSFER_SCENE);
}

void OpenPurchase() {
  // The purchase screen is a page of its own from Android 8 on, and a popup elsewhere.
  if (ApplicationUtil::IsAndroid8After()) return OpenNativePage<PurchasePage>();
  ShellFeatures::Current().ShowPurchasePopup();
}

ScreenArgs<UnitDetailPopup> Owned(const Rec<IUserUnit>& owned) {
  // An id that finds no owned record gives a null unit too, instead of reading through the null
  // record.
  return {.userUnit = owned, .unit = owned ? owned->Unit() : nullptr};
}

// The owned kinds come first, since their names contain those of the master kinds.
ScreenArgs<UnitDetailPopup> UnitDetailArgs(const std::string& text) {
  // The same number serves whichever kind the text names. In a text with user_card_id=12, the test
  // for card_id would succeed as well and look up the master card 12, not the player's own card,
  // if it came first.
  const std::int64_t id = GetLongParam(text);
  if (Contains(text, "user_card_id")) return Owned(UserCard::Find(id));
  if (Contains(text, "card_id")) return {.unit = Card::Find(id)};
  if (Contains(text, "user_beast_id")) return Owned(UserBeast::Find(id));
  if (Contains(text, "beast_id")) return {.unit = Beast::Find(id)};
  // A text that names no kind still opens the popup, with neither unit set.
  return {};
}

void OpenUnitDetail(const std::string& text) { PopupManager::CreatePopup<UnitDetailPopup>(UnitDetailArgs(text)); }

void OpenDragonDropRates() { PopupManager::CreatePopup<DragonDropRateListPopup>({}); }

void OpenTwitterPinCode() {
  const Rec<UserTwitterParameter> twitter = User::Me()->UserTwitterParameter();
  // A player without a Twitter record counts as not authorized and gets the popup for the pin
  // code.
  if (twitter && twitter->IsAuthorized) {
    KsDialogManager::ShowAlertDialog(KsStrings::TWEET_PIN_CODE_AUTHENTICATION);
  } else {
    PopupManager::CreatePopup<TwitterPinCodePopup>();
  }
}

void OpenRestoreInfo() { PopupManager::CreatePopup<RestoreInfoPopup>(); }

void StartRestore() {
  constexpr auto RESTORE = ScreenOf<InputRestorePopup>::TYPE::Restore;
  if (!ApplicationUtil::IsAndroid8After()) {
    PopupManager::CreatePopup<InputRestorePopup>({.type = RESTORE});
    return;
  }
  // From Android 8 on, the permission page comes first and is told the type, so that it knows what
  // the request is for. It is entered without a transition and leaves no entry in the history.
  PageManager::GoScene<PermissionRequestPage>({.type = RESTORE}, {.addHistory = false, .useTransition = false});
}

void OpenSlimePowder() {
  // The popups close in any case. The powder opens only when a home page is found, so elsewhere
  // the link does no more than close them.
  PopupManager::DestroyAllPopup();
  if (IHomePage* home = FindHomePage()) home->OnClickPowder();
}

void TrackBanner(const std::string& text) { BannerTracker(getStringArrayForCreateParam(text)); }

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. Its keys are views, whose characters must last as long.
const std::map<std::string_view, LinkTarget>& LinkTable() {
  // Calling an empty target throws `std::bad_function_call`, so a caller has to test the target as
  // well as the key; the two login popups have such targets. `WEB_OTHERS` and `WEB_GACHA_OTHERS`
  // take the link's whole text as the path of the page, while the other web entries have a fixed
  // path or address. A key entered twice would raise no error, and only one of its targets would
  // remain.
  static const std::map<std::string_view, LinkTarget> table{
      {PRESENT, Page(ScreenOf<PresentPage>::PATH)},
      {SCOUT, MainPage<GuildSearchPage>({.mode = GuildSearchMode::scouted})},
      {PROFILE, OpenProfile},
      {GUILD_GUILDINFO, OpenGuildInfo},
      {GUILD_TALK, MainPage<GuildPage>({.tabState = GuildTab::Talk})},
      {GUILD_MEMBER, MainPage<GuildPage>({.tabState = GuildTab::Member})},
      {STATUS_ALLOCATE, Page(ScreenOf<StatusAllocatePage>::PATH)},
      {GUILD_SEARCH, MainPage<GuildSearchTopPage>()},
      {GUILD_SEARCH_RECOMEND, MainPage<GuildSearchPage>({.mode = GuildSearchMode::recommend})},
      {HOME, PageOf<HomeQuestPage>()},
      {UNIT, Page(ScreenOf<PowerupTopPage>::PATH)},
      {GUILD_BATTLE_PREPARE, MainPage<GuildBattlePreparePage>()},
      {GUILD_BATTLE_LOG_KING, OpenKingBattleLog},
      {TITLE, PageOf<TitlePage>()},
      {POSITION, MainPage<PositionPage>()},
      {DECK, MainPage<DeckPage>()},
      {HOME_BOSS_SELECT, PageOf<DragonBattleMapPage>()},
      {REQUESTS_PAGE, IgnoringText(OpenJoinRequests)},
      {POWERUP_CARD, MainPage<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::Powerup})},
      {POWERUP_BEAST, MainPage<PowerupPage>({.tabState = POWERUP_CARD_TAB_STATE::BeastPowerup})},
      {GACHA_DUEL_RESTART, PageOf<DuelGachaPage>({.restart = true})},
      {AUTO_POWERUP, MainPage<AutoPowerupPage>()},
      {DRAGON_BATTLE_MAP, PageOf<DragonBattleMapPage>()},
      {SETTINGS, Page(ScreenOf<SettingsPage>::PATH)},
      {FOLLOWER_LIST, MainPage<FavListPage>({.tab = FavListTab::FollowerList})},
      {EVENT_REGION_TOP, IgnoringText(OpenRegionBattle)},
      {EVENT_TOURNAMENT_TOP, IgnoringText(OpenTournament)},

      {WEB_GACHA_RARE, GachaWebPage("gachas/index?tab=rare")},
      {WEB_GACHA_STEPUP, GachaWebPage("gachas/step_up")},
      {WEB_GACHA_DREAM, GachaWebPage("gachas/dream")},
      {WEB_GACHA_GACHAKEN, GachaWebPage("gachas/index?tab=gachaken")},
      {WEB_GACHA_NORMAL, GachaWebPage("gachas/index?tab=normal")},
      {WEB_GACHA_BOX, GachaWebPage("gachas/box")},
      {WEB_INVITE, WebLink("invite_friends/index")},
      {WEB_MEDAL, WebLink("exchanges/rare_medal")},
      {WEB_SERIAL, WebLink("campaigns/index")},
      {WEB_SHOP, WebLink("shops/index")},
      {WEB_OPERATION, WebLink("guilds/index")},
      {WEB_NEWS, WebLink("news/index")},
      {WEB_TRANSFER, IgnoringText(OpenTransfer)},
      {WEB_EVENT_KING_SHOP, WebLink("guild_battle_event_king/shop")},
      {WEB_DRAGON_BATTLE_SHOP, WebLink("dragon_battles/shop")},
      {WEB_BRAVE_POINT_SHOP, WebLink("exchanges/brave")},
      {WEB_PROOF_BATTLE_SHOP, WebLink("exchanges/proof?shop_type=1")},
      {WEB_PROOF_HOME_SHOP, WebLink("exchanges/proof?shop_type=2")},
      {WEB_PROOF_CARD_SHOP, WebLink("exchanges/proof?shop_type=3")},
      {WEB_RATING_RANKINGS, WebLink("guilds/rating_rankings")},
      {WEB_OTHERS, OpenWebPage},
      {WEB_GACHA_OTHERS, OpenGachaPage},

      {POPUP_EVENT_LOGIN, nullptr},
      {POPUP_NORMAL_LOGIN, nullptr},
      {POPUP_PURCHASE, IgnoringText(OpenPurchase)},
      {POPUP_UNIT_DETAIL, OpenUnitDetail},
      {POPUP_HOME_DEVIL_BOSS, IgnoringText(OpenDragonDropRates)},
      {POPUP_TWITTER_PINCODE, IgnoringText(OpenTwitterPinCode)},
      {POPUP_GOOGLE_PLUS_ONE, IgnoringText(GooglePlusUtil::ShowGooglePlusOnePopup)},
      {POPUP_REGISTER_RESTORE_ANDROID, IgnoringText(OpenRestoreInfo)},
      {POPUP_START_RESTORE_ANDROID, IgnoringText(StartRestore)},
      {POPUP_SLIME_POWDER, IgnoringText(OpenSlimePowder)},
      {EXTERNAL, OpenExternalBrowser},
      {BANNER_TRACKER, TrackBanner},
  };
  return table;
}

}  // namespace olvane
