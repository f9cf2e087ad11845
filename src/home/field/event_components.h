#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "home/home_quest_component_base.h"
#include "model/home/slime.h"

// The field's side of the events that have slimes on it. An event derives its home component from one of these.
namespace olvane {

class IAssets;
class MakeoverAssets;

// Shows the way to the scout event's gate.
class ScoutGateComponent : public HomeQuestComponentBase {
  COMPONENT(ScoutGateComponent, HomeQuestComponentBase);

 public:
  // The object that carries the component; the page makes it while the scout event owns the home screen.
  static constexpr char TEMPLATE[] = "HomeQuest/ScoutEventComponent";

  // The slime that opened the gate has fallen. The touch blocker is up.
  virtual Routine GoEventSceneForSlime() = 0;
  // The event's bundle and the running skins, kept for `Init`.
  virtual void SetAssetBundle(std::vector<std::shared_ptr<MakeoverAssets>> skins, std::shared_ptr<IAssets> assets) {}
  // The scout slime's model, the info panel and the gauge panel; null without the bundle.
  virtual Template GetSlimeSceneObject() const { return nullptr; }
  virtual Template GetUiSceneObject() const { return nullptr; }
  virtual Template GetBonusTimerSceneObject() const { return nullptr; }
  virtual void SetInfoRootUi(const Ref<SceneObject>& panel) {}
  virtual void SetBonusTimer(const Ref<SceneObject>& panel) {}
  // The next reward by points, for a moment, after a failed scout.
  virtual void ShowScoutNextReward() {}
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
  // A sending of the field's gains has failed, so no `PostSync` follows it.
  virtual void GainsNotSent() {}
};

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
