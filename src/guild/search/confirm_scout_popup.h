#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Sprite;
struct User;

// Asks whether to scout the player that the row shows, the rookie's row for a rookie.
class ConfirmScoutPopup : public BasePopup {
  COMPONENT(ConfirmScoutPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickScoutButton();
  void OnClickCancelButton() { Close(); }

 private:
  void AddFrameHeight(float height);
  void OnScouted();

  Template userSearchItemCtrlTemplate;
  Template userRookieSearchItemCtrlTemplate;
  Wired<SceneObject> userRoot{this, "userRoot"};
  Wired<Label> Comment{this, "Comment"};
  Wired<Sprite> frame{this, "frame"};
  Rec<User> user;
};

}  // namespace olvane
