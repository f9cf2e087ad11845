/*
 * Declares the row that the present page instantiates for a listed present; Init fills it, and its
 * accept button reports back to the page.
 */
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/present.h"

namespace olvane {

// A row of the present box, or of its history.
class PresentItemCtrl : public Component {
  COMPONENT(PresentItemCtrl, Component);

 public:
  // The flag is true for a waiting present and false for the history; it chooses the date as well
  // as the button.
  void Init(const Rec<Present>& shown, bool isAcceptButtonDisp);
  void OnClickRecieve();
  const Rec<Present>& Shown() const { return present; }

 private:
  void ShowPicture();

  Wired<Label> ReasonLabel{this, "ReasonLabel"};
  Wired<Label> PresentTitle{this, "PresentTitle"};
  Wired<Label> PresentNum{this, "PresentNum"};
  Wired<Label> PresentDate{this, "PresentDate"};
  Wired<SceneObject> DateClock{this, "DateClock"};
  Wired<SceneObject> AcceptButton{this, "AcceptButton"};
  Wired<SceneObject> PresentCardImageRoot{this, "PresentCardImageRoot"};
  Wired<SceneObject> PresentBeastImageRoot{this, "PresentBeastImageRoot"};
  Wired<Picture> PresentItemImageTexture{this, "PresentItemImageTexture"};
  // Set by Init, which must come before a tap.
  Rec<Present> present;
};

}  // namespace olvane
