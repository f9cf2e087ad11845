// Tools that a developer places in a scene while working on it.

#include <array>

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/scene/world.h"
#include "framework/debug.h"
#include "model/core/answer.h"
#include "model/livebattle/guild_battles_api.h"
#include "platform/device.h"

namespace olvane {
namespace {

// Hides and shows the interface by tilting the device, toggles the object that the server names, and moves the
// background's camera.
class DebugUtil : public Component {
  COMPONENT(DebugUtil, Component);

  void Start() override {
    constexpr std::array layers{"Managers/CommonUIRoot/UISub2DCamera", "Managers/CommonUIRoot/UILetterBox2DCamera",
                                "Managers/CommonUIRoot/UIDialog2DCamera", "UIRoot"};
    for (const char* path : layers) objects.push_back(World::Find(path));
  }

  void Update() override {
    constexpr float TILT = 0.9f;
    const float tilt = Device::Current().AccelerationX();
    if (std::abs(tilt) > TILT) AllTurn(tilt > 0);
  }

  void AllTurn(bool active) {
    for (const Ref<SceneObject>& layer : objects) {
      if (layer) layer->SetActive(active);
    }
  }

  void AllTurnOff() { AllTurn(false); }

  Routine TurnActive() {
    const Data answer = co_await GuildBattlesApi::TurnActive();
    const std::string path = AnswerOf<GuildBattlesApi::TurnActiveAnswer>(answer)->Path;
    const Ref<SceneObject> inFirst = Root1->Find(path);
    if (const Ref<SceneObject> found = inFirst ? inFirst : Root2->Find(path)) found->SetActive(!found->ActiveSelf());
    for (const Ref<SceneObject>& child : ObjRoot->Children()) {
      Debug::Log(Concat(child->Name(), ":", child->ActiveSelf(), "     hkw"));
    }
  }

  void TurnCameraZoom() {
    constexpr float ZOOM_SECONDS = 3;
    constexpr Vec3 FAR{0, 0, -20};
    TweenPosition::Begin(BGCamera, ZOOM_SECONDS, zoomOut ? Vec3(0) : FAR);
    zoomOut = !zoomOut;
  }

  Wired<SceneObject> Root1{this, "Root1", Need::Optional};
  Wired<SceneObject> Root2{this, "Root2", Need::Optional};
  Wired<SceneObject> ObjRoot{this, "ObjRoot", Need::Optional};
  Wired<SceneObject> BGCamera{this, "BGCamera", Need::Optional};
  std::vector<Ref<SceneObject>> objects;
  bool zoomOut = false;
};
DEFINE_COMPONENT(DebugUtil, ACTIONS(AllTurn, AllTurnOff, TurnActive, TurnCameraZoom));

// Stands in for a king dragon's control: it takes the same clip names and animation event, and does nothing with them.
class DragonCtrl_Debug : public Component {
  COMPONENT(DragonCtrl_Debug, Component);

  void SetNormalCameraAnimation() {}

  std::string AttackAClip;
  std::string AttackBClip;
  std::string DeathClip;
  std::string HintAttackBFromIdleNormalClip;
  std::string HintAttackBFromIdleAngryClip;
};
DEFINE_COMPONENT(DragonCtrl_Debug,
                 FIELDS(AttackAClip, AttackBClip, DeathClip, HintAttackBFromIdleNormalClip,
                        HintAttackBFromIdleAngryClip),
                 ACTIONS(SetNormalCameraAnimation));

}  // namespace
}  // namespace olvane
