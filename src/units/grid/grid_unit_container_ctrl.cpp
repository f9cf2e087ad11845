#include "units/grid/grid_unit_container_ctrl.h"

#include <fmt/format.h>

namespace olvane {
namespace {

// The first page and its neighbour.
constexpr int PAGES_AT_START = 2;

}  // namespace

DEFINE_COMPONENT(GridUnitContainerCtrl, FIELDS(sceneObjectTemplate));

std::vector<Ref<GridUnitContainerCtrl>> GridUnitContainerCtrl::AddPages(const Ref<GalleryView>& gallery,
                                                                        const Template& pageTemplate,
                                                                        const std::vector<PFF_DictionaryUnit>& cells,
                                                                        int perPage) {
  std::vector<Ref<GridUnitContainerCtrl>> pages;
  for (int i = 0; i < std::ssize(cells); ++i) {
    if (i % perPage == 0) {
      const auto page = pageTemplate.Instantiate<GridUnitContainerCtrl>(gallery->ScrollObject());
      page->Object()->SetName(fmt::format("{:05}_UnitData", i));
      page->SetActive(std::ssize(pages) < PAGES_AT_START);
      pages.push_back(page);
    }
    pages.back()->pffUnits.emplace_back(cells[i]).unitTag = fmt::format("{:05}_Unit", i);
  }
  gallery->ScrollObject()->Get<Grid>()->Reposition();
  return pages;
}

void GridUnitContainerCtrl::Init(int pageNum, OnThumb onThumb, Param sort) {
  onThumbAfterInit = std::move(onThumb);
  if (sort.HasValue()) sortType = sort.As<SORT_TYPE>();
  if (pageNum < PAGES_AT_START) LoadCards();
}

void GridUnitContainerCtrl::LoadCards() {
  if (isInitied || pffUnits.empty()) return;
  isInitied = true;
  const Cells cells = InitObjectContainers();
  for (const Ref<GridUnitItemCtrl>& cell : cells) cell->LoadUnitTexture();
  onCellsLoaded(cells);
}

GridUnitContainerCtrl::Cells GridUnitContainerCtrl::InitObjectContainers() {
  Cells cells;
  for (const PFF_DictionaryUnit& description : pffUnits) {
    const auto cell = sceneObjectTemplate.Instantiate<GridUnitItemCtrl>(grid->Object());
    cell->Object()->SetName(description.unitTag);
    cell->onThumbAfterInit = onThumbAfterInit.Get();
    cell->sortType = sortType;
    cell->Describe(description);
    cells.push_back(cell);
  }
  grid->Reposition();
  return cells;
}

}  // namespace olvane
