#pragma once

#include "framework/ks_singleton_component.h"

namespace olvane {

// The layer that swallows touches.
class TouchBlock : public Component {
  COMPONENT(TouchBlock, Component);

 public:
  bool IsShow() const { return _ObjRoot->ActiveSelf(); }
  void Show() { _ObjRoot->SetActive(true); }
  void Hide() { _ObjRoot->SetActive(false); }
  void KeepTaps(bool keeps);

 private:
  Wired<SceneObject> _ObjRoot{this, "touchBlocker"};
};

// Keeps touches from pages and popups while anyone holds it. Dialogs lie above it.
class BlockManager : public KsSingletonComponent<BlockManager> {
  COMPONENT(BlockManager, KsSingletonComponent);

 public:
  static void Show();
  // Does nothing when nobody holds it.
  static void Hide();
  // Held for an effect that plays over the screen: while one is, a tap on the blocker is not lost but kept, and it
  // presses what lies beneath once the blocker goes (the engine's keeping cover).
  static void ShowForEffect();
  static void HideForEffect();
  static void HideAll();
  static bool IsBlock();
  // Holds it for the frame in which what was destroyed lets go of its pictures.
  static Routine UnloadUnusedAssetsWithBlock();

 private:
  void Update() override;
  void SetCount(int count);
  void SetEffectCount(int count);

  Wired<TouchBlock> _TouchBlock{this, "20_TouchBlockPanel"};
  int showCount = 0;
  int effectCount = 0;
  bool isBlockKeyboard = false;
};

// Holds the blocker for as long as it lives. A routine that keeps one lets go however it ends, also when it stops with
// its screen, so that nothing that touches the screen has to outlive it to lower the blocker.
class BlockHold {
 public:
  BlockHold() { BlockManager::Show(); }
  ~BlockHold();
  BlockHold(const BlockHold&) = delete;
  BlockHold& operator=(const BlockHold&) = delete;
};

}  // namespace olvane
