#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "server/reply.h"

namespace olvane::server {

// What a test has the server do to one request. The setters chain.
struct Fault {
  // With these the handler runs first.
  Fault& Delay(double seconds);  // on the server's clock
  Fault& Add(const Row& keys);
  Fault& Cut();     // the connection breaks half way through the body, or before an answer that has none
  Fault& Garble();  // the transfer succeeds, but its bytes cannot be read

  Fault& Mistype();                      // every value outside the envelope is of another type
  Fault& Extremes(std::int64_t number);  // every whole number outside the envelope, at any depth, is this one
  // Every list of rows outside the envelope, at any depth, holds `count`: its rows again and again, each copy under
  // an id of its own, or its first `count`.
  Fault& Lengthen(std::size_t count);
  // Every list of rows outside the envelope, at any depth, names its first row again at its end, id and all.
  Fault& Repeat();
  // The other players act once just before the handler, and the pushes published until it has answered (theirs and
  // its own) reach the channels only `seconds` after the answer, in the order they were published: those older than
  // the answer come after it, before its own, which wait `ownLater` seconds more, so that nothing the answer published
  // sets right at once what an older push would put back. Its own come that much sooner for an `ownLater` below 0: at
  // once for minus `seconds`, so that the older come after them.
  Fault& HoldPushes(double seconds, double ownLater = 0);
  // The other players act once just after the handler has answered, and their pushes reach the channels at once, while
  // the answer comes only `seconds` later: pushes newer than the answer come before it.
  Fault& AnswerAfterNewerPushes(double seconds);
  // With these it does not run.
  Fault& Replace(Row answer);
  Fault& Errors(std::string message);
  Fault& Body(std::string bytes);
  Fault& Status(int status);
  Fault& Redirect(int status, std::string location);
  Fault& Drop();  // the connection closes without a word

  // Whether the game gets the answer as the handler gave it, on time, but perhaps for a row named again: the fault
  // holds back no more than pushes.
  bool LeavesTheAnswerWhole() const;

  double delay = 0;
  Row added;
  bool garbles = false;
  bool mistypes = false;
  std::optional<std::int64_t> extreme;
  std::optional<std::size_t> lengthened;
  bool repeats = false;
  double pushesHeld = 0;
  double ownPushesLater = 0;
  double answerBehindPushes = 0;
  Reply::Delivery delivery = Reply::Delivery::Whole;
  std::optional<Reply> instead;
};

// What an answer whose pushes were held late held: the pushes published before its handler ran, on the channels that
// the handler published on too, and all of them; and, of an answer that came after newer pushes, those published after
// its handler on those channels.
struct HeldPushes {
  int beforeTheAnswer = 0;
  int all = 0;
  int afterTheAnswer = 0;
};

}  // namespace olvane::server
