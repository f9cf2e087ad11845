#pragma once

#include "framework/ks_singleton_component.h"
#include "model/guild/guild_message.h"

namespace olvane {

// Follows the chat of the running battle without the rest of its state.
class TalkDataManager : public KsSingletonComponent<TalkDataManager> {
  COMPONENT(TalkDataManager, KsSingletonComponent);

 public:
  // The most messages kept, the newest; the first answer and each push bring at most as many.
  static constexpr int MAX_MESSAGES = 300;

  RecList<GuildMessage> Messages;  // newest first
  bool enableSubscribe = false;

 protected:
  void Start() override { LoadAndSubscribe(); }

 private:
  Routine LoadAndSubscribe();
  void TakeFirstMessages(const Data& answer);
  void TakePushed(const RecList<GuildMessage>& pushed);
};

}  // namespace olvane
