#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "guildbattle/king/screens.h"
#include "guildbattle/live/live_battle_page.h"

namespace olvane {

class Animator;
class SimpleAssets;
class SceneObject;

// The screen of a guild's battle against a king dragon. Each king has its own scene, whose page object carries that
// king's display beside the battle controls and the popup hub; the page reads the king's bundle and the hero's effect
// before it opens. The king's displays start their motions from their synchronised update, and the rest of that pass
// waits behind them.
class GuildBattleEventKingPage : public LiveBattlePage {
  COMPONENT(GuildBattleEventKingPage, LiveBattlePage);

 public:
  GuildBattleEventKingPage();

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  std::string bgm() const override;
  void Reload() override;
  // Scrolls the battle view back to its origin, for the presentations that play over its top.
  void ResetScrollPosition();

  // What the presentations move: the interface's root animator.
  Ref<Animator> RootAnimator() const { return rootAnimator; }

 private:
  // What the first step fetched: the battle's answer and the king's bundle.
  struct Loaded {
    Data answer;
    std::shared_ptr<SimpleAssets> assets;
    // The pushes of the guild's channel before the answer was asked for.
    std::uint64_t pushesBefore = 0;
  };

  Wired<SceneObject> ScrollView{this, "ScrollView"};
  Wired<Animator> rootAnimator{this, "RootAnimator"};
};

}  // namespace olvane
