#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/scene/routine.h"

namespace olvane {

class PowerupStage;
class SceneObject;
class Sprite;

// The level frame of the growth result page and the gauges of experience and evolution under it, with the level-up
// or evolution title that stands over them. A gauge runs at its own pace, apart from the sprite, which stops at full.
// The page owns it, lends it its root, runs the phases that fill it, and clears it once the player has tapped on.
class PowerupGaugeFrames {
 public:
  explicit PowerupGaugeFrames(const Ref<SceneObject>& root);

  // The levels counted from `fromLevel`; a boost's frame is a skill row.
  void OpenLevel(int fromLevel, bool boost);
  // The level the frame shows, with the levels gained beside it.
  void ShowLevelsGained(int gained);
  // The level frame's "LVIncrement", the title, the stage's bursts and sound of a level gained.
  void CelebrateLevelUp(int gained, PowerupStage& stage);
  void MarkLevelCap();
  // The orb's or dragon's gauge, or a boost's in the evolution frame's form.
  void OpenExp(float value, bool bigSuccess);
  // The dragon's second gauge, below the first.
  void OpenEvolution(float value);
  // The evolution title in the place of the level-up's.
  void AnnounceEvolution();
  Ref<Sprite> ExpGauge() const { return expGauge; }
  Ref<Sprite> EvolGauge() const { return evolGauge; }
  void Clear();

  // Fills `gauge` to `value`, a whole gauge in `secondsWhenWhole`; with a sound where it rises.
  static Routine Settle(Host host, Ref<Sprite> gauge, float value, float secondsWhenWhole);
  static Routine Run(Host host, Ref<Sprite> gauge, float value, float secondsWhenWhole);

 private:
  Ref<SceneObject> AddFrame(std::string_view path) const;
  void SetLevel(int from, int diff) const;

  const Ref<SceneObject>& root;
  int fromLevel = 0;
  bool boost = false;
  Ref<SceneObject> level;
  Ref<SceneObject> exp;
  Ref<SceneObject> evolution;
  Ref<SceneObject> levelUpTitle;
  Ref<SceneObject> evolutionTitle;
  Ref<Sprite> expGauge;
  Ref<Sprite> evolGauge;
};

}  // namespace olvane
