#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/geometry.h"
#include "engine/content/template.h"
#include "shell/overlays/block_manager.h"

// What both king displays do alike: find the stage's parts, place their models, hang the camera rig on a king, and
// reach the page and its popups.
namespace olvane::KingDisplayParts {

struct Stage {
  Ref<SceneObject> Root;          // the stage's object, parent of its DataRoot
  Ref<SceneObject> UIEffectRoot;  // where damage numbers play over the page
  Ref<SceneObject> BGDayRoot;     // the stage's background
  Ref<SceneObject> CameraRig;
  Ref<SceneObject> CameraRigHome;
};

struct Pose {
  Vec3 position{0};
  Vec3 eulerAngles{0};
  Vec3 scale{1};
};

// The levels of the screen's touch block that a display raised for its motions, held for an effect. A motion that
// raised none lowers none, so that a block held by a request in flight stays, and what is left goes with the display.
using OwnTouchBlock = BlockHolds;

// The models' parent on the stage; null in a scene without one.
Ref<SceneObject> DataRoot(std::string_view path);
// A model made from the bundle's template, under `parent` with its world pose kept.
Ref<SceneObject> PutUnder(const Template& model, const Ref<SceneObject>& parent);
// The camera rig is made from `rigTemplate` beside the models, unless the scene has one.
Stage FindStage(const Template& rigTemplate, std::string_view dataRootPath);

// A gauge's share, clamped to 0..1; 0 of 0 is empty, never a number that is none.
float Share(std::int64_t value, std::int64_t max);
// The king's HP on its bar: what is left of the most, with thousands marked.
std::string HpText(std::int64_t value, std::int64_t max);
// Whole seconds, truncated towards zero.
std::int64_t WholeSeconds(TimeSpan span);

Pose SavePose(const Ref<SceneObject>& object);
void RestorePose(const Ref<SceneObject>& object, const Pose& pose, bool withScale);

// The objects of every particle system below the model, hidden and shown.
std::vector<Ref<SceneObject>> ParticleObjects(const Ref<SceneObject>& model);
void Deactivate(const std::vector<Ref<SceneObject>>& objects);

// Parents the rig to the anchor on the king, looking along `euler`, with its cameras at the anchor.
void HangRigOn(const Ref<SceneObject>& rig, const Ref<SceneObject>& anchor, Vec3 euler);
// The rig's animator and every camera in it.
void SwitchRig(const Ref<SceneObject>& rig, bool on);

// The page that carries the display, its popups and the player's panel; nothing without them.
void ResetPageScroll(const Ref<SceneObject>& page);
void BlockPopupsForDragonAttack(const Ref<SceneObject>& page);
void RedisplayPopupsAfterDragonAttack(const Ref<SceneObject>& page);
// The windows go for a change of the king's phase, and the one the player held comes back after it.
void PutPopupsAway(const Ref<SceneObject>& page);
void SyncPlayerPanel(const Ref<SceneObject>& page);
// The mates' balloons go from under a banner; those it cut short rise again after it.
void ClearBalloonsForBanner(const Ref<SceneObject>& page);

}  // namespace olvane::KingDisplayParts
