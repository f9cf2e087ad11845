#include "model/core/pager.h"

#include <algorithm>
#include <limits>

#include "model/core/table.h"

namespace olvane {
namespace {

int CountOf(const Data& value) {
  return static_cast<int>(record_list::CountWithin(value, std::numeric_limits<int>::max()));
}

}  // namespace

PageFigures PageFigures::Of(const Data& data) {
  PageFigures figures;
  figures.totalCount = CountOf(data["total_count"]);
  int pages = std::min(CountOf(data["total_pages"]), MOST_PAGES);
  // Each page holds one row at least, and a list of none is one empty page.
  if (data["total_count"].HasValue()) pages = std::min(pages, std::max(figures.totalCount, 1));
  figures.totalPages = pages;
  figures.currentPage = std::clamp(CountOf(data["current_page"]), 1, std::max(pages, 1));
  return figures;
}

}  // namespace olvane
