#pragma once

#include <optional>
#include <string>

#include "base/enum.h"
#include "model/owned/iuser_unit.h"
#include "shell/lists/gallery_view.h"
#include "units/sort/sort_option.h"

namespace olvane {

class Sprite;
class ThumbCtrl;
struct PFF_DictionaryUnit;

// One cell of a paged grid of units: a thumbnail that can be tapped and marked.
class GridUnitItemCtrl : public Component {
  COMPONENT(GridUnitItemCtrl, Component);

 public:
  // In the deck in use, in another deck, in the deck being edited.
  NESTED_ENUM(DECK_ICON, Main, Sub, Deck, None);

  GridUnitItemCtrl();
  ~GridUnitItemCtrl() override;

  // Takes what it is to show, but loads no picture yet.
  virtual void Describe(const PFF_DictionaryUnit& description);
  virtual void LoadUnitTexture();

  // The unit's current record; null once it has left the tables.
  Rec<IUserUnit> UserUnit() const { return userUnit ? userUnit->GetReloadedUserUnit() : nullptr; }
  bool Shows(const Rec<IUserUnit>& unit) const { return userUnit == unit; }
  Ref<SceneObject> ThumbObject() const;
  // A count of 0 marks it without a number.
  void SetSelectedActive(bool isActive, int count);
  void SetContentActive(bool isActive) { root->SetActive(isActive); }
  void OnClickItem() { onClickItem(this); }

  Callback<void(const Ref<GridUnitItemCtrl>&)> onClickItem{this};
  Callback<void(const Rec<IUserUnit>&, const Ref<SceneObject>&)> onThumbAfterInit{this};
  std::optional<SORT_TYPE> sortType;

 protected:
  Wired<SceneObject> root{this, "root"};
  Wired<SceneObject> thumbRoot{this, "thumbRoot"};
  Ref<ThumbCtrl> thumb;
  bool isTextureAlloc = false;

 private:
  Wired<Sprite> deckSprite;
  Rec<IUserUnit> userUnit;
};

// What a cell is to show, written down before the cell exists. The grids give an owned unit, the dictionaries a master.
struct PFF_DictionaryUnit {
  // The name of the cell's object.
  std::string unitTag;
  bool isUnlocked = false;
  bool isLeaderIconPage = false;
  bool isSetLeader = false;
  Rec<IUnit> unit;
  Rec<IUserUnit> userUnit;
  GridUnitItemCtrl::DECK_ICON deckIcon = GridUnitItemCtrl::DECK_ICON::Main;
};

}  // namespace olvane
