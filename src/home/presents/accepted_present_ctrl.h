#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "model/items/present.h"
#include "shell/links/page_link_util.h"

namespace olvane {

// A row of the panel of presents just received, with a button to the page where the present can be used.
class AcceptedPresentCtrl : public Component {
  COMPONENT(AcceptedPresentCtrl, Component);

 public:
  // Empty for a page that has no button.
  static std::string_view GoSpriteName(std::string_view linkKey);

  void Init(const Rec<AcceptedPresent>& received, bool isLineDisp);
  void OnClickGoPageButton() { PageLinkUtil::Open(mkLink()); }
  const Rec<AcceptedPresent>& Received() const { return present; }

 private:
  AcceptedPageLink mkLink() const;

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<SceneObject> separator{this, "separator"};
  Wired<SceneObject> goButton{this, "goButton"};
  Wired<Sprite> goSprite{this, "goButton"};
  Rec<AcceptedPresent> present;
};

}  // namespace olvane
