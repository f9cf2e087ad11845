#pragma once

#include <functional>

#include "units/grid/base_card_item_ctrl.h"

namespace olvane {

// An orb's panel as a row that can be selected. It draws itself only while some of it is on the screen.
class ListItemCardCtrl : public BaseCardItemCtrl {
  COMPONENT(ListItemCardCtrl, BaseCardItemCtrl);

 public:
  NESTED_ENUM(AREA, InVisibleOver = 0, Visible = 1, InVisibleUnder = 2, Unknown = 3);
  using OnSelect = void(int index, Ref<ListItemCardCtrl> row, bool isSelected);

  static constexpr char TEMPLATE[] = "Card/ListItemCardCtrl";

  // The panel is made in the next frame.
  Routine Init(int index, Rec<UserCard> userCard, std::function<OnSelect> callback, bool selectButtonOnFlag);
  void ResizeWidgetBeforeInit() { Hide(); }
  int Index() const { return index; }

  void Select() { selectedSp->SetActive(true); }
  void UnSelect() { selectedSp->SetActive(false); }
  void Show() { root->SetActive(true); }
  void Hide() { root->SetActive(false); }
  bool IsShowing() const { return root->ActiveSelf(); }
  void SetArea(AREA value);

  void OnClickCard();

 private:
  void LateUpdate() override;

  Wired<SceneObject> root{this, "root"};
  Wired<SceneObject> selectedSp{this, "selectedSp"};
  Wired<SceneObject> selectButton{this, "selectButton"};
  Callback<OnSelect> onSelect{this};
  int index = 0;
  bool clickSelectOnFlag = false;
  bool wasOnScreen = true;
  AREA area = AREA::Unknown;
};

}  // namespace olvane
