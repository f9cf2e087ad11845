/*
 * Runs a test server and talks to it through a client, checking the answers, the rows left in its
 * tables and the state it keeps across a restart. An answer carries changed tables under _reloads,
 * and two helpers pick table names and cells out of it for the comparisons. Fixture tests start
 * with a fresh server and client; the restart tests build servers in nested scopes, so that one is
 * gone before the next opens the same state file. Time moves by SetNow, and faults queued with
 * Next spoil later answers in turn.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "platform/paths.h"
#include "server/codec.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "server/players.h"
#include "server/signature.h"
#include "server/text.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names keep the order in which the answer holds them, and the ElementsAre checks below rely
// on it.
std::vector<std::string> ReloadedTables(const Value& answer) {
  std::vector<std::string> names;
  for (const auto& [name, grid] : answer["_reloads"].Fields().Columns()) names.push_back(name);
  return names;
}

// A table comes as one flat list: the column count, the column names, then the cells row by row.
// In [2, id, label, 1, a, 2, b] label stands at place 2, so its cells are read from 2 + 2 = 4 in
// steps of 2, giving a and b.
List Column(const Value& answer, const char* table, const char* column) {
  const List& grid = answer["_reloads"][table].Items();
  const std::int64_t width = grid.at(0).Int();
  // The search ends with the header, so a cell that happens to equal the column's name is not
  // taken for it. Without a match, place is width + 1 and the result is the same empty list as for
  // a table without rows.
  const auto place = std::find(grid.begin(), grid.begin() + 1 + width, Value(column)) - grid.begin();
  List cells;
  if (place > width) return cells;
  for (auto i = place + width; i < std::ssize(grid); i += width) cells.push_back(grid[i]);
  return cells;
}

class LocalServerTest : public testing::Test {
 protected:
  // Sends the request on another thread and returns once the server holds it. The count is read
  // before the launch: read later, it could already include this request, and the loop would wait
  // for a change that had passed. The loop also has no end if the request is answered without
  // being held. Leave client alone until the future is ready, as the other thread is using it.
  std::future<PlainClient::Response> GetHeld(std::string target) {
    const int before = server.Holding();
    auto response = std::async(std::launch::async, [this, target] { return client.Get(target); });
    while (server.Holding() == before) std::this_thread::yield();
    return response;
  }

  // Declared before client, which is built from it and so has to be destroyed first.
  TestServer server;
  PlainClient client{server};
};

TEST_F(LocalServerTest, SendsOnlyTheTablesThatChanged) {
  EXPECT_THAT(ReloadedTables(client.Post("init/reload")), testing::IsSupersetOf({"users", "guild_users", "stamps"}));
  EXPECT_THAT(ReloadedTables(client.Post("init/sync")), IsEmpty());
  EXPECT_THAT(ReloadedTables(client.Post("my/set_adult")), ElementsAre("user_settings"));
  // These three tables come with a second reload too, though the action before it sent only
  // user_settings.
  EXPECT_THAT(ReloadedTables(client.Post("init/reload")), ElementsAre("guilds", "user_slimes", "users"));

  // This change must not appear in the next sync, which is expected to carry user_blocks alone.
  server.Member(30)["serve_p"] = 1;
  server["user_blocks"].Clear();
  const Value answer = client.Post("init/sync");
  EXPECT_THAT(ReloadedTables(answer), ElementsAre("user_blocks"));
  // A table that lost its last row is still sent, without cells, so that the client learns that
  // its rows are gone.
  EXPECT_THAT(Column(answer, "user_blocks", "id"), IsEmpty());
}

// A guild fights a few battles a day: a reload carries its latest ten, whatever the days played have piled up.
TEST_F(LocalServerTest, ReloadsAGuildsLatestBattlesAlone) {
  server["guild_battle_histories"].Clear();
  server["user_guild_battle_histories"].Clear();
  for (int battle = 1; battle <= 14; ++battle) {
    // Inserted out of their order in time, as battles that ended in another order than they began.
    const int id = battle % 2 ? battle : 30 - battle;
    server["guild_battle_histories"].Insert({{"id", id}, {"guild_id", 2}, {"start_at", 1000 * battle}});
    // The other guild's battles start at the same times, so a limit applied before the guild is
    // chosen would crowd out some of guild 2's ten.
    server["guild_battle_histories"].Insert({{"id", 100 + id}, {"guild_id", 3}, {"start_at", 1000 * battle}});
    server["user_guild_battle_histories"].Insert({{"id", id}, {"user_id", 9}, {"guild_battle_history_id", id}});
  }
  const Value answer = PlainClient(server, "dev-player-9").Post("init/reload");
  // Battles 5 to 14 are the latest ten. Odd ones have their number as id and even ones 30 -
  // battle, so battle 14 is 16 and battle 6 is 24. Choosing by highest id would bring 28 and 26
  // instead, which are battles 2 and 4.
  const std::vector<Value> latest{Value(13), Value(16), Value(11), Value(18), Value(9),
                                  Value(20), Value(7),  Value(22), Value(5),  Value(24)};
  EXPECT_THAT(Column(answer, "guild_battle_histories", "id"), testing::UnorderedElementsAreArray(latest));
  EXPECT_THAT(Column(answer, "user_guild_battle_histories", "guild_battle_history_id"),
              testing::UnorderedElementsAreArray(latest));
}

TEST_F(LocalServerTest, ShowsAPlayerOnlyTheirOwnRows) {
  server["user_cards"].Insert({{"id", 90001}, {"user_id", 9}});
  server["user_cards"].Insert({{"id", 90002}, {"user_id", 10}});
  // A skill row inserted here names no player and belongs to one only through its card: skill 1
  // leads to card 90001 and player 9, skill 2 to card 90002 and player 10.
  server["user_card_skills"].Clear();
  server["user_card_skills"].Insert({{"id", 1}, {"user_card_id", 90001}});
  server["user_card_skills"].Insert({{"id", 2}, {"user_card_id", 90002}});

  const Value answer = PlainClient(server, "dev-player-9").Post("init/reload");
  EXPECT_THAT(Column(answer, "users", "id"), ElementsAre(9));
  // The check before this one shows that users has a row, so an empty result here means that the
  // column itself is not sent.
  EXPECT_THAT(Column(answer, "users", "_key"), IsEmpty());
  EXPECT_THAT(Column(answer, "guilds", "id"), ElementsAre(2));
  EXPECT_THAT(Column(answer, "guild_users", "guild_id"), testing::Each(2));
  EXPECT_THAT(Column(answer, "user_card_skills", "id"), ElementsAre(1));
  EXPECT_TRUE(PlainClient(server, "").Post("init/master")["_reloads"]["users"].IsNull());
}

TEST_F(LocalServerTest, ChecksKeySessionAndSignature) {
  EXPECT_FALSE(PlainClient(server, "stolen").Post("init/reload")["_errors"].IsNull());

  client.Post("init/session_reissue");
  EXPECT_TRUE(client.Post("my/set_adult")["_session_expired"].IsNull());
  // Both clients act as the default player, and the session issued to the second ends that of the
  // first.
  PlainClient(server).Post("init/session_reissue");
  EXPECT_FALSE(client.Post("my/update_caption", {{"caption", "late"}})["_session_expired"].IsNull());
  EXPECT_NE(server.Me()["caption"], "late");

  const std::string forged = "_sign=00000";
  EXPECT_EQ(client.Send("my/set_adult?@=dev-player-1", &forged).status, 403);
  EXPECT_EQ(client.Get("my/set_adult?@=dev-player-1").status, 405);
  EXPECT_EQ(server.TakeProblems().size(), 2);
}

TEST(SignatureTest, CoversRawTextsAndTheGreatestElementOfAList) {
  Settings settings;
  settings.Set("SignSaltKey", "#~!");
  settings.Set("SignSaltValue", "salt");
  const Call call = Call::Parse("POST", "/a?@=k%26y&_v=1&_prov=&_[c]=7&",
                                "n%5B%5D=10&n%5B%5D=9&text=a+b&_token=-3&_prov=&_sign=x&_session=s");
  // Names are signed in sorted order with their decoded values, so k%26y enters as k&y. _prov
  // counts once though query and form both carry it, while _[c], _sign and _session are left out.
  // The elements of n[] compare as text, which makes 9 greater than 10. The signature is the first
  // five hex digits of the hash.
  EXPECT_EQ(SignatureOf(call, settings), Md5Hex("#~!=salt&@=k&y&_prov=&_token=-3&_v=1&n=9&text=a b").substr(0, 5));
}

TEST_F(LocalServerTest, ReadsLongFormsWithRepeatedFields) {
  // The thousand fields are identical, so merging repeats or stopping at a lower count would show
  // in the size.
  client.Post("users/hello_all", Pairs(1000, {"user_ids[]", "1"}));
  EXPECT_EQ(server.Last("users/hello_all").Ints("user_ids").size(), 1000);
}

TEST_F(LocalServerTest, ServesNothingOutsideItsFolders) {
  EXPECT_THAT(client.Get("web/refused").body, HasSubstr("<html"));
  // %2e is an encoded dot, so the same climb out of the folder is tried in plain and in encoded
  // form.
  for (const char* target : {"nothing", "web/nothing", "web/../tables/users.txt", "web/%2e%2e/tables/users.txt",
                             "../../world/tables/users.txt", "asset_bundle/images/atlas/None/None001.png"}) {
    EXPECT_EQ(client.Get(target).status, 404) << target;
  }
}

TEST_F(LocalServerTest, HoldsAPollUntilItsChannelHasAMessage) {
  auto poll = GetHeld("sub/a");
  // The message for b must not wake the poll on a; it is kept until b is polled below.
  server.Publish("b", {{"n", 1}});
  EXPECT_EQ(server.Holding(), 1);
  server.Publish("a", {{"n", 2}});
  EXPECT_EQ(server.Holding(), 0);
  EXPECT_EQ(FromMessagePack(poll.get().body)["n"], 2);
  EXPECT_EQ(FromMessagePack(client.Get("sub/b").body)["n"], 1);

  server.Publish("a", {{"n", 3}});
  // After a minute the unread message is no longer delivered. If it were, the next poll would be
  // answered at once and GetHeld would not return.
  server.SetNow(TestServer::START + 60);
  poll = GetHeld("sub/a");
  server.GoOffline();
  EXPECT_EQ(poll.get().status, 0);
  EXPECT_EQ(client.Get("web/refused").status, 0);
  server.GoOnline();
  EXPECT_EQ(client.Get("web/refused").status, 200);
}

TEST_F(LocalServerTest, SpoilsOneAnswerForEachFault) {
  // The delay follows the server's clock, so the answer is still held at 1.9 seconds and let go at
  // 2, with no real waiting.
  server.Next("web/*").Delay(2);
  auto delayed = GetHeld("web/refused");
  server.SetNow(TestServer::START + 1.9);
  EXPECT_EQ(server.Holding(), 1);
  server.SetNow(TestServer::START + 2);
  EXPECT_EQ(delayed.get().status, 200);

  // Faults queued for one pattern are used up one per request, in order: a 500, three requests
  // that get no usable answer and show as status 0, then a normal answer.
  server.Next("web/*").Status(500);
  server.Next("web/*").Cut();
  server.Next("web/*").Body("").Cut();  // as a redirect, which has no body to break in
  server.Next("web/*").Drop();
  for (const int status : {500, 0, 0, 0, 200}) EXPECT_EQ(client.Get("web/refused").status, status);

  server.Next("my/set_adult").Errors("no");
  EXPECT_EQ(client.Post("my/set_adult")["_errors"], List{"no"});
  EXPECT_FALSE(server["user_settings"].First()["adult"].Bool());
  server.Next("my/set_adult").Garble();
  EXPECT_ANY_THROW(client.Post("my/set_adult"));
  server.Next("my/set_adult").Add({{"_review", true}});
  const Value answer = client.Post("my/set_adult");
  EXPECT_TRUE(answer["_review"].Bool());
  EXPECT_FALSE(answer["_reloads"]["users"].IsNull());
}

// What a spoiled request would have been answered is kept, so that a test can tell what its success would have shown; a
// fault that keeps the handler from running leaves the world and the tables already sent as they were.
TEST_F(LocalServerTest, KeepsTheAnswerThatAFaultSpoiled) {
  // Takes the tables first, so that later answers list only what has changed since.
  client.Post("init/reload");
  EXPECT_FALSE(server.SpoiledAnswer("my/set_adult"));
  server.Next("my/set_adult").Errors("no");
  client.Post("my/set_adult");
  const std::optional<Row> rehearsed = server.SpoiledAnswer("my/set_adult");
  ASSERT_TRUE(rehearsed);
  EXPECT_THAT(ReloadedTables(*rehearsed), ElementsAre("user_settings"));
  EXPECT_FALSE(server["user_settings"].First()["adult"].Bool());
  // Not sent, so still to be sent.
  EXPECT_THAT(ReloadedTables(client.Post("my/set_adult")), ElementsAre("user_settings"));

  // A cut strikes after the handler has run: the client gets an exception in place of an answer,
  // yet the caption is stored.
  server.Next("my/update_caption").Cut();
  EXPECT_ANY_THROW(client.Post("my/update_caption", {{"caption", "cut"}}));
  EXPECT_EQ((*server.SpoiledAnswer("my/update_caption"))["_messages"], List{"コメントを変更しました。"});
  EXPECT_EQ(server.Me()["caption"].Text(), "cut");
}

TEST(LocalServerStateTest, ARegisteredPlayerSurvivesARestart) {
  const TestServer::Options options{.scenario = "new_player", .stateFile = Paths::Data() / "state"};
  std::string key;
  // Carried over to the second client, so that the restarted server is told which tables the
  // player already has and need not send them again.
  Row versions;
  {
    TestServer server(options);
    EXPECT_THAT(server.ClientSettings(), testing::Not(HasSubstr("StartUserKey")));
    PlainClient client(server, "");
    key = client.key = client.Post("init/tutorial_start2", {{"os", "2"}})["key"].Text();
    client.Post("init/session_reissue");
    client.Post("init/register_user_label_and_invite_code", {{"label", "ハル"}, {"invite_code", ""}});
    client.Post("init/finish_tutorial2");
    versions = client.versions;
  }
  TestServer server(options);
  PlainClient client(server, key);
  client.versions = versions;
  const Value answer = client.Post("init/reload");
  EXPECT_THAT(ReloadedTables(answer), ElementsAre("guilds", "user_slimes", "users"));
  EXPECT_THAT(Column(answer, "users", "label"), ElementsAre("ハル"));
  EXPECT_THAT(Column(answer, "guilds", "users_count"), ElementsAre(1));
}

TEST(LocalServerStateTest, TheWorldsDatesAreThoseOfItsFirstStart) {
  constexpr Time kHour = 3600;
  // The box opens three hours after the world's first start. A restart two hours later on the same
  // state leaves that time alone; a new world at that hour gives 2 + 3 = 5 hours after START.
  const auto opensAt = [](TestServer& server) { return server["user_treasure_boxes"].At(1)["acceptable_at"].Int(); };
  TestServer::Options options{.stateFile = Paths::Data() / "state"};
  {
    TestServer server(options);
    PlainClient(server).Post("init/sync");
    EXPECT_EQ(opensAt(server), TestServer::START + 3 * kHour);
  }
  options.now += 2 * kHour;
  {
    TestServer server(options);
    EXPECT_EQ(opensAt(server), TestServer::START + 3 * kHour) << "restarted on the same state";
  }
  options.stateFile.clear();
  TestServer fresh(options);
  EXPECT_EQ(opensAt(fresh), TestServer::START + 5 * kHour) << "a new world counts from the clock";
}

// The king's AP that comes back on the minute while the player is in the battle is pushed to his game at once: a
// world stopped before his next request starts again with it.
TEST(LocalServerStateTest, WhatTheWorldDidByItselfSurvivesARestart) {
  const TestServer::Options options{.scenario = "king_vuvevu", .stateFile = Paths::Data() / "state"};
  std::int64_t ap = 0;
  {
    TestServer server(options);
    PlainClient(server).Post("init/sync");
    server.World().actorsPaused = true;
    server.Me()["ap"] = 37;
    server::World& world = server.World();
    server::Row* match =
        server::king::KingMatchOf(world, (*server::MembershipOf(world, server.Me()["id"]))["guild_id"]);
    ASSERT_NE(match, nullptr);
    server::Row* seat = server::battle::SeatOf(world, *match, server.Me()["id"]);
    ASSERT_NE(seat, nullptr);
    (*seat)["_in_the_battle"] = true;
    server.SetNow(TestServer::START + 61);
    ap = server.Peek()["users"].At(server.Me().Id())["ap"].Int();
    ASSERT_GT(ap, 37) << "no AP came back on the minute";
  }
  TestServer server(options);
  // The options still hold the first start's time, before the AP came back, so the higher value
  // has to come from the state file.
  EXPECT_EQ(server.Me()["ap"].Int(), ap);
}

// The state file's folder may hold what others put there: a link under any name the server could choose to write
// through, or a pipe where it reads.
TEST(LocalServerStateTest, TheStateIsWrittenAsANewFileAndReadOnlyFromARegularOne) {
  namespace fs = std::filesystem;
  const fs::path state = Paths::Data() / "state";
  const fs::path victim = Paths::Data() / "victim";
  WriteFile(victim, "kept");
  fs::permissions(victim,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  fs::create_symlink(victim, state.string() + ".tmp");
  {
    TestServer server(TestServer::Options{.stateFile = state});
    PlainClient(server).Post("my/update_caption", {{"caption", "書いた"}});
  }
  EXPECT_EQ(ReadFile(victim), "kept");
  // Changing the mode through the link would have taken away the others' right to read.
  EXPECT_EQ(fs::status(victim).permissions() & fs::perms::others_read, fs::perms::others_read);
  EXPECT_THAT(ReadFile(state), HasSubstr("書いた"));
  EXPECT_EQ(fs::status(state).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::is_symlink(state.string() + ".tmp"));

  const fs::path pipe = Paths::Data() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe for reading blocks until a writer comes, so the read runs on its own thread,
  // where the test can time it.
  auto reading = std::async(std::launch::async, [&] { return ReadFile(pipe); });
  const bool waited = reading.wait_for(std::chrono::seconds(3)) != std::future_status::ready;
  // Opening the write end releases a blocked reader, and closing it gives that reader an end of
  // file. Without this, reading.get() would hang the test instead of failing it.
  if (waited) close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
  EXPECT_FALSE(waited) << "waited on a pipe";
  EXPECT_THROW(reading.get(), std::runtime_error);
}

// A file of the bound's length is read whole, and one a byte longer is refused before any of it is read. Both are
// sparse: they take no room on the disk.
TEST(LocalServerStateTest, AFileIsReadUpToItsBoundAndRefusedPastIt) {
  namespace fs = std::filesystem;
  const fs::path file = Paths::Data() / "state";
  WriteFile(file, "{}");
  fs::resize_file(file, kLongestFile + 1);
  EXPECT_THROW(ReadFile(file), std::runtime_error);
  fs::resize_file(file, kLongestFile);
  EXPECT_EQ(ReadFile(file).size(), kLongestFile);
  fs::remove(file);
}

}  // namespace
}  // namespace olvane::server
