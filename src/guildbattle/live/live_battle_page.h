#pragma once

#include <vector>

#include "base/rec.h"
#include "net/data.h"
#include "shell/pages/page_roles.h"

namespace olvane {

class GuildBattleCtrlBase;

// The screen of a running battle, against a guild or a king. Two loops drive its controls every 0.3 s: one always,
// one only while no presentation holds the battle's displays. It leaves for the preparation page once the battle and
// its loss time are over, for the cancellation page when the server calls the battle off, and is rebuilt from the
// server when the app comes back. The guild battle's `GuildBattlePage` and the king's `GuildBattleEventKingPage` are
// its variants: each reads the battle into the state holder, and gives the rules below.
class LiveBattlePage : public BasePage, public ILiveBattlePage {
  COMPONENT(LiveBattlePage, BasePage);

 public:
  static constexpr float TICK_SECONDS = 0.3f;

  Routine AfterInit(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  // Whatever page comes next, the loops stop: its popups, which hold some of the controls' parts, go first.
  void StartExit() override { ended = true; }

  bool IsNeedCancelBattle() const;
  void CancelBattle();
  bool IsNeedExitBattle() const override;
  void ExitBattle() override;
  void GoHome();
  void RequestPublish();
  void TrackAnalysis();

 protected:
  struct Rules {
    // Whether a presentation that a control starts in its synchronised update keeps the controls after it from theirs
    // in the same pass.
    bool holdsWithinAPass;
    // Whether the preparation page, reached at the battle's end, goes to the title on an error.
    bool titleOnPrepareError;
  };

  explicit LiveBattlePage(const Rules& rules);

  // Takes the answer of the battle's init: true when the page opens on it; false when a refusal or an answer without a
  // readable battle has led elsewhere (to the title on a refusal, if the page was opened to go there on an error), or
  // left the player where they were.
  Coroutine<bool> TakeInitAnswer(Data answer, ChangeParams param, bool goToTitleOnError);
  // A variant's own way elsewhere, read before the battle: true when it has gone.
  virtual Coroutine<bool> LeavesBeforeBattle(Data answer, ChangeParams param);
  // Starts the page's controls, once the state holder has the battle.
  void StartControls();
  // Once a tick of the always-running loop, before the controls'.
  virtual void AlwaysUpdate();

  Wired<SceneObject> _Debug{this, "_Debug"};
  std::vector<Ref<GuildBattleCtrlBase>> ctrls;
  bool ended = false;

 private:
  void Start() override;
  Routine AlwaysUpdates();
  Routine SyncUpdates();

  Rules rules;
};

}  // namespace olvane
