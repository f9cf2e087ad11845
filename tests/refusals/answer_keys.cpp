// The reads of an answer that tools/check_answers.py refuses in a screen; the build fails if it lets them through.
// This file is never compiled.
#include "model/guild/guild_api.h"

namespace olvane {

class ReadsByHand : public BasePage {
  static constexpr char KEY_GUILD[] = "guild";

  Routine Init(Params) override {
    const Data answer = co_await GuildApi::Show(1);
    // A literal key, and a text constant in its place.
    label->SetText(answer["name"].ToString() + answer[KEY_GUILD]["name"].ToString());
  }
};

}  // namespace olvane
