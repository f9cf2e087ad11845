#pragma once

#include <functional>

#include "base/rec.h"
#include "base/ref.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace olvane {

class HomeMeCtrl;
class SceneObject;
struct HomeFieldHud;
struct MySlime;

// Slime powder on the home field: the powder button's look and what a tap on it does, the throw that darkens the field
// while the hero casts the powder, and the batch of slimes it calls, whose last may be one that an event is due. The
// field owns it, lends it its root, its hero and the throw's two templates, and places each slime of the batch.
class HomeSlimePowder {
 public:
  // The most slimes that one powder brings, whatever the settings say: a field of more would not be played.
  static constexpr int MAX_SLIMES = 50;
  using PlaceSlime = std::function<void(const Rec<MySlime>&)>;

  HomeSlimePowder(const Ref<SceneObject>& root, const Ref<HomeMeCtrl>& hero, const Template& blackout,
                  const Template& powder);

  // Full and tapped through to `onUse`, or dimmed with a balloon for the tap; hidden while a tutorial runs.
  static void SetButton(const HomeFieldHud& hud, bool canUse, std::function<void()> onUse);
  // The touch blocker is up until the field brightens again; `spawnBatch` starts once the powder has landed and runs
  // on beyond the throw.
  Routine Throw(Host host, std::function<void()> spawnBatch) const;
  // A slime at a time, each given to `place`, a moment apart; then the field is saved.
  static Routine SpawnBatch(Host host, PlaceSlime place);

 private:
  static Routine ThrowOn(Host host, Ref<SceneObject> root, Ref<HomeMeCtrl> hero, Template blackout, Template powder,
                         std::function<void()> spawnBatch);

  const Ref<SceneObject>& root;
  const Ref<HomeMeCtrl>& hero;
  const Template& blackout;
  const Template& powder;
};

}  // namespace olvane
