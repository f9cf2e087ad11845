#include "model/livebattle/guild_channel.h"

#include <deque>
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

// The pushes kept for a listener that comes late: a page's loading lasts a few of them at most.
constexpr std::size_t KEPT_PUSHES = 16;

// The poll on its way, the channel that it listens to, and the pushes that the channel brought last.
struct Channel {
  std::string secret;
  Request poll;
  // Whether the poll's answer is among the pushes counted.
  bool isCounted = true;
  std::uint64_t count = 0;
  std::deque<GuildPush> kept;
};
PerRun<Channel> channel;

// Counts the poll's answer once it has come, whether a listener waited for it or not. A failed poll counts as an
// empty push, so that each listener that waited for it goes on once.
void CountAnswered() {
  Channel& open = *channel;
  if (open.isCounted || open.poll.IsRunning()) return;
  open.isCounted = true;
  Data push;
  if (open.poll.Exception()) {
    Debug::Log("A push of the guild's channel could not be decoded");
  } else if (const Data answer = open.poll.Value(); ApiCommon::HasError(answer)) {
    Debug::Log(Join("\n", ApiCommon::Errors(answer)));
  } else {
    push = answer;
  }
  open.kept.push_back({push, ++open.count});
  if (open.kept.size() > KEPT_PUSHES) open.kept.pop_front();
}

const GuildPush* KeptAfter(std::uint64_t after) {
  for (const GuildPush& kept : channel->kept) {
    if (kept.number > after) return &kept;
  }
  return nullptr;
}

}  // namespace

std::uint64_t GuildPushesSoFar() {
  CountAnswered();
  return channel->count;
}

// Every listener of the channel waits on the one poll that is open. One whose screen has gone leaves its poll to the
// next: started anew, that one's poll would wait behind it. What the poll brings meanwhile is kept for the next.
Coroutine<GuildPush> NextGuildPush([[maybe_unused]] Host listener, std::uint64_t after) {
  const std::string secret = User::Me()->JoinedGuild()->Secret;
  if (channel->secret != secret) *channel = {.secret = secret, .count = channel->count};
  CountAnswered();
  if (const GuildPush* kept = KeptAfter(after)) co_return *kept;
  if (!channel->poll.IsRunning()) {
    channel->poll = MyGuildsApi::Sub(secret);
    channel->isCounted = false;
  }
  const Request poll = channel->poll;
  co_await poll.Wait();
  CountAnswered();
  if (const GuildPush* kept = KeptAfter(after)) co_return *kept;
  co_return GuildPush{Data(), after};
}

}  // namespace olvane
