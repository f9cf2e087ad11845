#pragma once

#include "base/enum.h"
#include "engine/controls/table.h"
#include "engine/input/touch_area.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// One tab of a `TabsCtrl`, with its contents.
class Tabs : public Component {
  COMPONENT(Tabs, Component);

 public:
  void setONOff(bool on);

 private:
  Wired<Sprite> tabSprite{this, "tabSprite"};
  Wired<TouchArea> boxcollider{this, "boxcollider"};
  Wired<Sprite> arrow{this, "arrow"};
  Wired<SceneObject> contents{this, "contents"};
};

// Up to three tabs whose contents stand in a table, which closes up after a switch.
class TabsCtrl : public Component {
  COMPONENT(TabsCtrl, Component);

 public:
  NESTED_ENUM(TAB_NO, Tab1, Tab2, Tab3, Unknown);

  void ChangeTabDeck1() { setTabs(TAB_NO::Tab1); }
  void ChangeTabDeck2() { setTabs(TAB_NO::Tab2); }
  void ChangeTabDeck3() { setTabs(TAB_NO::Tab3); }
  void setTabs(TAB_NO no);

 private:
  Wired<Table> table{this, "table", Need::Optional};
  WiredList<Tabs> tabs{this, "tabs"};
};

}  // namespace olvane
