#include "model/livebattle/guild_channel.h"

#include <string>

#include "base/per_run.h"
#include "base/text.h"
#include "framework/debug.h"
#include "model/guild/guild.h"
#include "model/guild/my_guilds_api.h"
#include "model/user/user.h"
#include "net/api_common.h"

namespace olvane {
namespace {

// The poll on its way, and the channel that it listens to.
struct OpenPoll {
  std::string secret;
  Request request;
};
PerRun<OpenPoll> openPoll;

}  // namespace

// Every listener of the channel waits on the one poll that is open. One whose screen has gone leaves its poll to the
// next: started anew, that one's poll would wait behind it, and the push that answers it would go to nobody.
Coroutine<Data> NextGuildPush([[maybe_unused]] Host listener) {
  const std::string secret = User::Me()->JoinedGuild()->Secret;
  if (openPoll->secret != secret || !openPoll->request.IsRunning()) *openPoll = {secret, MyGuildsApi::Sub(secret)};
  const Request poll = openPoll->request;
  co_await poll.Wait();
  if (poll.Exception()) {
    Debug::Log("A push of the guild's channel could not be decoded");
    co_return Data();
  }
  const Data push = poll.Value();
  if (!ApiCommon::HasError(push)) co_return push;
  Debug::Log(Join("\n", ApiCommon::Errors(push)));
  co_return Data();
}

}  // namespace olvane
