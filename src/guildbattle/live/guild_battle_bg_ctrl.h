#pragma once

#include "assets/background_util.h"
#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Picture;

// The battle's backdrop, in its daytime or its night look.
class GuildBattleBGCtrl : public Component {
  COMPONENT(GuildBattleBGCtrl, Component);

 public:
  void Replace(TimeZoneType zone);

 private:
  Wired<SceneObject> noonLook{this, "noonLook"};
  Wired<SceneObject> nightLook{this, "nightLook"};
};

// The two buttons of the battle header.
class GuildBattleHeaderCtrl : public Component {
  COMPONENT(GuildBattleHeaderCtrl, Component);

 public:
  void OnClickLeftButton();
  void OnClickRightButton();
};

}  // namespace olvane
