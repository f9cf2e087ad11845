/*
 * Fills `Messages` from the battle's first answer, then adds messages from guild pushes, one push
 * at a time, while `enableSubscribe` is set. Both ways keep the list newest first and cut it to
 * `MAX_MESSAGES`.
 */
#include "model/livebattle/talk_data_manager.h"

#include "base/sequences.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_channel.h"
#include "net/api.h"
#include "net/api_common.h"

namespace olvane {

DEFINE_COMPONENT(TalkDataManager, FIELDS(enableSubscribe));

Routine TalkDataManager::LoadAndSubscribe() {
  // Taken before the request, so that pushes arriving while the answer is under way are still
  // handled. Messages that both bring are dropped by the id check in `TakePushed`.
  std::uint64_t after = GuildPushesSoFar();
  const Request start = GuildBattlesApi::Init();
  co_await start.Wait();
  // A failed request leaves the list empty, and pushes are followed all the same.
  if (!start.Exception()) TakeFirstMessages(start.Value());

  while (true) {
    co_await Until([this] { return enableSubscribe; });
    const GuildPush next = co_await NextGuildPush(this, after);
    after = next.number;
    TakePush(next.push, [this](const Data& taken) {
      if (taken["messages"].HasValue()) TakePushed(taken["messages"].AsList<GuildMessage>());
    });
  }
}

void TalkDataManager::TakeFirstMessages(const Data& answer) {
  if (ApiCommon::HasError(answer) || !answer["guild_battle"].HasValue()) return;
  EnemyGuildUser::Reload(answer["enemy_guild_users"].To2DArray());
  // The newest, as many as pushes keep.
  Messages = Seq::Take(Seq::Reverse(answer["guild_battle"].As<GuildBattle>()->Messages), MAX_MESSAGES);
}

void TalkDataManager::TakePushed(const RecList<GuildMessage>& pushed) {
  for (const Rec<GuildMessage>& message : pushed) {
    // Only an id above the newest goes in, so pushed messages must come in ascending order: after
    // 12, an 11 is dropped.
    if (Messages.empty() || message->Id > Messages.front()->Id) Messages.insert(Messages.begin(), message);
  }
  Messages = Seq::Take(Messages, MAX_MESSAGES);
}

}  // namespace olvane
