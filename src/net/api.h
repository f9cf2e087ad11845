#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/api_callback.h"
#include "net/form.h"
#include "net/loading_type.h"

// All that an API client needs; see docs/requests.md.
namespace olvane {

// A request on its way. Its value is the server's answer, or the one made up for a failed connection.
using Request = Coroutine<Data>;

struct RequestOptions {
  LoadingType loading = LoadingType::Loading;
  // No alert for a failed connection. Errors that the server sends are still shown.
  bool ignoreAlert = false;
  // Runs on the answer as soon as its records are taken in, before any frame shows them: for what the caller keeps
  // beside those records, which must change in the same frame.
  std::function<void(const Data&)> onTaken;
  // Whether the answer has lost its point by the time it comes, as an action that the end of its battle overtook: a
  // refusal or a failure then tells the player nothing, for the end has taken the screen, and `fail` runs alone.
  std::function<bool()> moot;
  // Not the player's: a screen asks again for what it shows. It holds no blocker, so that the player's taps go on
  // meanwhile.
  bool unasked = false;
};

// Posts the signed form to the game server.
Request Post(std::string path, Form form = {}, OnSuccess ok = {}, OnError fail = {}, RequestOptions options = {});
// Sends no form at all, so neither fields nor a signature: it goes out as a GET, whose address still names the player
// and the tables' versions. For the few paths that the server takes so.
Request PostWithoutForm(std::string path, OnSuccess ok = {}, OnError fail = {},
                        LoadingType loading = LoadingType::Loading);

// The answer, or where its handling failed (a success callback that could not read it, which the request road has
// logged), the answer of a failed connection: for a flow that must go on after its request whatever came, as a
// battle's attack or its result.
Coroutine<Data> AnswerOrFailure(Host caller, Request request);

// Each waits for the next message of the channel that the secret opens.
Request PollGuildChannel(const std::string& secret, OnSuccess ok = {});
Request PollEventChannel(const std::string& secret, OnSuccess ok = {});
// How a channel's loop takes each push in. One that `take` cannot read (a value of another type than the channel sends,
// a list where a record stands, a figure past what its field holds) is logged and lost, as a push cut on its way is,
// and the loop goes on to the next: no push ends a channel.
void TakePush(const Data& push, const std::function<void(const Data&)>& take);

}  // namespace olvane
