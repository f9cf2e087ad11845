#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/image_info.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animator;
class Tweener;
struct IUnit;

// The altar of the result scene, on which the grown unit stands and all 3D effects play.
class PowerupStage : public Component {
  COMPONENT(PowerupStage, Component);

 public:
  enum class Stand { Before, After };

  // The rings of feeds, by their number of slots, and the one for an item.
  static constexpr char FEED_LAYOUT[] = "Powerup/BGStuffPosi{0:00}";
  static constexpr char EVOL_LAYOUT[] = "Powerup/BGEvolStuffPosi{0:00}";
  static constexpr char ITEM_LAYOUT[] = "Powerup/BGStuffPosiItem";
  static constexpr int EFFECT_LIMIT_FEED_COUNT = 8;

  // Puts the pictures round the unit; any beyond `EFFECT_LIMIT_FEED_COUNT` are left out.
  Routine PlaceFeeds(std::string layout, std::vector<ImageInfo> pictures);
  Routine ShowUnit(Stand stand, ImageInfo picture);
  void ScaleBeforeStand(float scale) { beforeBase->SetLocalScale(scale); }

  // With an empty name, from the resting state.
  void Begin(std::string_view state);
  void Trigger(std::string_view name);
  void DrawFeedsIn();
  Ref<SceneObject> AddEffect(std::string_view path);
  void ShowLimitRoot() { LimitRoot->SetActive(true); }

  // The steps of an awakening, in their order.
  void PrepareBurst(const IUnit& unit);
  void ChargeBurst();
  void ShatterBurst();
  void EndBurst() { burstRoot->SetActive(false); }

 private:
  // For the clips: the camera makes room for the frames below the unit, or centres it again.
  void MakeRoom(bool forFrames);
  Ref<SceneObject> ShowBurstPart(const std::string& name);

  Wired<Animator> BGAnimator{this, "BGPowerup"};
  Wired<Tweener> cameraMove{this, "CameraControl"};
  Wired<SceneObject> beforeBase{this, "base"};
  Wired<SceneObject> PowerupCardObj{this, "stand"};
  Wired<SceneObject> PowerupCardObjAfter{this, "standAfter"};
  Wired<SceneObject> StuffRoot{this, "StuffRoot"};
  Wired<SceneObject> LimitRoot{this, "LimitRoot"};
  Wired<SceneObject> burstRoot{this, "BurstRoot"};
  Ref<SceneObject> bgStuffPosi;
  Ref<SceneObject> burstStand;
  std::string burstRarity;
};

}  // namespace olvane
