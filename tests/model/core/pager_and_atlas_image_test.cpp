#include <gtest/gtest.h>

#include "model/core/pager.h"
#include "model/resources/atlas_image.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

struct Page {
  int current, total;
  bool isFirst, isLast;
  std::optional<int> next, prev;
};

TEST(Pager, KnowsItsEndsAndItsNeighbours) {
  const Page pages[] = {{1, 1, true, true, std::nullopt, std::nullopt},
                        {1, 0, true, true, std::nullopt, std::nullopt},
                        {1, 3, true, false, 2, std::nullopt},
                        {2, 3, false, false, 3, 1},
                        {3, 3, false, true, std::nullopt, 2}};
  for (const Page& page : pages) {
    Pager<AtlasImage> pager;
    pager.CurrentPage = page.current;
    pager.TotalPages = page.total;
    EXPECT_EQ(pager.IsFirstPage(), page.isFirst) << page.current << "/" << page.total;
    EXPECT_EQ(pager.IsLastPage(), page.isLast) << page.current << "/" << page.total;
    EXPECT_EQ(pager.NextPage(), page.next) << page.current << "/" << page.total;
    EXPECT_EQ(pager.PrevPage(), page.prev) << page.current << "/" << page.total;
  }
}

// The footer offers no page that the list cannot have: a page count is a count, no more than the rows the answer
// counts nor than the most pages believed, and the page shown lies within them.
TEST(Pager, ReadsItsFiguresAsItsRowsAndCountsCanHoldThem) {
  struct Case {
    const char* figures;
    int pages, count, current;
  };
  const Case cases[] = {
      {R"("total_pages": 3, "total_count": 25, "current_page": 2)", 3, 25, 2},
      {R"("total_pages": 1, "total_count": 0, "current_page": 1)", 1, 0, 1},
      {R"("total_pages": 2147483647, "total_count": 7, "current_page": 1)", 7, 7, 1},
      {R"("total_pages": 2147483647, "total_count": 2147483647, "current_page": 2147483647)", 1000, 2147483647, 1000},
      {R"("total_pages": 1000, "total_count": 100000, "current_page": 1000)", 1000, 100000, 1000},
      {R"("total_pages": 1001, "total_count": 100100, "current_page": 1)", 1000, 100100, 1},
      {R"("total_pages": 1099511627776, "total_count": -5, "current_page": -3)", 1, 0, 1},
      {R"("total_pages": 2, "current_page": 5)", 2, 0, 2},  // a list that counts no rows is bound by its pages alone
      {R"("total_pages": 0, "total_count": 0)", 0, 0, 1},
      {R"("total_pages": 0, "total_count": 0, "current_page": 2)", 0, 0, 1},  // a list of no page shows its first
  };
  for (const Case& one : cases) {
    const auto pager = JsonData(std::string(R"({"list": [], )") + one.figures + "}").As<Pager<AtlasImage>>();
    EXPECT_EQ(pager.TotalPages, one.pages) << one.figures;
    EXPECT_EQ(pager.TotalCount, one.count) << one.figures;
    EXPECT_EQ(pager.CurrentPage, one.current) << one.figures;
  }
}

// A name that two rows share names no row.
TEST(AtlasImage, IsFoundByAFileNameThatOneRowHas) {
  LoadTable("atlas_images",
            {{"id", "file_name"}, {1, "AtlasHome"}, {2, "AtlasDeck"}, {3, "AtlasDeck"}, {4, "atlashome2"}});
  ASSERT_TRUE(AtlasImage::FindByName("AtlasHome"));
  EXPECT_EQ(AtlasImage::FindByName("AtlasHome")->Id, 1);
  EXPECT_FALSE(AtlasImage::FindByName("AtlasDeck"));
  EXPECT_FALSE(AtlasImage::FindByName("atlashome"));
  EXPECT_FALSE(AtlasImage::FindByName(""));
}

}  // namespace
}  // namespace olvane
