#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "shell/pages/base_page.h"
#include "units/books/unit_collection.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {

// A page that leafs through master units in the order of their ids, and narrows them to owned ones by a filter.
class UnitBookPage : public BasePage {
  COMPONENT(UnitBookPage, BasePage);

 public:
  // The book of dragons, not of orbs.
  bool IsBeastBook() const { return book.sortType == SORT_TYPE::BeastDictionary; }

 protected:
  struct Book {
    // `CardDictionary` or `BeastDictionary`.
    SORT_TYPE sortType = SORT_TYPE::CardDictionary;
    UnitCollection collection;
    RecList<IUnit> entries;
    // What the owned and the total count are of.
    RecList<IUnit> counted;
    int cellsPerPage = 0;
    std::string caution;
  };

  // The first view is unfiltered, whatever filter has been saved.
  Routine Open(Book opened);
  virtual PFF_DictionaryUnit Describe(const Rec<IUnit>& unit) const;

 private:
  Routine UpdateGrid(RecList<IUnit> units);
  void OnClickSort();
  void SortUserUnit(const SortOption& option);

  Wired<Label> currentCountLabel{this, "currentCountLabel"};
  Wired<Label> maxCountLabel{this, "maxCountLabel"};
  Wired<Sprite> countBGSprite{this, "countBGSprite"};
  Wired<Label> cautionLabel{this, "cautionLabel"};
  Wired<GalleryView> galleryView{this, "galleryView"};
  Book book;
  SortOption sortOption;
};

}  // namespace olvane
