/*
 * Checks free-standing helpers for collections, random sampling and text, with plain values in and
 * out. Random tests fix the seed first, so that their counts and extremes repeat from run to run.
 * The later text tests cover the figure checks used on screen labels, the shared format strings
 * and the growing texts of the typewriter effect.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>

#include "base/format.h"
#include "framework/collections.h"
#include "framework/ks_strings.h"
#include "framework/sampling.h"
#include "framework/text_operations.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

using namespace Extentions;
using testing::ElementsAre;
using Numbers = std::vector<std::optional<int>>;

TEST(CollectionsTest, EmptyKeysSortLastInBothDirections) {
  const Numbers keys{2, std::nullopt, 1};
  EXPECT_THAT(SortBy(keys, std::identity()), ElementsAre(1, 2, std::nullopt));
  EXPECT_THAT(SortByDesc(keys, std::identity()), ElementsAre(2, 1, std::nullopt));
}

TEST(CollectionsTest, SetOperationsKeepTheFirstOfEachKey) {
  // The key is the tens digit, so 20 and 21 are duplicates and 20, the first, is kept. ExceptBy
  // with 35 drops key 3, and IntersectBy with 25 keeps key 2; both also drop the duplicate 21.
  const auto tens = [](int number) { return number / 10; };
  const std::vector numbers{10, 20, 21, 30};
  EXPECT_THAT(DistinctBy(numbers, tens), ElementsAre(10, 20, 30));
  EXPECT_THAT(ExceptBy(numbers, {35}, tens), ElementsAre(10, 20));
  EXPECT_THAT(IntersectBy(numbers, {25}, tens), ElementsAre(20));
}

TEST(CollectionsTest, PagesAndBlocks) {
  const auto numbers = Extentions::Times(5);
  EXPECT_THAT(Pagenation(numbers, 0, 2), ElementsAre(1, 2));
  // Pages count from 1: page 3 of size 2 skips four numbers and holds just the 5. Page 0 above
  // gives the first page.
  EXPECT_THAT(Pagenation(numbers, 3, 2), ElementsAre(5));
  EXPECT_THAT(BufferSlice(numbers, 3), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5)));
  // A block size of zero yields no blocks.
  EXPECT_TRUE(BufferSlice(numbers, 0).empty());
  EXPECT_EQ(Inspect(numbers), "1,2,3,4,5");
  EXPECT_EQ(GetValueOrDefault(std::map<int, std::string>(), 1, "none"), "none");
}

TEST(CollectionsTest, SumsSkipEmptyValuesAndRefuseToOverflow) {
  // Empty values are left out of the divisor too: 9 / 2 is cut to 4, where dividing by three would
  // give 3.
  EXPECT_EQ(AverateSafe(Numbers{std::nullopt, 4, 5}), 4);
  EXPECT_EQ(AverateSafe(std::vector<float>()), 0);
  EXPECT_THROW(SumSafe(std::vector{INT32_MAX, 1}), std::overflow_error);
}

TEST(SamplingTest, DeScrambleUndoesScrambleForAnyKey) {
  for (const int key : {0, 20240517, -7, INT32_MAX, INT32_MIN}) {
    for (const int size : {0, 1, 2, 3000}) {
      auto array = Seq::Range(0, size);
      Scramble(array, key);
      // Shorter arrays are skipped here, as a shuffle of two or fewer items may well leave them
      // unchanged.
      if (size > 2) EXPECT_NE(array, Seq::Range(0, size));
      DeScramble(array, key);
      EXPECT_EQ(array, Seq::Range(0, size)) << key;
    }
  }
}

TEST(SamplingTest, DrawsInProportionToTheWeights) {
  struct Weighted {
    std::optional<int> Weight;
  };
  Random::Seed(1);
  std::array<int, 4> hits{};
  // The weights add up to 4, so position 1 expects 3 / 4 of 4000 draws, or 3000. The tolerance of
  // 150 is over five standard deviations. Empty and zero weights must not be drawn.
  for (int draw = 0; draw < 4000; ++draw) ++hits.at(WeightedPosition({std::nullopt, 3, 0, 1}));
  EXPECT_EQ(hits[0] + hits[2], 0);
  EXPECT_NEAR(hits[1], 3000, 150);
  // With no weight to go by, the first position is the answer.
  EXPECT_EQ(WeightedPosition({0, 0}), 0);
  EXPECT_EQ(WeightedSample(std::vector<std::shared_ptr<Weighted>>()), nullptr);
}

TEST(SamplingTest, RandomizeExcludesItsUpperEnd) {
  Random::Seed(1);
  // The spread is a percentage: 200 less 5 percent is 190, while 208 is 200 plus 4 percent, as the
  // upper end of 210 is excluded. A spread of 0 returns the base itself.
  const auto values = Seq::Select(Seq::Range(0, 300), [](int) { return KsCommon::Randomize(200, 5); });
  EXPECT_EQ(Seq::Min(values), 190);
  EXPECT_EQ(Seq::Max(values), 208);
  EXPECT_EQ(KsCommon::Randomize(7, 0), 7);
}

TEST(TextOperationsTest, NamesAndNumbers) {
  // An underscore goes between a small letter and a capital; a run of capitals or a digit before a
  // capital gets none.
  EXPECT_EQ(KsCommon::CamelToSnake("OnClickOK NPCName item2Name"), "on_click_ok npcname item2name");
  EXPECT_EQ(ToCommaString(1234567), "1,234,567");
  // The minus sign does not count as a digit, so no comma follows it.
  EXPECT_EQ(ToCommaString(-123), "-123");
  // 66.67 percent is cut, not rounded, and a total of zero gives 0 instead of dividing.
  EXPECT_EQ(PercentOf(2, 3), 66);
  EXPECT_EQ(PercentOf(5, 0), 0);
  EXPECT_FALSE(KsCommon::IncludeEmoji("がんばる"));
  EXPECT_TRUE(KsCommon::IncludeEmoji("竜🐉"));
  // A kana followed by the combining voiced mark U+3099 is reported as well, unlike the kana on
  // their own above.
  EXPECT_TRUE(KsCommon::IncludeEmoji("か\u3099"));
}

// The journeys' watch of the screen fails a quantity written without its groups: it must tell a bare figure from a
// grouped one, an id, a time and a fraction, and a quantity's label from any other.
TEST(TextOperationsTest, TheWatchTellsAQuantityWrittenBare) {
  EXPECT_EQ(BareFigureOf("27924 / 30,000"), "27924");
  EXPECT_EQ(BareFigureOf("HP 1,534,200 / 1534200"), "1534200");
  EXPECT_EQ(BareFigureOf("所持 3257"), "3257");
  EXPECT_EQ(BareFigureOf(ToCommaString(1534200) + " / " + ToCommaString(999)), std::nullopt);
  EXPECT_EQ(BareFigureOf("ID 123456789 Rt.1584.6201 10:0000"), std::nullopt);
  EXPECT_TRUE(IsQuantityLabel("guildSideABpLabel"));
  EXPECT_TRUE(IsQuantityLabel("bossHPLabel"));
  EXPECT_TRUE(IsQuantityLabel("damegeLabel"));
  EXPECT_TRUE(IsQuantityLabel("pennyLabel"));
  EXPECT_TRUE(IsQuantityLabel("fromNumLabel")) << "a row's figure, as the slime's question writes gil held";
  // The b and P meet across two words here, so a match for "bp" that ignores case would be wrong.
  EXPECT_FALSE(IsQuantityLabel("subPanelLabel"));
  EXPECT_FALSE(IsQuantityLabel("shopNameLabel"));
}

// Any label's text: a figure of four digits or more is grouped, unless it is one of the kinds the game writes plain.
TEST(TextOperationsTest, TheWatchTellsAFigureWrittenBareAnywhereFromWhatIsWrittenInPlainDigits) {
  const struct {
    const char* text;
    std::optional<std::string> bare;
  } cases[] = {
      {"あと12500貢献Pで", "12500"},
      {"ジェム1200個  ￥19800", "1200"},
      {"スライムを1000体たおそう", "1000"},
      {"イベントP：1100", "1100"},
      {"-12345", "12345"},
      {"あと12,500貢献Pで", std::nullopt},
      {"999体", std::nullopt},
      {"ID 100000001", std::nullopt},
      {"ID:100000001", std::nullopt},
      {"2027年1月3日", std::nullopt},
      {"2027/01/03 10:00", std::nullopt},
      {"2027-01-03", std::nullopt},
      {"残り 1:2345", std::nullopt},
      {"Rt 1741", std::nullopt},
      {"Rt1400以上", std::nullopt},
      {"Rtが1700", std::nullopt},
      {"1584.62", std::nullopt},
      {"ver 1.0.12345", std::nullopt},
      {" ￥9800", std::nullopt},
      {"9800円", std::nullopt},
      {"3D_00001", std::nullopt},
      {"[FF0000]まったり[-]", std::nullopt},
      {"[00000000]ア[-]ルト", std::nullopt},
      {"[1234] 5678", "5678"},
  };
  // The first bare figure is returned without its sign, and prices are passed over whether marked
  // by ￥ or 円. A figure left alone does not end the search: in "[1234] 5678" the second is still
  // found.
  for (const auto& [text, bare] : cases) EXPECT_EQ(BareFigureAnywhere(text), bare) << text;
  // Each kind of figure left plain has to carry a reason.
  for (const PlainDigits& kept : KeptPlainDigits()) EXPECT_STRNE(kept.why, "");
}

TEST(TextOperationsTest, SharedTextsFillTheirPlaceholders) {
  EXPECT_EQ(Format(KsStrings::FAV_COUNT, 12, 50), "12/50");
  // The day, hour and minute are padded to two digits, but the month is not.
  EXPECT_EQ(Format(KsStrings::FAV_FOLLOWER_START, 4, 5, 9, 0), "4月05日09:00解放");
  EXPECT_EQ(KsStrings::GACHA_EFFECT_EVOL_LABEL(2), std::string("成体"));
  EXPECT_EQ(KsStrings::GACHA_EFFECT_EVOL_LABEL(3), KsStrings::GACHA_EFFECT_EVOL_LABEL(0));
  EXPECT_EQ(KsStrings::GACHA_EFFECT_EVOL_LABEL(-1), std::string("完全体"));
}

TEST(TextOperationsTest, TheTypewriterKeepsLowerCaseColourTagsWhole) {
  // Each entry is the text so far, and a tag is added in one step, so no frame shows half a tag.
  EXPECT_THAT(KsCommon::GetStoryTexts("竜[ff0000]c[-]"),
              ElementsAre("竜", "竜[ff0000]", "竜[ff0000]c", "竜[ff0000]c[-]"));
  // A tag in capitals is spelled out one character at a time, giving 8 steps, and so is a tag that
  // is never closed, giving 7.
  EXPECT_EQ(KsCommon::GetStoryTexts("[FF0000]").size(), 8u);
  EXPECT_EQ(KsCommon::GetStoryTexts("[ff0000").size(), 7u);
}

}  // namespace
}  // namespace olvane
