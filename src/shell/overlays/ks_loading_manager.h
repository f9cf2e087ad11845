#pragma once

#include <cstdint>
#include <set>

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

// Shows that the game is busy while anyone holds it. Every hold is a `LoadingHold`, numbered, which lets go of its own
// only: one that ends twice, after `HideAll`, or after another has ended takes nobody else's, and one kept by a
// routine goes however the routine ends, also with its screen. The first hold gives the look, which the others keep.
class KsLoadingManager : public KsSingletonComponent<KsLoadingManager> {
  COMPONENT(KsLoadingManager, KsSingletonComponent);

 public:
  static bool IsShowing() { return Instance()->_Loading->IsShowing(); }
  static int Holds() { return static_cast<int>(Instance()->holds.size()); }
  // Lets go of every hold: the last resort for a screen that has stalled.
  static void HideAll();

 private:
  friend class LoadingHold;
  static std::uint64_t Take(LoadingType type, bool noMask);
  static void Give(std::uint64_t number);

  Wired<KsLoading> _Loading{this, "25_LoadingPanel"};
  std::set<std::uint64_t> holds;
  std::uint64_t lastHold = 0;
};

// Shows the indicator for as long as it lives. One of `LoadingType::None` holds nothing.
class LoadingHold {
 public:
  explicit LoadingHold(LoadingType type = LoadingType::Loading, bool noMask = false)
      : number(KsLoadingManager::Take(type, noMask)) {}
  ~LoadingHold() { KsLoadingManager::Give(number); }
  LoadingHold(const LoadingHold&) = delete;
  LoadingHold& operator=(const LoadingHold&) = delete;

 private:
  std::uint64_t number = 0;
};

}  // namespace olvane
