#pragma once

#include <cstdint>

#include "guildbattle/live/live_battle_page.h"
#include "guildbattle/live/screens.h"

namespace olvane {

// The screen of a running battle against another guild; in the tutorial, its scripted battle. Its music turns to the
// hurry track in the battle's last minutes.
class GuildBattlePage : public LiveBattlePage {
  COMPONENT(GuildBattlePage, LiveBattlePage);

 public:
  static constexpr float HURRY_FADE_SPEED = 0.01f;

  GuildBattlePage();

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  std::string bgm() const override;

  bool IsHurry() const;
  void Reload() override;

 private:
  // What `BeforeInit` fetches for `Init`: the battle, and the pushes of the guild's channel before it was asked for.
  struct Loaded {
    Data answer;
    std::uint64_t pushesBefore = 0;
  };

  Coroutine<bool> LeavesBeforeBattle(Data answer, ChangeParams param) override;
  void AlwaysUpdate() override;
  // The lesson's clock, on every control that shows it.
  Routine TellTutorialTime();

  mutable bool hurryBgmPlayed = false;
};

}  // namespace olvane
