#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {

// One page of a gallery of units. Until the gallery comes near it, it holds only the descriptions of its cells.
class GridUnitContainerCtrl : public GalleryPage {
  COMPONENT(GridUnitContainerCtrl, GalleryPage);

 public:
  using Cells = std::vector<Ref<GridUnitItemCtrl>>;

  // Adds as many pages to the gallery as the cells need, names pages and cells by their positions, and gives the pages.
  static std::vector<Ref<GridUnitContainerCtrl>> AddPages(const Ref<GalleryView>& gallery, const Template& pageTemplate,
                                                          const std::vector<PFF_DictionaryUnit>& cells, int perPage);

  void Init(int pageNum, OnThumb onThumb, Param sort) override;
  void LoadCards() override;
  bool HasLoadedCards() const override { return isInitied; }

  // Of its cells.
  Template sceneObjectTemplate;
  Callback<void(const Cells&)> onCellsLoaded{this};

 private:
  Cells InitObjectContainers();

  Wired<Grid> grid{this, "grid"};
  std::vector<PFF_DictionaryUnit> pffUnits;
  Callback<void(const Rec<IUserUnit>&, const Ref<SceneObject>&)> onThumbAfterInit{this};
  std::optional<SORT_TYPE> sortType;
  bool isInitied = false;
};

}  // namespace olvane
