#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/touch_area.h"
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
  void KeepLastingTaps(bool keeps);
  Ref<TouchArea> Area() const { return _ObjRoot->Get<TouchArea>(); }

 private:
  Wired<SceneObject> _ObjRoot{this, "touchBlocker"};
};

// Holds the blocker for as long as it lives. A routine that keeps one lets go however it ends, also when it stops with
// its screen, so that nothing that touches the screen has to outlive it to lower the blocker. Each hold lets go of
// its own only: one that outlives `HideAll` takes nobody's when it ends.
class BlockHold {
 public:
  struct ForEffect {};
  struct ForTapsPastTheEnd {};

  BlockHold();
  // For an effect that plays over the screen: a tap on the blocker is kept for when it goes.
  explicit BlockHold(ForEffect);
  // For the moment after words that the player tapped away: the taps still meant for them reach nothing, and none is
  // kept for a control that lasts through page changes, such as the footer's.
  explicit BlockHold(ForTapsPastTheEnd);
  ~BlockHold();
  BlockHold(const BlockHold&) = delete;
  BlockHold& operator=(const BlockHold&) = delete;

 private:
  std::uint64_t number = 0;
};

// A hold for callbacks, such as the success and the error of a request: the copies share it, the first `Release` lets
// go, and it lets go by itself once the last copy is dropped uncalled, as when the screen that stored them closes.
class SharedBlockHold {
 public:
  SharedBlockHold() : hold(std::make_shared<std::optional<BlockHold>>(std::in_place)) {}
  explicit SharedBlockHold(BlockHold::ForEffect effect)
      : hold(std::make_shared<std::optional<BlockHold>>(std::in_place, effect)) {}
  void Release() const { hold->reset(); }

 private:
  std::shared_ptr<std::optional<BlockHold>> hold;
};

// The holds that one owner raises and lowers by turns, as the steps of an effect do: a lowering lets go of the latest
// of its own, of none when it holds none, and whatever is left goes with the owner.
class BlockHolds {
 public:
  BlockHolds() = default;
  explicit BlockHolds(BlockHold::ForEffect) : forEffect(true) {}

  void Raise() {
    holds.push_back(forEffect ? std::make_unique<BlockHold>(BlockHold::ForEffect{}) : std::make_unique<BlockHold>());
  }
  void Lower() {
    if (!holds.empty()) holds.pop_back();
  }
  void LowerAll() { holds.clear(); }
  int Count() const { return static_cast<int>(holds.size()); }

 private:
  bool forEffect = false;
  std::vector<std::unique_ptr<BlockHold>> holds;
};

// Keeps touches from pages and popups while anyone holds it. Dialogs lie above it.
//
// A hold is best a `BlockHold`, which is numbered and lets go of its own number only, so that a release that comes
// twice, after `HideAll`, or from a hold that has outlived a page change, takes nobody else's. `Show` and `Hide` are
// the older counted pair, for the request road and the page changes, which pair them themselves.
class BlockManager : public KsSingletonComponent<BlockManager> {
  COMPONENT(BlockManager, KsSingletonComponent);

 public:
  static void Show();
  // Does nothing when no counted hold is left; a `BlockHold` is never let go by it.
  static void Hide();
  // Held for an effect that plays over the screen: while one is, a tap on the blocker is not lost but kept, and it
  // presses what lies beneath once the blocker goes (the engine's keeping cover).
  static void ShowForEffect();
  static void HideForEffect();
  // Drops the tap that an effect's blocker keeps: the screen has moved on under it (another page, a window that asks
  // something).
  static void ForgetKeptTap();
  // Whether a tap on the blocker over the footer is kept for it. A change that leaves a screen without the footer
  // keeps none: the footer that the next screen brings in under the blocker was not in sight when the player tapped.
  static void KeepFooterTaps(bool keeps);
  // Lets go of every hold, counted or numbered.
  static void HideAll();
  static bool IsBlock();
  // The blocker's own touch area, for a screen that gives a tap on one place of it a meaning of its own.
  static Ref<TouchArea> Blocker();
  // How many holds there are, counted and numbered.
  static int Holds();
  // Holds it for the frame in which what was destroyed lets go of its pictures.
  static Routine UnloadUnusedAssetsWithBlock();

 private:
  friend class BlockHold;
  enum class HoldKind { Plain, ForEffect, ForTapsPastTheEnd };
  static std::uint64_t Take(HoldKind kind);
  static void Give(std::uint64_t number);

  void Update() override;
  void SetCount(int count);
  void SetEffectCount(int count);
  void Refresh();

  Wired<TouchBlock> _TouchBlock{this, "20_TouchBlockPanel"};
  int showCount = 0;
  int effectCount = 0;
  // The numbered holds, each with what it holds for.
  std::map<std::uint64_t, HoldKind> holds;
  std::uint64_t lastHold = 0;
  bool isBlockKeyboard = false;
  // Cleared for a change that leaves a screen without the footer.
  bool keepsFooterTaps = true;
};

}  // namespace olvane
