#include <gtest/gtest.h>

#include "model/core/pager.h"
#include "model/resources/atlas_image.h"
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
