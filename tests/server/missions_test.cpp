/*
 * Performs each listed action once and checks that the general, season and personal mission tables
 * all count it. Missions of every kind are inserted first with a goal of 50, well above what one
 * action adds. The player's general rows are then erased, so the ones found afterwards were made
 * by the actions themselves.
 */
#include <gmock/gmock.h>

#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

// Each action the game can do, and the mission kind that it counts.
struct Action {
  const char* path;
  Pairs form;
  int kind;
};

const Action ACTIONS[] = {
    {"home/get_items", {{"slime_p", "5"}, {"gachap", "0"}, {"penny", "0"}, {"exp", "0"}}, 10},
    {"home/use_free_powder", {}, 100},
    {"decks/auto", {{"no", "0"}}, 70},
    {"my/cost_up",
     {{"card_deck_cost", "1"}, {"beast_deck_cost", "0"}, {"sub_beast_deck_cost", "0"}, {"skill_deck_cost", "0"}},
     90},
    {"users/hello", {{"user_id", "2"}}, 205},
};

// Gives -1 when no row matches, so a mission that was not joined can be told from one that has
// counted nothing.
std::int64_t AmountOf(TestServer& server, std::string_view table, int kind, const Row& more = {}) {
  const Rows rows = server[table].Where(Row{{"user_id", 1}, {"kind", kind}}.With(more));
  return rows.empty() ? -1 : rows.begin()->get()["amount"].Int();
}

TEST(MissionsTest, EveryTableOfMissionsCountsWhatThePlayerDoes) {
  TestServer server;
  // Gives the player points for my/cost_up, whose form spends one.
  server.Me()["up_cost"] = 3;
  for (const Action& action : ACTIONS) {
    server["general_missions"].Insert({{"_term_kind", 0}, {"kind", action.kind}, {"goal", 50}, {"label", "日"}});
    server["season_missions"].Insert({{"kind", action.kind}, {"goal", 50}, {"label", "季"}});
    server["user_missions"].Insert({{"user_id", 1}, {"kind", action.kind}, {"goal", 50}, {"amount", 0}});
  }
  server["user_general_missions"].EraseWhere({{"user_id", 1}});
  PlainClient client{server};
  // The mission list has not been opened: the term and the season are joined by the first action.
  for (const Action& action : ACTIONS) {
    SCOPED_TRACE(action.path);
    // Kind 10 counts the amount gained, here the 5 slime_p in the form; the other kinds count one
    // for the action.
    const std::int64_t counted = action.kind == 10 ? 5 : 1;
    EXPECT_TRUE(client.Post(action.path, action.form)["_errors"].IsNull());
    EXPECT_EQ(AmountOf(server, "user_general_missions", action.kind, {{"term_kind", 0}}), counted);
    EXPECT_EQ(AmountOf(server, "user_season_missions", action.kind), counted);
    EXPECT_EQ(AmountOf(server, "user_missions", action.kind), counted);
  }
}

}  // namespace
}  // namespace olvane::server
