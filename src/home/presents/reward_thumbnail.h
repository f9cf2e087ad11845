#pragma once

#include "engine/scene/scene_object.h"
#include "model/items/ireward.h"

namespace olvane {

// Adds the thumbnail of the orb or dragon that a reward gives. Null when it gives none that the tables know.
Ref<SceneObject> AddRewardThumbnail(const IReward& reward, const Ref<SceneObject>& parent);

}  // namespace olvane
