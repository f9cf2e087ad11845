#include "home/slimes/confirm_use_home_point_popup.h"

#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/out_frame_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(ConfirmUseHomePointListItemCtrl);
DEFINE_COMPONENT(ConfirmUseHomePointPopup, ACTIONS(OnClickUseHomePoint));

void ConfirmUseHomePointListItemCtrl::Init(const Param& param) {
  const bool isUp = param.toNumColor == TO_NUM_COLOR::Up;
  titleLabel->SetText(param.title);
  fromNumLabel->SetText(param.fromNumStr);
  (isUp ? toNumUpLabel : toNumDownLabel)->Show(param.toNumStr);
  (isUp ? arrowUp : arrowDown)->SetActive(true);
}

void ConfirmUseHomePointPopup::Init(Params param) {
  const Param popupParam = param.Get<Param>("Param");
  titleLabel->SetText(popupParam.title);
  nameLabel->SetText(popupParam.name);
  decideButton->SetSprite(popupParam.buttonName);
  onUseHomePoint = popupParam.onUseHomePoint;

  const Template rowTemplate = Template::Load("Popup/ConfirmUseHomePointListItemCtrl");
  int rowCount = 0;
  for (const auto& rowParam : popupParam.listParams) {
    const auto row = rowTemplate.Instantiate<ConfirmUseHomePointListItemCtrl>(grid->Object());
    row->Object()->SetName(fmt::format("item_{}", rowCount++));
    row->Init(rowParam);
  }
  outFrameCtrl->ChangeSize((rowCount - 1) * grid->CellSize().y);
  grid->Reposition();
}

}  // namespace olvane
