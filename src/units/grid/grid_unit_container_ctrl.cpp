/*
 * Builds a gallery in two stages. AddPages creates the pages over several frames and gives each
 * the descriptions of its cells; LoadCards later turns these into cells with thumbnails, once per
 * page. Init loads the first two pages at once, while the others wait for a later call.
 */
#include "units/grid/grid_unit_container_ctrl.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/lists/row_feed.h"

namespace olvane {
namespace {

// The first page and its neighbour.
constexpr int PAGES_AT_START = 2;

}  // namespace

DEFINE_COMPONENT(GridUnitContainerCtrl, FIELDS(sceneObjectTemplate));

Routine GridUnitContainerCtrl::AddPages(Host host, Ref<GalleryView> gallery, Template pageTemplate,
                                        std::vector<PFF_DictionaryUnit> cells, int perPage,
                                        std::function<void(const Ref<GridUnitContainerCtrl>&)> made) {
  cells.resize(RowFeed::Shown(cells.size(), MAX_CELLS, "The unit gallery"));
  // A page size of 0 or less counts as 1, which keeps the division below valid.
  const auto each = static_cast<std::size_t>(std::max(perPage, 1));
  // Rounds up: 17 cells at 8 a page give (17 + 7) / 8 = 3 pages, and no cells give none.
  const std::size_t pages = (cells.size() + each - 1) / each;
  const auto makePage = [=](std::size_t index) {
    const auto page = pageTemplate.Instantiate<GridUnitContainerCtrl>(gallery->ScrollObject());
    // Named after its first cell: at 8 a page, the page with index 2 is 00016_UnitData. The zeros
    // make order by name match order by position.
    page->Object()->SetName(fmt::format("{:05}_UnitData", index * each));
    page->SetActive(index < PAGES_AT_START);
    for (std::size_t cell = index * each; cell < std::min(cells.size(), (index + 1) * each); ++cell) {
      page->pffUnits.emplace_back(cells[cell]).unitTag = fmt::format("{:05}_Unit", cell);
    }
    // Called once the descriptions are in, because Init may load the page straight away.
    if (made) made(page);
  };
  co_await Ended(RowFeed::Fill(host, pages, pages, "The unit gallery's pages", makePage));
  gallery->ScrollObject()->Get<Grid>()->Reposition();
}

void GridUnitContainerCtrl::Init(int pageNum, OnThumb onThumb, Param sort) {
  onThumbAfterInit = std::move(onThumb);
  if (sort.HasValue()) sortType = sort.As<SORT_TYPE>();
  if (pageNum < PAGES_AT_START) LoadCards();
}

void GridUnitContainerCtrl::LoadCards() {
  if (isInitied || pffUnits.empty()) return;
  // Set before the work, so a call arriving from one of the callbacks cannot build the cells
  // twice. An empty page returns earlier and stays unloaded.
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
    // This and the sort type must be in place before LoadUnitTexture, which uses both.
    cell->onThumbAfterInit = onThumbAfterInit.Get();
    cell->sortType = sortType;
    cell->Describe(description);
    cells.push_back(cell);
  }
  grid->Reposition();
  return cells;
}

}  // namespace olvane
