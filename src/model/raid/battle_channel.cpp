#include "model/raid/battle_channel.h"

#include <algorithm>
#include <deque>
#include <map>

#include "base/per_run.h"
#include "base/text.h"
#include "framework/debug.h"
#include "model/raid/raid_api.h"
#include "net/api_common.h"
#include "net/pub_sub_manager.h"

namespace olvane {
namespace {

// The pushes kept for a screen that comes late: a battle page's loading and entry last a few of them at most.
constexpr std::size_t KEPT_PUSHES = 16;
// The battles whose channels are kept: a player goes back and forth between a few at most, through the calls for help.
constexpr std::size_t KEPT_CHANNELS = 4;

// The poll on its way of one battle's channel, and the pushes that the channel brought last.
struct Channel {
  Request poll;
  // Whether the poll's answer is among the pushes counted.
  bool isCounted = true;
  std::uint64_t count = 0;
  std::deque<RaidPush> kept;
  // When a screen last listened, in the order of the listens.
  std::uint64_t listenedAt = 0;
};
struct Channels {
  std::map<std::string, Channel> bySecret;
  std::uint64_t listens = 0;
};
PerRun<Channels> channels;

// Counts the poll's answer once it has come, whether a screen waited for it or not. A failed poll counts as an empty
// push, so that each screen that waited for it goes on once.
void CountAnswered(Channel& open) {
  if (open.isCounted || open.poll.IsRunning()) return;
  open.isCounted = true;
  Data push;
  if (open.poll.Exception()) {
    Debug::Log("A push of the raid battle's channel could not be decoded");
  } else if (const Data answer = open.poll.Value(); ApiCommon::CarriesErrors(answer)) {
    Debug::Log(Join("\n", ApiCommon::Errors(answer)));
  } else {
    push = answer;
  }
  open.kept.push_back({push, ++open.count});
  if (open.kept.size() > KEPT_PUSHES) open.kept.pop_front();
}

const RaidPush* KeptAfter(const Channel& open, std::uint64_t after) {
  for (const RaidPush& kept : open.kept) {
    if (kept.number > after) return &kept;
  }
  return nullptr;
}

// The channel of the battle, made when a screen first listens to it; the one listened to longest ago makes room.
Channel& ChannelOf(const std::string& secret) {
  std::map<std::string, Channel>& bySecret = channels->bySecret;
  if (!bySecret.contains(secret) && bySecret.size() >= KEPT_CHANNELS) {
    bySecret.erase(std::ranges::min_element(bySecret, {}, [](const auto& one) { return one.second.listenedAt; }));
  }
  Channel& open = bySecret[secret];
  open.listenedAt = ++channels->listens;
  return open;
}

}  // namespace

std::uint64_t RaidPushesSoFar(const std::string& secret) {
  const auto found = channels->bySecret.find(secret);
  if (found == channels->bySecret.end()) return 0;
  CountAnswered(found->second);
  return found->second.count;
}

// Every screen of a battle waits on the one poll of its channel that is open: a screen that has gone leaves its poll
// to the next of that battle, and what it brings meanwhile is kept for that one. A new poll goes out beside those of
// other battles that are still open.
Coroutine<RaidPush> NextRaidPush([[maybe_unused]] Host listener, std::string secret, std::uint64_t after) {
  Channel& open = ChannelOf(secret);
  CountAnswered(open);
  if (const RaidPush* kept = KeptAfter(open, after)) co_return *kept;
  if (!open.poll.IsRunning()) {
    PubSubEventManager::Instance()->InterruptRequestApiConnectForRaidBattle();
    open.poll = RaidApi::Sub(secret);
    open.isCounted = false;
  }
  const Request poll = open.poll;
  co_await poll.Wait();
  // The channel may have made room for others meanwhile.
  const auto still = channels->bySecret.find(secret);
  if (still == channels->bySecret.end()) co_return RaidPush{Data(), after};
  CountAnswered(still->second);
  if (const RaidPush* kept = KeptAfter(still->second, after)) co_return *kept;
  co_return RaidPush{Data(), after};
}

}  // namespace olvane
