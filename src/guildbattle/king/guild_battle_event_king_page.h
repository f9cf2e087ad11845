#pragma once

#include <string>
#include <vector>

#include "base/rec.h"
#include "shell/pages/page_roles.h"

namespace olvane {

class Animator;
class GuildBattleCtrlBase;
class SceneObject;

// The screen of a guild's battle against a king dragon. Each king has its own scene, whose page object carries that
// king's display beside the battle controls and the popup hub. Two loops drive the controls every 0.3 s: one always,
// one only while no presentation holds the screen. The page leaves for the preparation page once the match and its
// loss time are over, for the called-off page when the server calls the battle off, and is rebuilt from the server
// when the app comes back.
class GuildBattleEventKingPage : public BasePage, public ILiveBattlePage {
  COMPONENT(GuildBattleEventKingPage, BasePage);

 public:
  static constexpr char TEMPLATE[] = "Page/GuildBattleEventKingPage";
  static constexpr char SCENE_VUVEVU[] = "GuildBattleEventKing";
  static constexpr char SCENE_ATLAS[] = "GuildBattleEventKing2";
  static constexpr float TICK_SECONDS = 0.3f;

  Coroutine<bool> BeforeInit(Params param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;
  // Whatever page comes next, the loops stop: its popups, which hold some of the controls' parts, go first.
  void StartExit() override { ended = true; }

  bool IsNeedCancelBattle() const;
  void CancelBattle();
  bool IsNeedExitBattle() const override;
  void ExitBattle() override;
  void Reload() override;
  void GoHome();
  void RequestPublish();
  void TrackAnalysis();
  // Scrolls the battle view back to its origin, for the presentations that play over its top.
  void ResetScrollPosition();

  // What the presentations move: the interface's root animator.
  Ref<Animator> RootAnimator() const { return rootAnimator; }

 private:
  void Start() override;
  Routine AlwaysUpdates();
  Routine SyncUpdates();

  Wired<SceneObject> _Debug{this, "_Debug"};
  Wired<SceneObject> ScrollView{this, "ScrollView"};
  Wired<Animator> rootAnimator{this, "RootAnimator"};
  std::vector<Ref<GuildBattleCtrlBase>> ctrls;
  bool ended = false;
};

}  // namespace olvane
