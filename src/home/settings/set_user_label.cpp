#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "model/user/user.h"
#include "net/setting_manager.h"

namespace olvane {
namespace {

// Shows the player's name on its label, under the development login.
class SetUserLabel : public Component {
  COMPONENT(SetUserLabel, Component);

  void Update() override {
    if (User::Find(SettingManager::Instance()->UserId())) Get<Label>()->SetText(User::Me()->Label);
  }
};
DEFINE_COMPONENT(SetUserLabel);

}  // namespace
}  // namespace olvane
