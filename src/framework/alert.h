#pragma once

#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// The view of the alert dialog. The dialog manager fills it and shows one of its three rows of buttons.
class Alert : public Component {
  COMPONENT(Alert, Component);

 public:
  void OnClose() { SetActive(false); }

  Wired<Sprite> frame{this, "frame"};
  Wired<Label> contentLabel{this, "contentLabel"};

  Wired<SceneObject> closeRoot{this, "closeRoot"};
  Wired<Button> close_closeBtn{this, "close_closeBtn"};
  Wired<Button> close_decideBtn{this, "close_decideBtn"};

  Wired<SceneObject> decideCancelRoot{this, "decideCancelRoot"};
  Wired<Button> decideCancel_decideBtn{this, "decideCancel_decideBtn"};
  Wired<Button> decideCancel_cancelBtn{this, "decideCancel_cancelBtn"};

  Wired<SceneObject> customRoot{this, "customRoot"};
  Wired<SceneObject> custom_customBtn{this, "custom_customBtn"};
  Wired<SceneObject> custom_cancelBtn{this, "custom_cancelBtn"};
};

}  // namespace olvane
