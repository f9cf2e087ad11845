#pragma once

#include "engine/widgets/widget.h"

namespace olvane {

// Grows a popup's frame about its middle, taking along what sits at its top and bottom.
class OutFrameCtrl : public Component {
  COMPONENT(OutFrameCtrl, Component);

 public:
  void ChangeSize(float height);

 private:
  WiredList<Widget> frames{this, "frames"};
  WiredList<SceneObject> topObjects{this, "topObjects", Need::Optional};
  WiredList<SceneObject> bottomObjects{this, "bottomObjects", Need::Optional};
};

}  // namespace olvane
