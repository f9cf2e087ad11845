#pragma once

#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

#include "server/refusal.h"
#include "server/request.h"

namespace olvane::server {

// A handler for each path, found by the path; the macros below register them where they are written.
struct Route {
  enum class Kind { Post, OpenPost, SignIn, Get, Page, ActionPage };
  using Handler = void (*)(Request& request, World& world, Row& answer);

  static const Route* Find(std::string_view path);
  static bool Add(std::string_view path, Route route);

  Kind kind;
  Handler handler;
};

// What features do on their own account, beside answering.
struct Hooks {
  static Hooks& Registered();

  std::vector<void (*)(World& world, Row& user)> onNewPlayer;
  std::vector<void (*)(World& world, Row& user, std::string_view path)> beforeAnswer;
  std::vector<void (*)(World& world)> onTick;
  std::vector<void (*)(World& world, std::string_view channel)> onPoll;
  std::vector<void (*)(World& world, Row& user)> onPage;
  std::map<std::string_view, void (*)(World& world, Row& row)> onRowRead;
};

}  // namespace olvane::server

// Each of these is followed by a function body, which sees `request`, `world` and `answer`.

// A signed POST of a player with the session that the server issued.
#define ROUTE(path) SERVER_ROUTE(path, Post, __LINE__)
// A signed POST that needs no player.
#define OPEN_ROUTE(path) SERVER_ROUTE(path, OpenPost, __LINE__)
// A signed POST of a player that the game sends before it holds a session: a step of signing in, or a reload.
#define SIGN_IN_ROUTE(path) SERVER_ROUTE(path, SignIn, __LINE__)
// A player's request that may come as a GET, which has neither signature nor session: it is answered only while the
// player holds a session. As a POST it needs both.
#define GET_ROUTE(path) SERVER_ROUTE(path, Get, __LINE__)
// Puts into `answer` the values for the web page world/web/<path>.html.
#define PAGE(path) SERVER_ROUTE("web/" path, Page, __LINE__)
// A page that changes the world: its links and forms carry the player's session as "_session".
#define ACTION_PAGE(path) SERVER_ROUTE("web/" path, ActionPage, __LINE__)

// Gives a newly registered `user` their first rows in `world`.
#define ON_NEW_PLAYER SERVER_HOOK(onNewPlayer, __LINE__, [[maybe_unused]] World& world, [[maybe_unused]] Row& user)
// Brings columns that follow from others up to date for the asking `user`, after the handler of `path` has run.
#define BEFORE_ANSWER                                                                            \
  SERVER_HOOK(beforeAnswer, __LINE__, [[maybe_unused]] World& world, [[maybe_unused]] Row& user, \
              [[maybe_unused]] std::string_view path)
// Moves `world` on by itself. It runs at most once a second, and only once after a jump of the clock.
#define ON_TICK SERVER_HOOK(onTick, __LINE__, World& world)
// Sees a game begin a long poll of `channel`: it listens there until the push that answers it, and polls again at once
// while it listens on.
#define ON_POLL SERVER_HOOK(onPoll, __LINE__, World& world, std::string_view channel)
// Sees the game of `user` open one of the server's web pages, which has left whatever screen it was on for it.
#define ON_PAGE SERVER_HOOK(onPage, __LINE__, [[maybe_unused]] World& world, [[maybe_unused]] Row& user)
// Fills in the columns of a `row` that its table's files leave out because they follow from others.
#define ON_ROW_READ(table) SERVER_ROW_HOOK(table, __LINE__)

#define SERVER_NAME(word, line) word##line
#define SERVER_ROUTE(path, kind, line)                                                                      \
  static void SERVER_NAME(Handle, line)(Request&, World&, Row&);                                            \
  [[maybe_unused]] static const bool SERVER_NAME(isRegistered, line) =                                      \
      Route::Add(path, {Route::Kind::kind, SERVER_NAME(Handle, line)});                                     \
  static void SERVER_NAME(Handle, line)([[maybe_unused]] Request & request, [[maybe_unused]] World & world, \
                                        [[maybe_unused]] Row & answer)
#define SERVER_ROW_HOOK(table, line)                                                \
  static void SERVER_NAME(Hook, line)(World&, Row&);                                \
  [[maybe_unused]] static const bool SERVER_NAME(isRegistered, line) =              \
      Hooks::Registered().onRowRead.emplace(table, SERVER_NAME(Hook, line)).second; \
  static void SERVER_NAME(Hook, line)(World & world, Row & row)
#define SERVER_HOOK(list, line, ...)                                   \
  static void SERVER_NAME(Hook, line)(__VA_ARGS__);                    \
  [[maybe_unused]] static const bool SERVER_NAME(isRegistered, line) = \
      Hooks::Registered().list.emplace_back(SERVER_NAME(Hook, line));  \
  static void SERVER_NAME(Hook, line)(__VA_ARGS__)
