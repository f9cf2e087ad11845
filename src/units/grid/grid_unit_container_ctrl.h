#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "engine/controls/grid.h"
#include "engine/scene/routine.h"
#include "units/grid/grid_unit_item_ctrl.h"

namespace olvane {

// One page of a gallery of units. Until the gallery comes near it, it holds only the descriptions of its cells.
class GridUnitContainerCtrl : public GalleryPage {
  COMPONENT(GridUnitContainerCtrl, GalleryPage);

 public:
  using Cells = std::vector<Ref<GridUnitItemCtrl>>;

  // Far more units than a player's box and every unit of the books.
  static constexpr std::size_t MAX_CELLS = 5000;

  // Adds as many pages to the gallery as the first `MAX_CELLS` cells need, a few pages in each frame, names pages and
  // cells by their positions and hands each page to `made`. It ends once the last page is made and the gallery placed,
  // or with `host`.
  static Routine AddPages(Host host, Ref<GalleryView> gallery, Template pageTemplate,
                          std::vector<PFF_DictionaryUnit> cells, int perPage,
                          std::function<void(const Ref<GridUnitContainerCtrl>&)> made = {});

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
