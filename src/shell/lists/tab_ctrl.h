#pragma once

#include "engine/scene/component.h"

namespace olvane {

// One tab of a `TabCtrl`. While it is selected it takes no touches.
class Tab : public Component {
  COMPONENT(Tab, Component);

 public:
  void setSelected(bool on);
  void setSelectedLayout(bool on);

  int tabNo = 0;

 private:
  // Its look while it is selected.
  Wired<SceneObject> ga{this, "ga", Need::Optional};
  // What it switches to.
  Wired<SceneObject> layout{this, "tabLayout", Need::Optional};
};

// A bar of tabs, of which its screen selects one.
class TabCtrl : public Component {
  COMPONENT(TabCtrl, Component);

 public:
  void setSelectTab(int index) { Select(index, &Tab::setSelected); }
  // Also shows that tab's layout and hides the others'.
  void setSelectTabChangeLayout(int index) { Select(index, &Tab::setSelectedLayout); }
  // The tabs below it, in tree order.
  std::vector<Ref<Tab>> GetTabs() const { return Object()->GetAllInChildren<Tab>(Inactive::Include); }

 private:
  void Select(int index, void (Tab::*set)(bool));
};

}  // namespace olvane
