/*
 * Shows what a purchase will change, one row per value, and runs the opener's callback when the
 * player decides. The popup copies its arguments in Init, sizes its frame to the row count and has
 * the grid filled with rows that set their own labels.
 */
#include "home/slimes/confirm_use_home_point_popup.h"

#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/out_frame_ctrl.h"
#include "shell/lists/row_feed.h"

namespace olvane {

DEFINE_COMPONENT(ConfirmUseHomePointListItemCtrl);
DEFINE_COMPONENT(ConfirmUseHomePointPopup, ACTIONS(OnClickUseHomePoint));

void ConfirmUseHomePointListItemCtrl::Init(const Param& param) {
  // Init switches on one label and one arrow and hides nothing, so each row is meant to be
  // initialised once.
  const bool isUp = param.toNumColor == TO_NUM_COLOR::Up;
  titleLabel->SetText(param.title);
  fromNumLabel->SetText(param.fromNumStr);
  (isUp ? toNumUpLabel : toNumDownLabel)->Show(param.toNumStr);
  (isUp ? arrowUp : arrowDown)->SetActive(true);
}

void ConfirmUseHomePointPopup::Init(Params param) {
  const Param popupParam = ArgsOf<ConfirmUseHomePointPopup>(param);
  titleLabel->SetText(popupParam.title);
  nameLabel->SetText(popupParam.name);
  decideButton->SetSprite(popupParam.buttonName);
  onUseHomePoint = popupParam.onUseHomePoint;

  const Template rowTemplate = Template::Load("Popup/ConfirmUseHomePointListItemCtrl");
  const auto& rows = popupParam.listParams;
  const std::size_t shown = RowFeed::Shown(rows.size(), MAX_ROWS, "The home point's uses");
  // Captures its own copies of the template and the rows, since popupParam is gone once Init
  // returns.
  const auto makeRow = [this, rowTemplate, rows](std::size_t index) {
    const auto row = rowTemplate.Instantiate<ConfirmUseHomePointListItemCtrl>(grid->Object());
    row->Object()->SetName(fmt::format("item_{}", index));
    row->Init(rows[index]);
  };
  // The frame already has room for one row: five rows add four cell heights. Casting before the
  // subtraction makes zero rows give -1 instead of wrapping around as an unsigned number.
  outFrameCtrl->ChangeSize((static_cast<float>(shown) - 1) * grid->CellSize().y);
  RowFeed::Fill(this, shown, MAX_ROWS, "The home point's uses", makeRow, [this] { grid->Reposition(); });
}

}  // namespace olvane
