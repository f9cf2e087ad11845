#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "deck/deck_util.h"
#include "deck/open/open_deck_beast_list_ctrl.h"
#include "deck/open/open_deck_sphere_list_ctrl.h"
#include "deck/screens.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "events/campaigns/event_daily_mission_list_popup.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/droprate/dragon_drop_rate_list_popup.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/droprate/screens.h"
#include "events/dragon/result/dragon_battle_result_ctrl.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/raid_event_support_request_list_item.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/scout/scout_page.h"
#include "events/scout/scout_result_ctrl.h"
#include "framework/web_page_urls.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/variants/collabo_gacha_wo.h"
#include "guild/guild_page.h"
#include "guild/member/list_item_member_ctrl.h"
#include "guild/requests/screens.h"
#include "guild/search/guild_search_item.h"
#include "guild/search/guild_search_page.h"
#include "guild/search/player_search_base_page.h"
#include "guild/search/screens.h"
#include "guild/stamp/stamp_popup.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/prepare/battle_result_items.h"
#include "guildbattle/prepare/guild_battle_log_page.h"
#include "guildbattle/prepare/screens.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/login/home_login_bonus_popup.h"
#include "home/login/login_bonus_popup.h"
#include "home/missions/home_mission_list_item_ctrl.h"
#include "home/missions/home_mission_list_popup.h"
#include "home/missions/screens.h"
#include "home/popups/home_recommend_popup.h"
#include "home/popups/news_popup.h"
#include "home/presents/accepted_present_ctrl.h"
#include "home/presents/present_item_ctrl.h"
#include "home/presents/present_page.h"
#include "home/presents/screens.h"
#include "model/guild/guild.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_scout.h"
#include "model/user/user.h"
#include "server/rewards.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "social/block/screens.h"
#include "social/fav/screens.h"
#include "social/hello/select_hello_popup.h"
#include "social/lists/base_user_list.h"
#include "social/messages/message_list_ctrl.h"
#include "social/messages/message_list_item_ctrl.h"
#include "store/shop/purchase_popup_ctrl.h"
#include "store/shop/screens.h"
#include "tests/support/bad_answer_rows.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/story_steps.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"

namespace olvane {
namespace {

// The rows that a screen makes of an answer's list, under the object of that name, by the start of their names.
std::size_t RowsIn(const char* parent, std::string_view prefix) {
  const Ref<SceneObject> table = World::Find(parent);
  if (!table) return 0;
  return static_cast<std::size_t>(std::ranges::count_if(
      table->Children(), [&](const Ref<SceneObject>& child) { return child->Name().starts_with(prefix); }));
}

// The rows under the current page's object of that id, by the start of their names.
std::size_t RowsInPart(const char* id, std::string_view prefix) {
  const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
  const Ref<SceneObject> table = page ? page->FindById(id) : nullptr;
  if (!table) return 0;
  return static_cast<std::size_t>(std::ranges::count_if(
      table->Children(), [&](const Ref<SceneObject>& child) { return child->Name().starts_with(prefix); }));
}

// The objects below the named one, at any depth, whose names end so.
std::size_t NamedBelow(const Ref<SceneObject>& parent, std::string_view suffix) {
  std::size_t named = 0;
  for (const Ref<SceneObject>& child : parent ? parent->Children() : std::vector<Ref<SceneObject>>{}) {
    named += (child->Name().ends_with(suffix) ? 1 : 0) + NamedBelow(child, suffix);
  }
  return named;
}

class Opener : public JourneyTest {
 public:
  explicit Opener(const std::string& scenario) : JourneyTest(scenario) {}
  using JourneyTest::OpenPage;
  using JourneyTest::OpenPopup;
  using JourneyTest::player;
  using JourneyTest::server;
  using JourneyTest::SignIn;
  using JourneyTest::StartGame;
};

// Copies the table's first row of the pattern, each with an id of its own, until the pattern has as many rows.
void GrowTable(server::Table& table, std::size_t count, const server::Row& pattern = {}) {
  const server::Row first = table.AtBy(pattern);
  while (static_cast<std::size_t>(table.Count(pattern)) < count) table.Insert(first.With({{"id", nullptr}}));
}

void OpensTheDragonMissions(Opener& test) { test.StartGame().Tap("bossButton").Sees("そよ風の丘").Tap("ミッション"); }

// A dragon felled by the first round of hits, which drops its egg and pays a sure reward of each rarity, to the
// result's tiles.
void WinsADragonBattle(Opener& test) {
  for (server::Row& row : test.server["dragon_parameters"].All()) row["hp"] = 300;
  for (server::Row& row : test.server["dragons"].All()) row.Set({{"drop_rate", 100}, {"max_drop_rate", 100}});
  test.server["dragon_rewards"].Clear();
  for (const int set : {1, 2}) {
    test.server["dragon_rewards"].Insert({{"reward_set_id", set},
                                          {"level_from", 1},
                                          {"kind", 1},
                                          {"item_id", 81},
                                          {"amount_from", 1},
                                          {"amount_to", 1},
                                          {"rate", 100},
                                          {"rarity", 1}});
  }
  test.StartGame().Tap("bossButton").Tap("そよ風の丘").Tap("探索する");
  const auto page = [] { return World::FindComponent<HomeBossPage>(); };
  test.player.WaitFor([&] { return page() && page()->CanStartAttackTap(); }, 30).TapAt({360, 640});
  for (std::size_t orb = 0; orb < User::Me()->DragonBattleMembers().size(); ++orb) {
    test.player.WaitFor([&] { return page()->InHitTime(); }, 10).TapAt({360, 640});
    test.player.WaitFor([&] { return !page()->InHitTime(); }, 5);
  }
  test.player.WaitFor("獲得報酬", 40);
}

// The result's tiles of the drops ("1…") or of the rewards ("2…").
std::size_t ResultTiles(char kind) {
  return static_cast<std::size_t>(
      std::ranges::count_if(World::FindComponents<DragonBattle::DragonBattleResultItemCtrl>(),
                            [&](const auto& tile) { return tile->Object()->Name().starts_with(kind); }));
}

// The sheets of the day's login bonuses that played, each until it was tapped away.
std::size_t loginSheetsPlayed = 0;

void TapsThroughTheLoginBonuses(Opener& test) {
  loginSheetsPlayed = 0;
  test.StartGame();
  Ref<SceneObject> playing;
  for (int tap = 0; tap < 100 && PopupManager::IsPopupShowing(); ++tap) {
    if (!playing) {
      if (const Ref<LoginBonusPopup> sheet = World::FindComponent<LoginBonusPopup>()) {
        playing = sheet->Object();
        ++loginSheetsPlayed;
      }
    }
    if (test.player.CanSee("タップして次へ")) {
      test.player.TapAt({360, 640}).Wait(0.6f);
    } else {
      test.player.Wait(0.3f);
    }
  }
}

void OpensTheStamps(Opener& test) { test.StartGame().Tap("buttonGuild").Tap("トーク").Tap("stampButton"); }

// Every other player's deck in use holds as many main dragons, each the deck's first with its dragon break set, so
// that its dragons and its breaks are as many.
void GrowsTheDecksDragons(TestServer& server, std::size_t count) {
  for (const server::Row& deck : server["user_decks"].Where({{"used", true}})) {
    if (deck["user_id"] == 1) continue;
    const server::Rows mains = server["user_deck_beasts"].Where({{"user_deck_id", deck.Id()}, {"kind", 1}});
    if (mains.empty()) continue;
    const server::Row first = mains.front();
    const server::Row* heart = server["user_beast_hearts"].FindBy({{"user_beast_id", first["user_beast_id"]}});
    if (!heart) continue;
    const server::Row set{{"user_deck_id", deck.Id()}, {"heart_id", (*heart)["heart_id"]}};
    if (!server["user_deck_hearts"].FindBy(set)) {
      server["user_deck_hearts"].Insert(
          set.With({{"user_id", deck["user_id"]}, {"user_beast_id", first["user_beast_id"]}}));
    }
    server["user_deck_beasts"].EraseWhere({{"user_deck_id", deck.Id()}, {"kind", 1}});
    for (std::size_t at = 0; at < count; ++at) {
      server["user_deck_beasts"].Insert(first.With({{"id", nullptr}, {"leader", at == 0}}));
    }
  }
}

// Draws five out of the wonder box and skips to its drum, which has every prize that the answer drew.
void DrawsFromTheWonderBox(Opener& test) {
  using Phase = NormalGachaMain::GACHA_PHASE;
  const auto isIn = [](Phase phase) {
    const Ref<NormalGachaMain> presentation = World::FindComponent<NormalGachaMain>();
    return presentation && presentation->Phase() == phase;
  };
  test.StartGame().Tap("buttonGacha").Sees("レアガチャ10連").ScrollTo("ワンダーガチャ");
  test.player.Tap(Target("5回引く").Nth(1)).Sees("ガチャを引く確認").Tap("引く");
  test.player.WaitFor([&] { return isIn(Phase::START_WAIT_SWORD); }, 30).Swipe(Toward::Up);
  test.player.WaitFor([&] { return !isIn(Phase::START_WAIT_SWORD); });
  if (isIn(Phase::SWORD_EVOLUTION_CUT_IN)) {
    test.player.WaitFor([&] { return isIn(Phase::START_WAIT_SWORD); }, 30).Swipe(Toward::Up);
  }
  test.player.WaitFor([&] { return isIn(Phase::WAITING_TAP); }, 30).Tap("スキップ");
  test.player.WaitFor([] { return World::FindComponent<CollaboGachaWoMain>() != nullptr; }, 30);
}

// Wins the orb with a first scout, to the rewards it reached.
void WinsAScout(Opener& test) {
  test.server["user_scouts"].At(1)["_next_outcome"] = "won";
  Setting::ScoutEvent::SetSavedDataEventId(1);
  test.SignIn();
  test.OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
  test.player.WaitFor("m_BtnScoutMin", 30).Tap("m_BtnScoutMin");
  test.player.WaitFor("m_LeftBtn", 10).Tap("m_LeftBtn");
  test.player.WaitFor("獲得報酬", 20);
}

// Summons a boss with the last summoning stones' slimes and fells it with two attacks, to the result of the player's
// own battle.
void FellsARaidBoss(Opener& test) {
  test.server["home_settings"].First()["max_slime_count"] = 0;
  for (server::Row& boss : test.server["raid_bosses"].All()) boss.Set({{"hp_up_base", 1500}, {"hp_up_factor", 0}});
  test.server.PauseActors();
  test.SignIn();
  SkipMiniTutorials();
  for (const int id : {100, 102}) SlimePrefs::AddSlime(Slime::Find(id), 0);
  test.StartGame();
  const auto field = [] { return World::FindComponent<HomeQuestCtrl>(); };
  test.player.WaitFor([&] { return !field()->IsUIActionBlock() && !field()->IsBlock3D(); });
  // A copy: each slime leaves the field's list as it falls.
  const HomeQuestCtrl::Monsters slimes = field()->AllFieldMonsterCtrls().at(field()->CurrentPartitionId());
  for (const Ref<HomeMonsterCtrl>& slime : slimes) {
    const Vec2 at = field()->QuestCamera()->WorldToScreen(slime->Object()->Position() + Vec3(0, 0.3f, 0));
    test.player.TapAt(at).WaitFor([&] { return slime->IsDamaged(); });
  }
  const auto idle = [] {
    const Ref<RaidEventBattleCtrl> battle = World::FindComponent<RaidEventBattleCtrl>();
    return battle && battle->IsIdle();
  };
  test.player.WaitFor("raid_appear", 30);
  test.player.WaitFor(idle, 10).Tap("raid_attack");
  test.player.WaitFor([&] { return test.server.Count("raid_event/attack") == 1; });
  test.player.WaitFor(idle, 10).Tap("raid_attack_full");
  test.player.WaitFor("獲得報酬", 30);
}

// The guild's members that hold no seat, with copies of the first of them until they are as many.
void GrowsTheMembersWithoutASeat(TestServer& server, std::size_t count) {
  const auto seatless = [&] {
    return server["guild_users"].Where({{"guild_id", 1}}).Filter([&](const server::Row& member) {
      return !server["guild_positions"].FindBy({{"guild_user_id", member.Id()}});
    });
  };
  const server::Row first = seatless().front();
  for (std::size_t at = seatless().size(); at < count; ++at)
    server["guild_users"].Insert(first.With({{"id", nullptr}}));
}

// The player's orbs hold as many copies of one front skill, each a skill of its own, all on the first deck's first orb,
// and no other skill; `inDeck` puts them all in that deck's skills, which then hold no other.
void GrowsTheFrontSkills(TestServer& server, std::size_t count, bool inDeck) {
  server["user_card_skills"].EraseWhere({{"user_id", 1}});
  if (inDeck) server["user_deck_skills"].EraseWhere({{"user_deck_id", 1}});
  const server::Row skill = server["skills"].At(102);
  for (std::size_t at = 0; at < count; ++at) {
    const server::Row& copy = server["skills"].Insert(skill.With({{"id", nullptr}}));
    server["user_card_skills"].Insert({{"user_id", 1}, {"user_card_id", 1}, {"skill_id", copy.Id()}});
    if (inDeck) {
      server["user_deck_skills"].Insert({{"user_id", 1}, {"user_deck_id", 1}, {"skill_id", copy.Id()}, {"line", 1}});
    }
  }
}

void OpensTheDecksSkills(Opener& test) {
  test.SignIn();
  SkipMiniTutorials();
  test.OpenPage<DeckPage>().Wait(0.5f).Tap("スキル");
}

// The guild's seats held by a member, with new members in seats of the same position until they are as many.
void GrowsTheFilledSeats(TestServer& server, std::size_t count) {
  const auto filled = [&] {
    return server["guild_positions"].Where({{"guild_id", 1}}).Filter([](const server::Row& seat) {
      // The master's seat is no row.
      return seat["guild_user_id"].Int() != 0 && seat["position_id"] != 1;
    });
  };
  const server::Row seat = filled().back();
  const server::Row member = server["guild_users"].At(seat["guild_user_id"].Int());
  for (std::size_t at = filled().size(); at < count; ++at) {
    const server::Row& added = server["guild_users"].Insert(member.With({{"id", nullptr}}));
    server["guild_positions"].Insert(seat.With({{"id", nullptr}, {"guild_user_id", added.Id()}}));
  }
}

void OpensAnotherPlayersDeck(Opener& test) {
  test.OpenPage<FavListPage>().Tap("iconTexture").ScrollTo("デッキを見る").Tap("デッキを見る");
}

// A list that a screen shows of an answer, as long as a server at fault or someone in the middle may make it: the
// screen's name for it in the log, the most rows it makes, the request whose answer holds it, and how the player
// comes to it. A list that the game makes of its tables instead, which it takes in as it starts, comes from the
// world's table grown to the length (`grows`, with no request).
struct LongList {
  const char* list;
  std::size_t bound;
  const char* path;
  void (*opens)(Opener&);
  std::size_t (*rows)();
  const char* scenario = "";
  void (*grows)(TestServer&, std::size_t count) = nullptr;
};

const LongList LISTS[] = {
    {"A page of presents", 100, "my/presents", [](Opener& test) { test.OpenPage<PresentPage>(); },
     [] { return World::FindComponents<PresentItemCtrl>().size(); }},
    {"A page of requests", 50, "my_guilds/requests", [](Opener& test) { test.OpenPage<RequestsPage>(); },
     [] { return RowsIn("table", "request_"); }},
    {"A guild page's members", Guild::MAX_MEMBERS, "guilds/show",
     [](Opener& test) { test.OpenPage<GuildPage>({.guildId = 10, .tabState = GuildPage::TAB_STATE::Member}); },
     [] { return World::FindComponents<ListItemMemberCtrl>().size(); }},
    {"The battle history", 100, "my_guilds/histories",
     [](Opener& test) { test.OpenPage<GuildBattleHistoryPage>({.guildId = 2}); },
     [] { return RowsIn("HistoryTable", "21BattleResultItemCtrl_"); }},
    {"A list of players", BaseUserListPage::MAX_USERS, "users/my_blocks",
     [](Opener& test) { test.OpenPage<BlockListPage>(); },
     [] { return RowsIn("userTable", BaseUserListPage::ROW_PREFIX); }},
    {"A page of players", PlayerSearchBasePage::ITEM_COUNT_IN_PAGE, "guilds/search_users",
     [](Opener& test) { test.OpenPage<UserSearchPage>(); },
     [] { return RowsIn("SearchTabTable", "23UserSearchItem_"); }},
    {"A page of rookies", PlayerSearchBasePage::ITEM_COUNT_IN_PAGE, "guilds/search_rookies",
     [](Opener& test) { test.OpenPage<RookieUserSearchPage>(); },
     [] { return RowsIn("SearchTabTable", "23UserSearchItem_"); }},
    {"The rescue requests", MAX_RESCUE_ROWS, "raid_event/rescue_list",
     [](Opener& test) { test.StartGame().Tap("raid_support_button"); },
     [] { return World::FindComponents<RaidEventSupportRequestListItem>().size(); }, "raid"},
    {"The players to greet", SelectHelloPopup::MAX_USERS, "friends/followings",
     [](Opener& test) { test.OpenPage<FavListPage>().Tap("一括あいさつ"); },
     [] { return World::FindComponents<SelectHelloListItem>().size(); }},
    {"The messages", MessageListCtrl::MAX_SHOWN_MESSAGES, "users/user_messages_from_friend",
     [](Opener& test) {
       test.StartGame().Tap("menuButton").Tap("プロフィール").Tap(Target("フォロー").In("ownRoot")).Tap("もっと見る");
     },
     [] { return World::FindComponents<MessageListItemCtrl>().size(); }},
    {"The talk's messages", MessageListCtrl::MAX_SHOWN_MESSAGES, "home/get_latest_messages",
     [](Opener& test) { test.StartGame().Tap("homeTalkButton").Tap("メッセージ"); },
     [] { return World::FindComponents<MessageListItemCtrl>().size(); }},
    {"A page of battle logs", GuildBattleLogPage::MAX_LOG_ROWS, "guild_battles/filtered_logs",
     [](Opener& test) {
       test.StartGame().Tap("battleButton").Tap("バトル履歴");
       test.player.Tap(Target("詳細").In("21BattleResultItemCtrl_001")).Tap("戦況履歴");
     },
     [] { return World::FindComponents<BattleLogItemCtrl>().size(); }},
    {"A deck's orbs", DeckUtil::MAX_SHOWN_SLOTS, "users/used_deck",
     [](Opener& test) { test.OpenPage<FavListPage>().Tap("iconTexture").ScrollTo("デッキを見る").Tap("デッキを見る"); },
     [] { return World::FindComponents<OpenDeckSphereListItemCtrl>().size(); }},
    {"A deck's dragons", DeckUtil::MAX_SHOWN_SLOTS, nullptr,
     [](Opener& test) {
       OpensAnotherPlayersDeck(test);
       test.player.Tap("ドラゴン");
     },
     [] { return World::FindComponents<OpenDeckBeastListItemCtrl>().size(); }, "", GrowsTheDecksDragons},
    {"A deck's breaks", DeckUtil::MAX_SHOWN_SLOTS, nullptr,
     [](Opener& test) {
       OpensAnotherPlayersDeck(test);
       test.player.Tap("スキル").Tap("ドラブレ");
     },
     [] { return World::FindComponents<ListItemHeartCtrl>().size(); }, "", GrowsTheDecksDragons},
    {"The scout's rewards", 4, "scout/scout", WinsAScout,
     [] { return World::FindComponents<ScoutResultRewardItemCtrl>().size(); }, "scout"},
    {"The missions", 200, "home/valid_season_missions",
     [](Opener& test) {
       // The event's tab, which lists the season's missions of the answer, without the one that finishing the
       // others reaches, which is no row.
       for (const char* table : {"season_missions", "user_season_missions"})
         test.server[table].EraseWhere({{"kind", 603}});
       test.OpenPopup<HomeMissionListPopup>({.openTab = MissionType::EVENT});
     },
     [] { return World::FindComponents<HomeMissionListItemCtrl>().size(); }},
    {"The wonder box's draw", CollaboGachaWoMain::MAX_HITS, "gachas/lots", DrawsFromTheWonderBox,
     [] {
       const Ref<CollaboGachaWoMain> drum = World::FindComponent<CollaboGachaWoMain>();
       return drum ? drum->HitCount() : 0;
     }},
    {"A rescued battle's rewards", RaidEventBattleResultCtrl::MAX_REWARD_ICONS, "raid_event/result",
     [](Opener& test) {
       test.server["user_raid_boss_battles"].Insert({{"user_id", 3},
                                                     {"raid_boss_id", 3},
                                                     {"hp", 0},
                                                     {"max_hp", 4000},
                                                     {"level", 2},
                                                     {"combo", 3},
                                                     {"rescue_type", 1},
                                                     {"defeated", true},
                                                     {"attend_count", 2},
                                                     {"mvp_user_id", 3},
                                                     {"_secret", "raid-fallen"}});
       test.server["raid_battle_members"].Insert(
           {{"user_raid_boss_battle_id", 2}, {"user_id", 1}, {"given_damage", 900}, {"point", 90}});
       // The member just added is the second.
       test.server["raid_battle_rewards"].Insert(
           {{"member_id", 2}, {"item_id", server::item::kPenny}, {"amount", 2000}, {"rarity", 1}});
       test.StartGame().Tap("raid_support_button").Tap("救援完了").Tap("ガロンからの救援依頼");
     },
     [] { return World::FindComponents<RaidBattleResultRewardItemCtrl>().size(); }, "raid"},
    {"A raid's rewards", RaidEventBattleResultCtrl::MAX_REWARD_ICONS, "raid_event/result", FellsARaidBoss,
     [] { return World::FindComponents<RaidBattleResultRewardItemCtrl>().size(); }, "raid"},
    {"The store's products", PurchasePopupCtrl::MAX_PRODUCTS, nullptr,
     [](Opener& test) {
       test.server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true;
       // The shop's address is known once the game has launched.
       test.SignIn();
       test.OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}).Wait(1).Tap("ジェムを購入");
     },
     [] { return World::FindComponents<PurchaseItemCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) {
       for (auto at = static_cast<std::size_t>(server["purchases"].Count()); at < count; ++at) {
         server["purchases"].Insert(
             {{"product_id", fmt::format("olvane.gem.more{}", at)}, {"jewel", 1}, {"currency", 100}});
       }
     }},
    {"The stamp groups", StampPopup::MAX_GROUPS, nullptr, OpensTheStamps,
     [] {
       // The history's tab comes first.
       return RowsIn("stampGroupGrid", "0") - 1;
     },
     "", [](TestServer& server, std::size_t count) { GrowTable(server["stamp_groups"], count); }},
    {"A battle's reward list", 50, nullptr,
     [](Opener& test) { test.StartGame().Tap("battleButton").Tap("バトル報酬"); },
     [] { return NamedBelow(World::Find("100_rewardFrame"), "_rewardItem"); }, "",
     [](TestServer& server, std::size_t count) {
       // The first frame is the win's, of the rewards of set 1.
       GrowTable(server["guild_battle_reward_items"], count, {{"set_id", 1}});
     }},
    {"The event's daily missions", 100, nullptr, [](Opener& test) { test.StartGame().Tap("デイリー"); },
     [] { return World::FindComponents<EventDailyMissionListItem>().size(); }, "capture",
     [](TestServer& server, std::size_t count) {
       // The event is in its third day.
       GrowTable(server["event_missions"], count, {{"event_type", "CaptureEvent"}, {"day", 2}});
     }},
    {"The dragons' drop rates", 100, nullptr, [](Opener& test) { test.OpenPopup<DragonDropRateListPopup>({}); },
     [] { return World::FindComponents<DragonDropRatePane>().size(); }, "dragon_battle",
     [](TestServer& server, std::size_t count) {
       // The guerrilla, which drops in its hour alone, makes way for copies of the others.
       server["dragons"].EraseWhere({{"guerrilla", true}});
       GrowTable(server["dragons"], count);
     }},
    {"The dragon battle's missions", 100, nullptr, OpensTheDragonMissions, [] { return RowsIn("gridRoot", "21_"); },
     "dragon_battle",
     [](TestServer& server, std::size_t count) { GrowTable(server["dragon_battle_missions"], count); }},
    {"The dragon points' rewards", 100, nullptr, OpensTheDragonMissions, [] { return RowsIn("gridRoot", "31_"); },
     "dragon_battle",
     [](TestServer& server, std::size_t count) {
       GrowTable(server["dragon_battle_rewards"], count, {{"dragon_battle_term_id", 1}});
     }},
    {"The encounter patterns", 100, nullptr,
     [](Opener& test) { test.StartGame().Tap("bossButton").Sees("そよ風の丘").Tap("出現ドラゴン"); },
     [] { return RowsIn("gridRoot", "2"); }, "dragon_battle",
     [](TestServer& server, std::size_t count) {
       // The hill's schedule draws from the first group.
       GrowTable(server["dragon_battle_encount_patterns"], count, {{"dragon_battle_encount_pattern_group_id", 1}});
     }},
    {"The guerrilla dragons", 100, nullptr,
     [](Opener& test) { test.StartGame().Tap("bossButton").Sees("そよ風の丘").Tap("出現ドラゴン"); },
     [] { return RowsIn("gridRoot", "1"); }, "dragon_battle",
     [](TestServer& server, std::size_t count) {
       // The star dragon's hour comes to the hill, as often as the list is long.
       for (server::Row& guerrilla : server["dragon_battle_guerrillas"].All()) guerrilla["dragon_battle_map_id"] = 1;
       GrowTable(server["dragon_battle_guerrillas"], count);
     }},
    {"A battle's presents", 30, nullptr,
     [](Opener& test) {
       test.StartGame().Tap("battleButton").Tap("バトル履歴");
       test.player.Tap(Target("詳細").In("21BattleResultItemCtrl_000"));
     },
     [] { return World::FindComponents<BattleResultPresentItemCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) {
       // Every battle pays the one set, of an item that the player's own presents hold, rookie or not.
       server["guild_battle_rewards"].EraseWhere({{"event_category", 99}});
       for (server::Row& reward : server["guild_battle_rewards"].All()) reward.Set({{"set_id", 1}});
       server["guild_battle_reward_items"].EraseWhere({{"set_id", 1}, {"item_id", 71}});
       GrowTable(server["guild_battle_reward_items"], count, {{"set_id", 1}});
     }},
    {"The guild master's successors", Guild::MAX_MEMBERS, nullptr,
     [](Opener& test) { test.OpenPage<GuildPage>().ScrollTo("マスター引き継ぎ").Tap("マスター引き継ぎ"); },
     [] { return RowsInPart("itemTable", "member_item"); }, "",
     [](TestServer& server, std::size_t count) {
       GrowTable(server["guild_users"], count, {{"guild_id", 1}, {"leader", false}});
     }},
    {"The members without a position", Guild::MAX_MEMBERS, nullptr,
     [](Opener& test) {
       test.OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Tap("未任命の役職");
       test.player.Tap(Target("任命").In("21_position_001"));
     },
     [] { return RowsInPart("noAppointTable", "user_"); }, "", GrowsTheMembersWithoutASeat},
    {"A page of guilds", GuildSearchPage::ITEM_COUNT_IN_PAGE, "guilds/search_guilds",
     [](Opener& test) { test.StartGame().Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す"); },
     [] { return World::FindComponents<GuildSearchItem>().size(); }},
    {"The presents accepted", 100, "my/accept_presents",
     [](Opener& test) { test.OpenPage<PresentPage>().Tap("一括受け取り"); },
     [] { return World::FindComponents<AcceptedPresentCtrl>().size(); }},
    {"The recommendations", HomeRecommendPopup::MAX_BANNERS, nullptr,
     [](Opener& test) { test.StartGame().Tap("recommendButton"); },
     [] { return World::FindComponents<HomeRecommendItemCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) { GrowTable(server["native_banners"], count); }},
    {"The letters", 100, nullptr, [](Opener& test) { test.StartGame().Tap("newsButton"); },
     [] { return World::FindComponents<NewsListItemCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) {
       // Only the guild's news of a new member is listed: the player's own letters stand for counts, or for the
       // news, which a player may have read.
       server["user_letters"].EraseWhere({{"user_id", 1}});
       server["guild_letters"].EraseWhere({{"kind", 1}});
       GrowTable(server["guild_letters"], count, {{"kind", 4}});
     }},
    {"The skills to search by", ListItemSkillCtrl::MAX_ROWS, nullptr,
     [](Opener& test) {
       test.SignIn();
       SkipMiniTutorials();
       test.OpenPage<DeckPage>().Tap("スキルから探す");
     },
     [] { return World::FindComponents<ListItemSkillCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) {
       // The orbs of the first deck keep their skills; of the others only one in its last form holds any (a
       // skill beyond an earlier form's is kept secret), each a skill of its own.
       std::vector<server::Id> others;
       for (const server::Row& held : server["user_card_skills"].Where({{"user_id", 1}})) {
         if (held["user_card_id"].Int() > 8) others.push_back(held.Id());
       }
       for (const server::Id id : others) server["user_card_skills"].Erase(id);
       const server::Row skill = server["skills"].At(702);
       for (std::size_t at = 0; at < count; ++at) {
         const server::Row& copy = server["skills"].Insert(skill.With({{"id", nullptr}}));
         server["user_card_skills"].Insert({{"user_id", 1}, {"user_card_id", 37}, {"skill_id", copy.Id()}});
       }
     }},
    {"The deck's skills", ListItemSkillCtrl::MAX_ROWS, nullptr, OpensTheDecksSkills,
     [] {
       // Those of the line not in view, and those past the rows in view, are made hidden.
       std::size_t rows = 0;
       for (const std::shared_ptr<SceneObject>& root : World::Roots()) {
         rows += root->GetAllInChildren<ListItemSkillCtrl>(Inactive::Include).size();
       }
       return rows;
     },
     "", [](TestServer& server, std::size_t count) { GrowsTheFrontSkills(server, count, true); }},
    {"The skills to choose", ListItemSkillCtrl::MAX_ROWS, nullptr,
     [](Opener& test) {
       OpensTheDecksSkills(test);
       test.player.Tap("スキルを追加");
     },
     [] { return World::FindComponents<ListItemSkillCtrl>().size(); }, "",
     [](TestServer& server, std::size_t count) { GrowsTheFrontSkills(server, count, false); }},
    {"The filled seats", Guild::MAX_MEMBERS, nullptr,
     [](Opener& test) { test.OpenPage<GuildPage>().ScrollTo("役職").Tap("役職").Sees("任命済み"); },
     [] { return RowsInPart("appointTable", "21_position_"); }, "", GrowsTheFilledSeats},
    {"A dragon battle's drops", DragonBattle::DragonBattleResultCtrl::MAX_TILES, "dragon_battles/attack_dragon",
     WinsADragonBattle, [] { return ResultTiles('1'); }, "dragon_battle"},
    {"A dragon battle's rewards", DragonBattle::DragonBattleResultCtrl::MAX_TILES, "dragon_battles/attack_dragon",
     WinsADragonBattle, [] { return ResultTiles('2'); }, "dragon_battle"},
    {"A day's login bonuses", HomeLoginBonusPopup::MAX_SHEETS, nullptr, TapsThroughTheLoginBonuses,
     [] { return loginSheetsPlayed; }, "login_bonus",
     [](TestServer& server, std::size_t count) {
       // The start's answer grants as many sheets, each the ordinary one at its first day.
       server::List granted;
       for (std::size_t sheet = 0; sheet < count; ++sheet) {
         granted.push_back(
             server::Row{{"id", static_cast<std::int64_t>(900 + sheet)}, {"login_reward_id", 1}, {"counter", 1}});
       }
       server.Next("home/init").Add({{"user_login_rewards", granted}});
     }},
    {"The stamp slots", static_cast<std::size_t>(StampPopup::MAX_SLOTS), nullptr, OpensTheStamps,
     [] {
       // The slots of every page, shown or not.
       const Ref<SceneObject> pages = World::Find("stampGrid");
       std::size_t slots = 0;
       for (const Ref<SceneObject>& page : pages ? pages->Children() : std::vector<Ref<SceneObject>>{}) {
         slots += static_cast<std::size_t>(std::ranges::count_if(
             page->Children(), [](const Ref<SceneObject>& slot) { return slot->Get<StampItemCtrl>() != nullptr; }));
       }
       return slots;
     },
     "",
     [](TestServer& server, std::size_t count) {
       // The slots are as many as the largest group's stamps.
       GrowTable(server["stamps"], count, {{"stamp_group_id", 1}});
     }},
};

struct Case {
  const LongList* list;
  std::size_t count;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.list->list << ", " << c.count; }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const LongList& list : LISTS) {
    for (const std::size_t count : {list.bound, list.bound + 1}) cases.push_back({&list, count});
  }
  return cases;
}

class LongListsJourney : public Opener, public testing::WithParamInterface<Case> {
 protected:
  LongListsJourney() : Opener(GetParam().list->scenario) {}
};

// At its bound, a screen makes a row for each of an answer's records and says nothing; one past it, it makes as many
// and says once what it left out, and the player can go on.
TEST_P(LongListsJourney, AScreenShowsAnAnswersListUpToItsBoundAndSaysOnceWhatItLeftOut) {
  const auto& [list, count] = GetParam();
  if (list->grows) {
    list->grows(server, count);
  } else {
    server.Next(list->path).Lengthen(count);
  }
  list->opens(*this);
  WaitTillIdle(player);
  // The rows come a frame's worth at a time; then no more come.
  for (int second = 0; second < 10 && list->rows() < std::min(count, list->bound); ++second) player.Wait(1);
  player.Wait(1);
  EXPECT_EQ(list->rows(), std::min(count, list->bound));
  const std::string leftOut = fmt::format("{}: {} asked for, {} shown", list->list, count, list->bound);
  const auto& lines = LoggedLines();
  const auto said =
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(list->list) != line.npos; });
  const auto saidLeftOut =
      std::ranges::count_if(lines, [&](const std::string& line) { return line.find(leftOut) != line.npos; });
  EXPECT_EQ(said, count > list->bound ? 1 : 0);
  EXPECT_EQ(saidLeftOut, count > list->bound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongListsJourney, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.list->list;
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return fmt::format("{}_{}", name, info.param.count);
});

class LeftTabsJourney : public Opener {
 protected:
  LeftTabsJourney() : Opener("") {}

  // Waits for the rows to come a frame's worth at a time, and then for no more to come.
  std::size_t RowsMade(std::size_t (*rows)(), std::size_t expected) {
    for (int second = 0; second < 10 && rows() < expected; ++second) player.Wait(1);
    player.Wait(0.5f);
    return rows();
  }
};

// A tab of another player's deck left at once, while its rows are still being made, shows all of them when the player
// comes back to it: the rows made behind the other tab are not cut off at the first frame's.
TEST_F(LeftTabsJourney, ADecksTabLeftWhileItsRowsAreMadeShowsThemAllOnceOpenedAgain) {
  GrowsTheDecksDragons(server, DeckUtil::MAX_SHOWN_SLOTS);
  OpensAnotherPlayersDeck(*this);
  const auto dragons = [] { return World::FindComponents<OpenDeckBeastListItemCtrl>().size(); };
  const auto breaks = [] { return World::FindComponents<ListItemHeartCtrl>().size(); };
  player.Tap("ドラゴン").Tap("オーブ").Tap("ドラゴン");
  EXPECT_EQ(RowsMade(dragons, DeckUtil::MAX_SHOWN_SLOTS), DeckUtil::MAX_SHOWN_SLOTS);
  player.Tap("スキル").Tap("ドラブレ").Tap("オーブ").Tap("スキル");
  EXPECT_EQ(RowsMade(breaks, DeckUtil::MAX_SHOWN_SLOTS), DeckUtil::MAX_SHOWN_SLOTS);
}

}  // namespace
}  // namespace olvane
