#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "tests/support/player.h"
#include "tests/support/test_server.h"

namespace olvane {

NAMED_ENUM(Mishap, Refused, TimeOut, Status500, CutBody, Errors, EmptyMap, WrongTypes, Dropped, Slow, EmptyPage,
           Garbled, Succeeds, LatePushes, LateAnswer, FarNumbers, StrangeTexts, Repeated, Emptied);

// What can go wrong with an answer of the game's server, and with a web page; an answer that comes as it should, after
// which every figure on the screen is held to the server's world; one that comes before the pushes that were
// published before it, after which no figure may go back; and one that comes after pushes published after it, which
// the screen keeps to. A page is fetched without a line in the
// log to go offline on, so its connection is dropped in place of refused; it has no error list, so it comes slowly,
// as from a busy server; and it has no data to empty or mistype, so it comes empty or garbled. An answer comes garbled
// too, whole and on time, in bytes that no reading takes in, from a server that did nothing of what was asked: the
// errand, played again with good answers, then shows what its success shows. One of far numbers
// holds every whole number at the far end of its type (ids, counts, times), which no reading can take in; with strange
// texts, every other player and guild of the world writes, from that request on, one text that a stranger could type:
// control and bidi characters, an unpaired surrogate, label markup, a line break and a word far longer than any box.
// An errand is played whole too with every list of rows of every answer and push naming its first row again at its
// end (`Repeated`): a row named twice names nothing new, and every figure is held to the world as in a success. Its
// first answered request comes once with every list of rows of the answer empty (`Emptied`), as from a server that
// has lost them: a screen that takes a row for granted must still stand.
inline const std::vector<Mishap> ANSWER_MISHAPS{
    Mishap::Refused,  Mishap::TimeOut,    Mishap::Status500,  Mishap::CutBody,      Mishap::Errors,
    Mishap::EmptyMap, Mishap::WrongTypes, Mishap::FarNumbers, Mishap::StrangeTexts, Mishap::Garbled};
// Those the short form draws a request's mishap from, as it did before far numbers came, so that each request keeps
// its draw.
inline const std::vector<Mishap> DRAWN_ANSWER_MISHAPS{Mishap::Refused,   Mishap::TimeOut, Mishap::Status500,
                                                      Mishap::CutBody,   Mishap::Errors,  Mishap::EmptyMap,
                                                      Mishap::WrongTypes};
inline const std::vector<Mishap> PAGE_MISHAPS{Mishap::Dropped, Mishap::TimeOut,   Mishap::Status500, Mishap::CutBody,
                                              Mishap::Slow,    Mishap::EmptyPage, Mishap::Garbled};

// The mishaps that end in the error handling of the screen that made the request: a transfer that fails, an answer
// that refuses, and one that cannot be read.
inline const std::vector<Mishap> FAILURES{Mishap::Refused, Mishap::TimeOut, Mishap::CutBody, Mishap::Errors,
                                          Mishap::Garbled};
// Those the short form draws a second mishap from, as it did before garbled answers came.
inline const std::vector<Mishap> DRAWN_FAILURES{Mishap::Refused, Mishap::TimeOut, Mishap::CutBody, Mishap::Errors};

// Some taps from the home page, or from the title, and the requests that they make: a row of the bad-answer test.
struct Errand {
  std::vector<std::string> paths;
  void (*steps)(Player&);
  bool fromTitle = false;
  void (*arrange)(TestServer&) = [](TestServer&) {};
  // Changes the world once the player is home, for what must not hold while the game starts.
  void (*atHome)(TestServer&) = [](TestServer&) {};
  // The server's world.
  const char* scenario = "";
  // More "key,value" lines for the client.
  const char* settings = "";
  // What the player does once the mishap has struck that no way home tries, as typing what a screen asks for.
  void (*thenDoes)(Player&) = [](Player&) {};
  // The request whose answer races the pushes of a live channel (a battle's, a raid's): its case that holds the pushes
  // published before the answer until after it.
  const char* racesPushes = "";
  // Whether the screen learns what that answer did from the answer's own push, not from the answer (the king's battle
  // takes its action's statuses only from the channel): then those pushes come at once, and those older than the
  // answer come late, after them.
  bool learnsByItsPush = false;
  // The request whose answer opens a screen: its case of far numbers, which the short form plays too, as an answer
  // that cannot be read must leave the player a way on.
  const char* unreadable = "";
  // The request whose screen shows what other players wrote (names, comments, talk): its case of strange texts, which
  // the short form plays too.
  const char* writtenByOthers = "";
  // Why the steps, taken again from home, cannot meet the struck request again, if so (the requests they make before
  // it change what they meet): else, after an answer of the errand's first request that could not be read, the errand
  // is played again with every answer as the server gives it.
  const char* playedOnce = "";
  // Tells apart the cases of a path that more than one errand makes.
  const char* label = "";
  // How many requests of the struck path the steps make, answered as the server gives them, before the one that the
  // mishap strikes: a screen that asks again for what its opening asked.
  int passes = 0;
  // What a page that has not loaded says, if anything.
  const char* pageFailure = "通信エラーが発生しました。";
  // The errors that the errand's screens log after a mishap, beyond the request road's own line for it.
  std::vector<std::pair<Mishap, const char*>> logs = {};
  // The requests, and their mishaps, after which the errand's screens send the player to the title, beyond a server
  // that fails (500).
  std::vector<std::pair<const char*, std::vector<Mishap>>> toTitle = {};
  // Of a request, what only its success shows: texts, ids or sprite names that then appear. A failure must show none
  // of them, nor the texts that the server's answer would have said, and must replace no table of records.
  std::vector<std::pair<const char*, std::vector<const char*>>> success = {};
  // Of a request whose success shows a player nothing and reloads no table, why.
  std::vector<std::pair<const char*, const char*>> unseen = {};
  // The figures (by the name of their label) that go on moving after a failure of the errand's requests, and why. Any
  // other count, amount or price that the page or a popup shows stays as it was until the player touches the screen
  // again or the game sends another request.
  std::vector<std::pair<const char*, const char*>> moving = {};
  // The windows (by a name that their path holds) that a failure of the request closes by rule once its dialog is
  // answered, and why. Any other window that stood as the failure was told stays.
  std::vector<std::pair<const char*, const char*>> closes = {};
  // The requests that the game sends once an earlier request of the errand has been done, as it tells that one's
  // success (the texts that the row names in `success` of that request), and why: a failure of the later one may
  // still show those texts, which are true of the earlier one.
  std::vector<std::pair<const char*, const char*>> sentAsDoneIsTold = {};
  // The player's choices that the device keeps (by their key, or the start of their keys, without the file's name)
  // which the touch that sends a request of the errand keeps whatever its answer, and why. Any other choice stands
  // after a failure as it was at that touch.
  std::vector<std::pair<const char*, const char*>> keepsChoices = {};

  bool SaysItsSuccessIsUnseen(std::string_view path) const {
    return std::ranges::any_of(unseen, [&](const auto& each) { return path == each.first; });
  }
};

// The rows of every feature, in a fixed order.
const std::vector<Errand>& AllErrands();
// Enters a feature's rows; the macro below calls it.
bool AddErrands(const char* file, std::vector<Errand> (*rows)());

// An error that the errand's screens log after each of these mishaps of an answer.
std::vector<std::pair<Mishap, const char*>> AfterEveryMishap(const char* text,
                                                             const std::vector<Mishap>& mishaps = ANSWER_MISHAPS);

// Steps that the rows of several features take.

// Until no request is on its way and no page is changing.
Player& WaitTillIdle(Player& p);
// Until that page is the current one and its change has ended.
Player& OnPage(Player& p, const char* page);
// Taps the unit of that id in the grid of the page, turning its pages until it shows.
Player& Pick(Player& p, std::int64_t unitId);
void OpenLink(const std::string& key);
// Opens an entry of the home menu, and waits for the page it leads to.
Player& FromMenu(Player& p, const char* entry);
void DropSpareDragons(TestServer& server);

}  // namespace olvane

// Followed by the body of a function that gives the rows of a feature, which the bad-answer test then plays. A
// feature's test folder has one file of them; a new row goes anywhere in it.
#define BAD_ANSWER_ROWS                                                                  \
  std::vector<Errand> RowsOfThisFile();                                                  \
  [[maybe_unused]] const bool areRowsRegistered = AddErrands(__FILE__, &RowsOfThisFile); \
  std::vector<Errand> RowsOfThisFile()
