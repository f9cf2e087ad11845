/*
 * Checks which path and fields the model's API calls send. Most tests give ExpectForms a list of
 * requests, each beside the path and fields it should produce, written unescaped and in the order
 * they are sent. The others send through the test server and read the recorded call, for what such
 * a text does not show: signatures, tokens that change, reports and alerts. Settings and tables
 * that a request draws on are put in place before the list, because the requests are built as the
 * list is.
 */
#include <set>

#include "framework/times.h"
#include "model/account/init_api.h"
#include "model/account/my_api.h"
#include "model/account/users_api.h"
#include "model/capture/capture_api.h"
#include "model/decks/deck_hearts_api.h"
#include "model/decks/deck_skills_api.h"
#include "model/decks/decks_api.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/gacha/gacha_api.h"
#include "model/guild/guilds_api.h"
#include "model/guild/my_guilds_api.h"
#include "model/home/home_api.h"
#include "model/home/quests_api.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/notifications/notification_setting_api.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/preferences/setting_growth.h"
#include "model/raid/raid_api.h"
#include "model/region/guild_region_battle_api.h"
#include "model/scout/scout_api.h"
#include "model/store/purchases_api.h"
#include "model/tournament/guild_tournament_battle_api.h"
#include "platform/analytics.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

// One table for each feature, with a row for each operation whose form could be got wrong.
namespace olvane {
namespace {

using ApiForms = RoadTest;
// Stands for an argument not given, whose field is then left out of the form. Zero and the empty
// text are values and are sent: a stamp of 0 gives "stamp_id=0", a stamp of none gives nothing.
constexpr auto none = std::nullopt;

// How each kind of value is written, apart from any feature. An empty text keeps its field, -1
// shifted left by 40 needs 64 bits to arrive as -1099511627776, and the float 0.1 must not grow
// the digits it would show as a double.
TEST_F(ApiForms, Values) {
  // A list repeats its name with "[]" for each element, keeping order and duplicates but skipping
  // an absent one: 9, none, 100, 9 becomes three fields. A map puts its own pairs into the form,
  // and the name it was given under, "unused", does not appear.
  ExpectForms({
      {Post("a", {{"empty", ""}, {"text", "竜 &=+%\n"}, {"negative", -1LL << 40}, {"rate", 0.1f}}),
       "a?empty=&text=竜 &=+%\n&negative=-1099511627776&rate=0.1"},
      {Post("a", {{"ids", std::vector<std::optional<int>>{9, none, 100, 9}}}), "a?ids[]=9&ids[]=100&ids[]=9"},
      {Post("a", {{"unused", std::map<std::string, std::string>{{"x", "1"}, {"y", "2"}}}}), "a?x=1&y=2"},
      {Post("a", {{"name", "value"}}), "a?name=value"},
  });
}

TEST_F(ApiForms, UnitsAndDecks) {
  // The feed selections take their filters from saved settings, not from arguments, so these come
  // before the requests are built. The 15 appears as max_cost in the cards' form and the 3 as
  // min_cost in the beasts'; the opposite limit, which nothing sets here, has no field.
  Setting::PowerupFeedAuto::SetCostMax(15);
  Setting::PowerupFeedAutoBeast::SetCostMin(3);
  Setting::PowerupFeedAutoBeast::SetKindSub(false);
  // Turning a lock off uses the toggle path with "lock=0", and removing a card is a replacement
  // that names only the card to go. Deck number 0 is a real deck and must still be sent.
  ExpectForms({
      {CardsApi::Powerup(1, {11, 12}),
       "cards/powerup?powerup_user_card_id=1&feed_user_card_ids[]=11&feed_user_card_ids[]=12"},
      {CardsApi::CardTurnOffLock(1), "cards/toggle_lock?user_card_id=1&lock=0"},
      {BeastsApi::BeastTurnOffLock(2), "beasts/toggle_lock?user_beast_id=2&lock=0"},
      {CardsApi::FeedSelect(1, 20),
       "cards/feed_select2?user_card_id=1&has_front_skill=1&has_back_skill=1&has_reactive_skill=1&level1_only=0"
       "&include_evolved=0&include_none_skill=0&max_cost=15&rarity_n=1&rarity_r=1&rarity_sr=1&rarity_ur=1"
       "&rarity_lg=1&limit=20"},
      {BeastsApi::FeedSelect(2, 10),
       "beasts/feed_select2?user_beast_id=2&has_heart=1&has_subbreak=0&all_resonance=1&angel_resonance=1"
       "&ground_resonance=1&darkness_resonance=1&none_resonance=1&level1_only=0&include_evolved=0&include_same=0"
       "&min_cost=3&rarity_r=1&rarity_sr=1&rarity_ur=1&rarity_lg=1&limit=10"},
      {DecksApi::RemoveCard(5501), "decks/replace_card?from_user_deck_card_id=5501"},
      {DecksApi::MultiAddBeast(2, {10}, true), "decks/multi_add_beast?no=2&user_beast_ids[]=10&kind=2"},
      {DeckHeartsApi::Replace(0, 3, 4), "deck_hearts/replace?no=0&heart_id=3&user_beast_id=4"},
      {DeckSkillsApi::MultiAdd(0, {7}, UserDeckSkill::LINE::Back), "deck_skills/multi_add?no=0&skill_ids[]=7&line=2"},
  });
}

TEST_F(ApiForms, GachaAndStore) {
  // The first row names the columns. The ids differ from the kinds on purpose: the treasure box
  // setting must be found by its kind and sent as id 20, so sending the kind itself would fail.
  LoadTable("notification_settings", {{"id", "kind"}, {10, 1}, {20, 4}});
  // The draw passes its caller's pairs on as they are, so "True" stays a text, while the duel's
  // own flags become 1 and 0.
  ExpectForms({
      {GachaApi::lots({{"skipped", "True"}, {"gacha_id", "7"}}), "gachas/lots?skipped=True&gacha_id=7"},
      {DuelGachaAPI::Attack(true), "gachas/duel_attack?with_duel_break=1"},
      {DuelGachaAPI::Magic(false), "gachas/duel_magic?with_duel_break=0"},
      {DuelGachaAPI::Restart(), "gachas/duel_restart"},
      {CaptureApi::AppearRare(), "capture/appear_rare"},
      {PurchasesApi::Verify("{}", "t1"),
       "purchases/verify?receipt={}&transaction_id=t1&client_ios_purchase_lib=olvane_billing"},
      {NotificationSettingApi::Set(NotificationSetting::KIND::TreasureBox, false),
       "notification_setting/set?notification_setting_id=20&enabled=0"},
  });
  // The expected texts say nothing of the method or the signature, so both are read from the calls
  // recorded while the list above was sent.
  const server::Call restart = server.Last("gachas/duel_restart");
  EXPECT_FALSE(restart.isPost || restart.Has("_sign")) << "an unfinished duel is taken up without a form";
  EXPECT_TRUE(server.Last("capture/appear_rare").Has("_sign")) << "a request without fields still signs its form";
}

// The amounts are all different, so that two fields swapped would show. Orbs that the call does
// not name are still sent as 0, and raidGreenP arrives as green_orb.
TEST_F(ApiForms, Home) {
  // The three mission rewards share one path: the daily sends term_kind 0, the weekly 1 and the
  // season's no term_kind at all. The banner tracker reads its list as names and values in turn,
  // so a last name without a value, "odd", is dropped.
  ExpectForms({
      {HomeApi::GetItems(
           {.exp = 1, .gachap = 2, .penny = 3, .slimeP = 4, .captureP = 0, .rewardSlimeToken = 5, .raidGreenP = 6}),
       "home/get_items?exp=1&gachap=2&penny=3&slime_p=4&capture_p=0&reward_slime_token=5"
       "&red_orb=0&yellow_orb=0&green_orb=6&blue_orb=0"},
      {HomeApi::AcceptDailyMissionReward(), "home/accept_mission_rewards?term_kind=0"},
      {HomeApi::AcceptWeeklyMissionReward(), "home/accept_mission_rewards?term_kind=1"},
      {HomeApi::AcceptSeasonMissionReward(), "home/accept_mission_rewards"},
      {HomeApi::BannerTracker({"id", "7", "odd"}), "campaign/banner_tracker?id=7"},
      {HomeApi::BannerTracker({"id", "7", "place", "home"}), "campaign/banner_tracker?id=7&place=home"},
      {HomeApi::BannerTracker({}), "campaign/banner_tracker"},
      {HomeApi::UsePowder(21, 1), "home/use_powder?item_id=21&amount=1"},
      {QuestsApi::Step(3), "quests/step?area_id=3"},
  });
}

// Message is given 0 for stamp and offset and sends both, while GuildMessage is given none for
// them and sends neither. The guilds of a bet keep the order they were given in, 9 before 4.
TEST_F(ApiForms, RegionBattleAndTournament) {
  using Region = RegionBattle::GuildRegionBattleApi;
  ExpectForms({
      {Region::UnionMessages(none, none), "guild_region_battle/union_messages"},
      {Region::Message(1, "やあ", 0, 0, 20),
       "guild_region_battle/message?kind=1&text=やあ&stamp_id=0&offset=0&limit=20"},
      {Region::GuildMessage("やあ", none, none, 20), "guild_region_battle/guild_message?text=やあ&limit=20"},
      {Region::RegionHistory("2024-06-04", 3),
       "guild_region_battle/region_history?date=2024-06-04&guild_battle_schedule_id=3"},
      {Region::DecideAttack(5), "guild_region_battle/decide_attack?region_id=5"},
      {Region::FeaturedGuilds(), "guild_region_battle/featured_guilds"},
      {TournamentBattle::GuildTournamentBattleApi::PostBet({9, 4}), "tournament/bet?guild_ids[]=9&guild_ids[]=4"},
      {TournamentBattle::GuildTournamentBattleApi::Qualifying(), "tournament/qualifying"},
  });
}

// A skill's kind goes by its name, "Limit", with a skill_id; a heart goes to the same path as the
// kind "heart" with a heart_id. The king's special has a path of its own and needs no id.
TEST_F(ApiForms, GuildBattles) {
  // Logs without a filter sends no switches, while a filter sends all twelve, those left on as
  // well: attack and ally_heart stay 1 because the initializer does not name them.
  ExpectForms({
      {GuildBattlesApi::Action(Skill::KIND::Limit, 7), "guild_battles/action?kind=Limit&skill_id=7"},
      {GuildBattlesApi::ActionHeart(3), "guild_battles/action?kind=heart&heart_id=3"},
      {GuildBattlesApi::ActionSpecialForGuildBattleEventKing(), "guild_battles/action_king?kind=special"},
      {GuildBattlesApi::Logs(4, 1, 20), "guild_battles/filtered_logs?guild_battle_id=4&page=1&rows=20"},
      // Everything is shown at first: all but the front's assault skills and the allies' breaks are turned off.
      {GuildBattlesApi::FilteredLogs(4, 1, 20,
                                     {.OwnSkill = false,
                                      .AllySkill = false,
                                      .EnemySkill = false,
                                      .FrontMagic = false,
                                      .FrontHeal = false,
                                      .BackAssault = false,
                                      .BackYell = false,
                                      .BackShoot = false,
                                      .OwnHeart = false,
                                      .EnemyHeart = false}),
       "guild_battles/filtered_logs?guild_battle_id=4&page=1&rows=20&magic=0&attack=1&heal=0&backup=0&yell=0&shoot=0"
       "&owner_skill=0&ally_skill=0&enemy_skill=0&owner_heart=0&ally_heart=1&enemy_heart=0"},
  });
}

// An empty text beside a stamp is sent as an empty field, while the stamp, offset and limit given
// as none disappear. The name of a call need not match its path: DeleteRegistMyGuild goes to
// hide_guild.
TEST_F(ApiForms, Guilds) {
  ExpectForms({
      {GuildsApi::Show(none), "guilds/show"},
      {GuildsApi::Join(3, none), "guilds/join?guild_id=3"},
      {GuildsApi::Join(3, 9), "guilds/join?guild_id=3&target_user_id=9"},
      {MyGuildsApi::Message("", 7, 0, 30), "my_guilds/message?text=&stamp_id=7&offset=0&limit=30"},
      {MyGuildsApi::Message("やあ", none, none, none), "my_guilds/message?text=やあ"},
      {MyGuildsApi::RegisterDailyWantBack(1, false, 3), "my_guilds/register_daily_want_back?at=1&want_back=0&number=3"},
      {MyGuildsApi::DeleteRegistMyGuild(), "my_guilds/hide_guild"},
      {MyGuildsApi::MemberRank(2, 5), "my_guilds/member_rank?days=2&guild_battle_schedule_id=5"},
      {MyGuildsApi::GuildMessages(none, 30), "my_guilds/guild_messages?limit=30"},
  });
}

TEST_F(ApiForms, TheFirstGuildTalkOfEachCalendarDayIsReported) {
  SignIn();
  AttributionService::Current().Start({});
  // Stands in for the server's own answer for every talk sent below.
  server.Always("my_guilds/message").Replace({});
  // Reads the whole log again at each call, so the result is a running total since the test began,
  // not the reports of the last talk.
  const auto reports = [] {
    const std::string log = ReadAllBytes(AnalyticsLogFile());
    int count = 0;
    for (std::size_t at = log.find("u8rgcx"); at != std::string::npos; at = log.find("u8rgcx", at + 1)) ++count;
    return count;
  };
  // Each number is the total expected once that talk is sent. The talks at 23:59 and 0:01 are two
  // minutes apart but fall on different days, so the second is reported. The last has the month
  // and day of an earlier one in another year, so the year must be compared too.
  const std::pair<DateTime, int> talks[] = {{DateTime(2024, 6, 30, 23, 0), 1},
                                            {DateTime(2024, 6, 30, 23, 59), 1},
                                            {DateTime(2024, 7, 1, 0, 1), 2},
                                            {DateTime(2024, 7, 1, 22, 0), 2},
                                            {DateTime(2025, 7, 1, 8, 0), 3}};
  for (const auto& [at, reported] : talks) {
    // Set before the talk is sent, since the day is judged by the server's time.
    Times::SetServerTime(at);
    Await(MyGuildsApi::Message("やあ", none, none, none));
    EXPECT_EQ(reports(), reported) << at.ToString();
  }
}

// The lists of a raid party are told apart by position: cards, beasts, sub beasts, then the sum.
// An empty list leaves no field, as the summon without beasts shows. Scout kinds go as numbers,
// Best as 2, and the loading type given to BattleResult stays out of its form.
TEST_F(ApiForms, ScoutRaidAndDragonBattle) {
  ExpectForms({
      {ScoutApi::Scout(7, ScoutApi::ScoutKind::Best), "scout/scout?user_scout_card_id=7&kind=2"},
      {ScoutApi::RecoverSp(2), "scout/recover_sp?amount=2"},
      {RaidApi::Entry(9, {{1, 2}, {3}, {4}, 500}),
       "raid_event/entry?raid_battle_id=9&user_card_ids[]=1&user_card_ids[]=2&user_beast_ids[]=3"
       "&sub_user_beast_ids[]=4&reference_atk_dfn_sum=500"},
      {RaidApi::Summon({{1}, {}, {3}, 500}),
       "raid_event/summon?user_card_ids[]=1&sub_user_beast_ids[]=3&reference_atk_dfn_sum=500"},
      {RaidApi::SendSupport(9, 101), "raid_event/rescue_request?raid_battle_id=9&rescue_type=101"},
      {RaidApi::BattleResult(9, LoadingType::None), "raid_event/result?raid_battle_id=9"},
      {RaidApi::GetDefeatedList(), "raid_event/defeated_list"},
      {DragonBattleApi::SeekDragon(3), "dragon_battles/seek_dragon?map_id=3"},
      {DragonBattleApi::ActiveDragons(3), "dragon_battles/active_dragons?map_id=3"},
      {DragonBattleApi::AttackDragon("a+b="), "dragon_battles/attack_dragon?encrypted_token=a+b=&api_version=2"},
      {DragonBattleApi::RaiseDropRate(3, 2), "dragon_battles/raise_drop_rate?dragon_id=3&up_count=2&api_version=2"},
      {DragonBattleApi::ActivateAutoRaiseDropRate(false), "dragon_battles/activate_auto_raise_drop_rate?active=0"},
  });
}

// Two attacks with the same arguments must still differ in what they send, which the token is
// there for.
TEST_F(ApiForms, NoTwoRaidAttacksAreAlike) {
  server.Always("raid_event/attack").Replace({{"_now", TestServer::START}});
  // A set drops duplicates, so it holds two tokens at the end only if the attacks sent different
  // ones.
  std::set<std::string> tokens;
  for (int i = 0; i < 2; ++i) {
    Await(RaidApi::Attack(9, RAID_ATTACK_KIND::FULL, 0));
    const auto sent = server.Last("raid_event/attack");
    EXPECT_EQ(sent.Field("attack_skill"), "2");
    EXPECT_EQ(sent.Field("use_powder_count"), "0");
    tokens.insert(sent.Field("dummy_param_token"));
  }
  EXPECT_EQ(tokens.size(), 2u);
}

// The king's actions carry such a token too, but their kind and phase go by name, where the raid's
// attack goes as the number 2.
TEST_F(ApiForms, NoTwoKingActionsAreAlike) {
  server.Always("guild_battles/action_king").Replace({{"_now", TestServer::START}});
  std::set<std::string> tokens;
  for (int i = 0; i < 2; ++i) {
    Await(GuildBattlesApi::ActionForGuildBattleEventKing(Skill::KIND::Magic, 7, GuildBattleKing::BATTLE_PHASE::Meteor));
    const auto sent = server.Last("guild_battles/action_king");
    EXPECT_EQ(sent.Field("kind"), "Magic");
    EXPECT_EQ(sent.Field("phase"), "Meteor");
    // stof throws on a text that does not begin with a number, so a missing or malformed token
    // fails the test here, before the range is looked at.
    const float token = std::stof(sent.Field("dummy_param_token"));
    EXPECT_TRUE(token >= 0 && token <= 1) << token;
    tokens.insert(sent.Field("dummy_param_token"));
  }
  EXPECT_EQ(tokens.size(), 2u);
}

TEST_F(ApiForms, Account) {
  // The restore sends hashes, never the address or the answer themselves; the second hash joins
  // the address, the number and the answer in that order. CostUp writes the skill cost before the
  // sub beasts' although it takes them the other way round: its third argument, 3, is
  // sub_beast_deck_cost. Greeting nobody still makes a request, without a user_ids field.
  ExpectForms({
      {InitApi::RestoreAndroid("me", 0, "答"),
       "init/restore?addr_hash=" + Md5Hex("meolvn") + "&secret_hash=" + Md5Hex("me0答")},
      {MyApi::Presents(2, none, MyApi::SortOrder::Desc), "my/presents?page=2&sort_order=Desc"},
      {MyApi::AcceptPresent(7, MyApi::PresentKind::Unit, none, MyApi::SortOrder::Asc),
       "my/accept_present?present_id=7&kind=Unit&sort_order=Asc"},
      {MyApi::Followers(1, 2, true, false),
       "friends/followers?page=1&sort_type=2&direction_type=1&without_following=0"},
      {MyApi::CostUp(1, 2, 3, 4),
       "my/cost_up?card_deck_cost=1&beast_deck_cost=2&skill_deck_cost=4&sub_beast_deck_cost=3"},
      {UsersApi::TutorialStart2(UsersApi::OSType::And), "init/tutorial_start2?os=2"},
      {UsersApi::HelloAll({5, 7}), "users/hello_all?user_ids[]=5&user_ids[]=7"},
      {UsersApi::HelloAll({}), "users/hello_all"},
  });
}

// The requests that the player did not ask for, or whose callers tell of a failure in their own way (a battle's result
// offers to be sent again, the scout's encounter leads back), fail without the road's alert; the others alert.
TEST_F(ApiForms, OnlyTheQuietRequestsFailWithoutAnAlert) {
  SignIn();
  // Each case holds a function and not a request, so that nothing is sent before the loop has told
  // the server to drop it. The path must be the one the function calls, or the drop would wait for
  // another request. CatchUp and Resume share init/resume yet differ in the alert, so quietness
  // belongs to the call and not to the path.
  const struct {
    const char* path;
    Request (*send)();
    bool alerts;
  } cases[] = {
      {"init/resume", [] { return InitApi::CatchUp(); }, false},
      {"dragon_battles/attack_dragon", [] { return DragonBattleApi::AttackDragon("token"); }, false},
      {"scout/encounter", [] { return ScoutApi::Encounter(); }, false},
      {"purchases/transactions", [] { return PurchasesApi::Transactions(); }, false},
      {"init/resume", [] { return InitApi::Resume(); }, true},
  };
  for (const auto& one : cases) {
    // Clears what the case before left, as any event at all counts as an alert below.
    screens.events.clear();
    server.Next(one.path).Drop();
    Await(one.send());
    EXPECT_EQ(!screens.events.empty(), one.alerts) << one.path << " " << testing::PrintToString(screens.events);
  }
}

}  // namespace
}  // namespace olvane
