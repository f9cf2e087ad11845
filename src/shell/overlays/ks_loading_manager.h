#pragma once

#include "framework/ks_singleton_component.h"
#include "net/loading_type.h"

namespace olvane {

class Label;
class Widget;

// The loading indicator's view.
class KsLoading : public Component {
  COMPONENT(KsLoading, Component);

 public:
  using LoadingType = olvane::LoadingType;

  bool IsShowing() const { return _ObjRoot->ActiveSelf(); }
  void Show(LoadingType type, bool noMask);
  void Hide() { _ObjRoot->SetActive(false); }

 private:
  void ViewSetting(LoadingType type, bool noMask);

  Wired<SceneObject> _ObjRoot{this, "loadingRoot"};
  Wired<Widget> _ObjMask{this, "mask"};
  Wired<SceneObject> _ObjLoading{this, "loading"};
  Wired<SceneObject> _ObjLoadingSmall{this, "loadingSmall"};
  Wired<SceneObject> _ObjTips{this, "tips"};
  Wired<SceneObject> _ObjBeforeDownload{this, "beforeDownload"};
  Wired<Label> TipsLabel{this, "tipsLabel"};
};

// Shows that the game is busy. It keeps no count: the first `Hide` hides it.
class KsLoadingManager : public KsSingletonComponent<KsLoadingManager> {
  COMPONENT(KsLoadingManager, KsSingletonComponent);

 public:
  // One that is already showing keeps its look.
  static void Show(LoadingType type = LoadingType::Loading, bool noMask = false);
  static void Hide() { Instance()->_Loading->Hide(); }
  static bool IsShowing() { return Instance()->_Loading->IsShowing(); }

 private:
  Wired<KsLoading> _Loading{this, "25_LoadingPanel"};
};

// Shows the indicator for as long as it lives, and hides it however the routine that keeps it ends.
class LoadingHold {
 public:
  explicit LoadingHold(LoadingType type = LoadingType::Loading, bool noMask = false) {
    KsLoadingManager::Show(type, noMask);
  }
  ~LoadingHold();
  LoadingHold(const LoadingHold&) = delete;
  LoadingHold& operator=(const LoadingHold&) = delete;
};

}  // namespace olvane
