#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "home/home_quest_component_base.h"
#include "model/home/slime.h"

// The field's side of the events that have slimes on it. An event derives its home component from one of these.
namespace olvane {

// Shows the way to the scout event's gate.
class ScoutGateComponent : public HomeQuestComponentBase {
  COMPONENT(ScoutGateComponent, HomeQuestComponentBase);

 public:
  // The slime that opened the gate has fallen. The touch blocker is up.
  virtual Routine GoEventSceneForSlime() = 0;
};

// Holds the raid orbs that the slimes drop.
class RaidOrbComponent : public HomeQuestComponentBase {
  COMPONENT(RaidOrbComponent, HomeQuestComponentBase);

 public:
  // Where the orbs of each colour fly to, from red to blue.
  virtual std::vector<Ref<SceneObject>> OrbSprites() const = 0;
  // Asked as the orbs set off. A yes raises the touch blocker, which the component has to lower.
  virtual bool IsGetOrbCanSummon(HOME_ITEM_TYPE type, int count) = 0;
  // They have arrived.
  virtual void GetOrb(HOME_ITEM_TYPE type, int count) = 0;
};

class MakeoverAssets;
class Texture;

// Counts the capture event's medal points and shows its fevers.
class CaptureFieldComponent : public HomeQuestComponentBase {
  COMPONENT(CaptureFieldComponent, HomeQuestComponentBase);

 public:
  using Textures = std::map<std::string, std::shared_ptr<Texture>>;
  static constexpr char TEXTURE_NAME_EVENT_INFO[] = "capture_info_under_button";
  static constexpr char TEXTURE_NAME_FEVER_ICON[] = "capture_event_fever_gauge_icon";

  // Each of the two seasonal pictures from the first skin that has it, or null; taken before the skins are let go.
  static Textures GetAssetBundleTextures(const std::vector<std::shared_ptr<MakeoverAssets>>& skins);
  // A missing or null picture keeps the template's own.
  virtual void InitAssetBundle(const Textures& textures) = 0;
  // The player's hit has felled a rare event slime.
  virtual void ShowFeverChainEffect() = 0;
};

}  // namespace olvane
