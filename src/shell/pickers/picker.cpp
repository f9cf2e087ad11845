/*
 * Shows a list of texts in a popup and reports which one was tapped. Both `show` overloads pack
 * their arguments into the popup's `Args`; its `Init` clones one row per text, and a tapped row
 * hands its index back to the popup, which calls the callback and closes. The index is the text's
 * position in the list that was passed in.
 */
#include "shell/pickers/picker.h"

#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "framework/scene_operations.h"
#include "shell/pickers/screens.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

void Picker::show(std::vector<std::string> itemList, OnPick callback, std::optional<std::string> title,
                  std::function<void()> onClose) {
  PopupManager::CreatePopup<PickerPopup>(
      {.items = std::move(itemList), .title = std::move(title), .onPick = std::move(callback)}, std::move(onClose));
}

void Picker::show(std::vector<std::string> itemList, int selectedItem, OnPick callback,
                  std::optional<std::string> title) {
  PopupManager::CreatePopup<PickerPopup>({.items = std::move(itemList),
                                          .selected = selectedItem,
                                          .title = std::move(title),
                                          .onPick = std::move(callback)});
}

// One choice of the picker.
class PickerItem : public Component {
  COMPONENT(PickerItem, Component);

 public:
  void Init(const std::string& text, int index, bool selected) {
    // Its label reads no mark-up: a choice may be what a player typed, such as a name.
    PickerLabel->SetText(text);
    selectedMark->SetActive(selected);
    _idx = index;
  }

 private:
  void OnClickButton();

  Wired<Label> PickerLabel{this, "PickerLabel"};
  Wired<SceneObject> selectedMark{this, "selectedMark"};
  int _idx = 0;
};

// The picker's window, which is as high as its list until that has to scroll.
class PickerPopup : public BasePopup {
  COMPONENT(PickerPopup, BasePopup);

 public:
  void Init(Params param) override {
    // Another `Init` would add every row a second time, so the flag is read and set in one step
    // and later calls leave at once.
    if (std::exchange(initialized, true)) return;
    const ScreenArgs<PickerPopup> args = ArgsOf<PickerPopup>(param);
    callback = args.onPick;
    if (args.title) titleLabel->SetText(*args.title);

    const std::vector<std::string>& texts = args.items;
    const std::optional<int> selected = args.selected;
    Ref<SceneObject> selectedRow;
    for (int i = 0; i < std::ssize(texts); ++i) {
      const Ref<PickerItem> item = itemTemplate.Instantiate<PickerItem>(PickerTable->Object());
      item->Object()->SetName(fmt::format("picker_item{:03}", i));
      // An empty `selected` equals no index, so no row is marked; the same goes for a number
      // outside the list, such as 7 among three items.
      item->Init(texts[i], i, i == selected);
      if (i == selected) selectedRow = item->Object();
    }
    // The order matters: the rows are laid out before the window is fitted to the table's size,
    // and centring comes last because the fit changes the view's height.
    PickerTable->Reposition();
    FitWindow();
    if (selectedRow) scrollView->SetPosition(scrollView->PositionThatCenters(*selectedRow));
  }

  void ButtonPush(int index) {
    callback(index);
    Close();
  }

 private:
  void FitWindow() {
    const Ref<SceneObject>& view = scrollView->Object();
    // A view 600 high over a list of 400 has 200 to spare, which both view and frame lose; a list
    // of 900 gives 0, so they keep their height and the list scrolls.
    const float spare = std::max(view->Size().y - PickerTable->Object()->Size().y, 0.0f);
    view->SetHeight(view->Size().y - spare);
    frame->SetHeight(frame->Size().y - spare);
    // The window's column lines the title up again with the list; only the corner button is placed by hand.
    KsCommon::MoveDown(closeButton, spare / 2);
  }

  Wired<Table> PickerTable{this, "PickerTable"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<SceneObject> frame{this, "frame"};
  Wired<SceneObject> closeButton{this, "closeButton"};
  Template itemTemplate;
  Callback<void(std::int64_t)> callback{this};
  bool initialized = false;
};

// Defined below `PickerPopup` because it needs the complete class.
void PickerItem::OnClickButton() { Object()->GetInParent<PickerPopup>()->ButtonPush(_idx); }

DEFINE_COMPONENT(PickerItem, ACTIONS(OnClickButton));
DEFINE_COMPONENT(PickerPopup, FIELDS(itemTemplate));

}  // namespace olvane
