#pragma once

#include <string>

#include "engine/controls/button.h"
#include "engine/scene/callback.h"
#include "engine/widgets/label.h"

namespace olvane {

// The view of a message window, which `KsDialogManager` fills.
class Alert : public Component {
  COMPONENT(Alert, Component);

 public:
  enum class Layout { NoButton, Close, DecideCancel, Custom };

  // Shows the message, sizes the frame to it and shows the layout's row of buttons.
  void Show(const std::string& message, Layout layout);
  // Each message as a window shows it, even one that the next message replaces before a frame is drawn: what the
  // player was told, for whoever keeps account of it.
  static Event<const std::string&>& Shown();

  Wired<Button> close_closeBtn{this, "close_closeBtn"};
  Wired<Button> close_decideBtn{this, "close_decideBtn"};
  Wired<Button> decideCancel_decideBtn{this, "decideCancel_decideBtn"};
  Wired<Button> decideCancel_cancelBtn{this, "decideCancel_cancelBtn"};
  // The holders of a caller's own buttons.
  Wired<SceneObject> custom_customBtn{this, "custom_customBtn"};
  Wired<SceneObject> custom_cancelBtn{this, "custom_cancelBtn"};

 private:
  Wired<SceneObject> content{this, "content"};
  Wired<SceneObject> frame{this, "Frame"};
  Wired<Label> contentLabel{this, "contentLabel"};
  Wired<SceneObject> closeRoot{this, "closeRoot"};
  Wired<SceneObject> decideCancelRoot{this, "decideCancelRoot"};
  Wired<SceneObject> customRoot{this, "customRoot"};
};

}  // namespace olvane
