#pragma once

#include <vector>

#include "base/rec.h"
#include "shell/pages/page_roles.h"

namespace olvane {

class GuildBattleCtrlBase;

// The screen of a running battle against another guild. Two loops drive its controls every 0.3 s: one always, one
// only while no effect plays. It leaves for the preparation page once the battle and its loss time are over, for the
// cancellation page when the server calls the battle off, and is rebuilt from the server when the app comes back.
class GuildBattlePage : public BasePage, public ILiveBattlePage {
  COMPONENT(GuildBattlePage, BasePage);

 public:
  static constexpr char TEMPLATE[] = "Page/GuildBattlePage";
  static constexpr char SCENE[] = "GuildBattle";
  static constexpr float TICK_SECONDS = 0.3f;
  static constexpr float HURRY_FADE_SPEED = 0.01f;

  Coroutine<bool> BeforeInit(Params param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  // Whatever page comes next, the loops stop: its popups, which hold some of the controls' parts, go first.
  void StartExit() override { ended = true; }

  bool IsHurry() const;
  bool IsNeedCancelBattle() const;
  void CancelBattle();
  bool IsNeedExitBattle() const override;
  void ExitBattle() override;
  void Reload() override;
  void GoHome();
  void RequestPublish();
  void TrackAnalysis();

 private:
  void Start() override;
  void AlwaysUpdate();
  Routine AlwaysUpdates();
  Routine SyncUpdates();

  Wired<SceneObject> _Debug{this, "_Debug"};
  mutable bool hurryBgmPlayed = false;
  std::vector<Ref<GuildBattleCtrlBase>> ctrls;
  bool ended = false;
};

}  // namespace olvane
