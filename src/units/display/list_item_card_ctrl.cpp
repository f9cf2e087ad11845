/*
 * Sets up a selectable card row over two frames and switches its root on or off as it enters or
 * leaves the screen.
 */
#include "units/display/list_item_card_ctrl.h"

#include "engine/render/placement.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"

namespace olvane {

DEFINE_COMPONENT(ListItemCardCtrl, ACTIONS(OnClickCard));

Routine ListItemCardCtrl::Init(int index, Rec<UserCard> userCard, std::function<OnSelect> callback,
                               bool selectButtonOnFlag) {
  this->index = index;
  onSelect = std::move(callback);
  clickSelectOnFlag = selectButtonOnFlag;
  selectButton->SetActive(selectButtonOnFlag);
  co_await NextFrame();

  UpdateUnit(userCard, CardItemLayoutCtrl::FOOTER_TYPE::None, {});
  // The panel has to be filled first, since button and selection frame take their size from its
  // background.
  const Vec2 size = layoutCtrl->bgSprite->Size();
  Object()->SetSize(size);
  selectButton->SetSize(size);
  selectedSp->SetSize(size);
  Show();
  wasOnScreen = true;
}

void ListItemCardCtrl::SetArea(AREA value) {
  // The value is stored even when it is Unknown, so a later Visible is applied again.
  if (std::exchange(area, value) == value || value == AREA::Unknown) return;
  root->SetActive(value == AREA::Visible);
}

void ListItemCardCtrl::OnClickCard() {
  if (clickSelectOnFlag) onSelect(index, this, selectedSp->ActiveSelf());
}

void ListItemCardCtrl::LateUpdate() {
  const bool onScreen = !Placement(*Object()).VisibleBounds().Empty();
  // Acts on a change alone, so it does not override Show, Hide or SetArea in each frame.
  if (std::exchange(wasOnScreen, onScreen) != onScreen) root->SetActive(onScreen);
}

}  // namespace olvane
