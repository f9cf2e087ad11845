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
  static void HideAll();
  static bool IsBlock();
  // Holds it for the frame in which what was destroyed lets go of its pictures.
  static Routine UnloadUnusedAssetsWithBlock();

 private:
  void Update() override;
  void SetCount(int count);

  Wired<TouchBlock> _TouchBlock{this, "20_TouchBlockPanel"};
  int showCount = 0;
  bool isBlockKeyboard = false;
};

}  // namespace olvane
