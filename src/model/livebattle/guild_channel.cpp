#include "model/livebattle/guild_channel.h"

#include "base/text.h"
#include "framework/debug.h"
#include "model/guild/guild.h"
#include "model/guild/my_guilds_api.h"
#include "model/user/user.h"
#include "net/api_common.h"

namespace olvane {

Coroutine<Data> NextGuildPush([[maybe_unused]] Host listener) {
  const Request poll = MyGuildsApi::Sub(User::Me()->JoinedGuild()->Secret);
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
