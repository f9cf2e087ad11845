/*
 * Selects a tab by calling the same `Tab` method on all of them, with true for the chosen one. The
 * index is a place in tree order, not a `tabNo`.
 */
#include "shell/lists/tab_ctrl.h"

#include "engine/input/touch_area.h"
#include "framework/debug.h"

namespace olvane {

DEFINE_COMPONENT(Tab, FIELDS(tabNo));
DEFINE_COMPONENT(TabCtrl, ACTIONS(setSelectTab, setSelectTabChangeLayout));

void Tab::setSelected(bool on) {
  if (ga) {
    ga->SetActive(on);
  } else {
    Debug::LogError("切り替えるタグボタンの設定がされていません");
  }
  if (const Ref<TouchArea> area = Get<TouchArea>()) area->SetEnabled(!on);
}

void Tab::setSelectedLayout(bool on) {
  if (layout) {
    layout->SetActive(on);
  } else {
    Debug::LogError("切り替えるレイアウトの設定がされていません\nボタンのみのメソッドを使用してください");
  }
  // Reached without a layout too, so the button still changes.
  setSelected(on);
}

void TabCtrl::Select(int index, void (Tab::*set)(bool)) {
  const std::vector<Ref<Tab>> tabs = GetTabs();
  // A bad index leaves the present selection as it is.
  if (index < 0 || index >= std::ssize(tabs)) return Debug::LogError("アクセスエラー要素数不足");
  for (int i = 0; i < std::ssize(tabs); ++i) (*tabs[i].*set)(i == index);
}

}  // namespace olvane
