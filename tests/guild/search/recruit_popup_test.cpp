/*
 * Checks that the appeal's text is trimmed and flattened to one line before it is sent, and that
 * its length is that of the cleaned text.
 */
#include "guild/search/recruit_popup.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace olvane {
namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int n = 0; n < times; ++n) text += piece;
  return text;
}

TEST(RecruitPopupText, AnAppealIsOneLineWithoutWhiteSpaceAtItsEndsAndCountedInTextUnits) {
  struct Case {
    std::string typed;
    std::string sent;
    int length;
  };
  const Case cases[] = {
      {"  よろしく\n", "よろしく", 4},
      {"\u3000夜の試合に\n毎日\u3000", "夜の試合に 毎日", 8},  // a line break inside counts as one blank
      {"A\n\nB", "A  B", 4},
      {"😀", "😀", 2},  // two units
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecruitPopup::CleanAppeal(c.typed), c.sent) << c.typed;
    EXPECT_EQ(RecruitPopup::AppealLength(c.typed), c.length) << c.typed;
  }
  // The blank in front and the line break behind are dropped before counting, so a text of exactly
  // the maximum does not measure two more.
  EXPECT_EQ(RecruitPopup::AppealLength(" " + Repeat("あ", RecruitPopup::MAX_LABEL_NUMBER) + "\n"),
            RecruitPopup::MAX_LABEL_NUMBER);
}

}  // namespace
}  // namespace olvane
