#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/sequences.h"
#include "engine/scene/component.h"

namespace olvane {

// A button of the sort popup that stands for one member of an enumeration, which its template names.
class BaseSortItemCtrl : public Component {
  COMPONENT(BaseSortItemCtrl, Component);

 public:
  template <NamedEnum E>
  E Value() const {
    return ParseEnum<E>(value).value();
  }

  bool IsSelected() const { return isSelected; }
  void SetSelected(bool selected);
  virtual void OnClickItem() { SetSelected(!isSelected); }

 protected:
  void OnLoaded() override { SetSelected(isSelected); }
  // The shown buttons of its group, itself included.
  std::vector<Ref<BaseSortItemCtrl>> Neighbours() const;

 private:
  std::string value;
  bool isSelected = false;
  Wired<SceneObject> selectedSprite{this, "selectedSprite", Need::Optional};
  Wired<SceneObject> notSelectedSprite{this, "notSelectedSprite", Need::Optional};
};

// Toggles freely.
class SortCheckBoxCtrl : public BaseSortItemCtrl {
  COMPONENT(SortCheckBoxCtrl, BaseSortItemCtrl);
};

// A kind, a rarity or a mark to keep. The last one of a group cannot be turned off.
class SortFilterCtrl : public BaseSortItemCtrl {
  COMPONENT(SortFilterCtrl, BaseSortItemCtrl);

 public:
  void OnClickItem() override;
};

// A rule or a direction: exactly one of its group is selected.
class SortRuleCtrl : public BaseSortItemCtrl {
  COMPONENT(SortRuleCtrl, BaseSortItemCtrl);

 public:
  void OnClickItem() override;
};

// The buttons below its object, read and set as values.
class SortItemGroup : public Component {
  COMPONENT(SortItemGroup, Component);

 public:
  // In the order of the buttons, hidden ones included.
  template <NamedEnum E>
  std::vector<E> Selected() const {
    return Seq::Select(Seq::Where(Items(), &BaseSortItemCtrl::IsSelected), &BaseSortItemCtrl::Value<E>);
  }
  template <NamedEnum E>
  E SelectedOr(E fallback) const {
    const std::vector<E> selected = Selected<E>();
    return selected.empty() ? fallback : selected.back();
  }

  template <NamedEnum E>
  void Select(const std::vector<E>& values) {
    for (const Ref<BaseSortItemCtrl>& item : Items()) item->SetSelected(Seq::Contains(values, item->Value<E>()));
  }
  template <NamedEnum E>
  void Select(E value) {
    Select(std::vector{value});
  }
  // Selects all.
  void Reset();

  template <NamedEnum E>
  Ref<BaseSortItemCtrl> ItemOf(E value) const {
    return Seq::First(Items(), [&](const Ref<BaseSortItemCtrl>& item) { return item->Value<E>() == value; });
  }
  std::vector<Ref<BaseSortItemCtrl>> Items() const;
};

}  // namespace olvane
