#include <gtest/gtest.h>

#include "gacha/duel/duel_gacha_page.h"

namespace olvane {
namespace {

TEST(DuelGachaPage, TheChoiceTellsHowManyItHits) {
  EXPECT_EQ(DuelGachaPage::TargetText(false, 5, 3), "敵ランダム3体");
  EXPECT_EQ(DuelGachaPage::TargetText(false, 3, 3), "敵3体");
  EXPECT_EQ(DuelGachaPage::TargetText(true, 5, 3), "敵5体");
  DuelGachaParam::duel_break_param none;
  EXPECT_EQ(DuelGachaPage::BreakDamageText(330, &none), "--");
  DuelGachaParam::duel_break_param level1;
  level1.level = 1;
  level1.gain = 1.5f;
  EXPECT_EQ(DuelGachaPage::BreakDamageText(333, &level1), "499");
  EXPECT_EQ(DuelGachaPage::BalloonText(1.5f), "[000000]今発動で[-][ff0000]ダメージ1.5倍![-]");
  EXPECT_EQ(DuelGachaPage::BalloonText(2), "[000000]今発動で[-][ff0000]ダメージ2倍![-]");
  EXPECT_EQ(DuelGachaPage::BalloonText(1.2f), "[000000]今発動で[-][ff0000]ダメージ1.2倍![-]");
}

// The answer names the help pictures' folder and file: none may lead outside the picture cache.
TEST(DuelGachaPage, AHelpPictureNameStaysInThePictureCache) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"duel_help_", "help_1.png", true},
      {"mini/duel_", "help.png", true},
      {"../config_", "a.png", false},
      {"duel_help_", "../../settings.db", false},
      {"/etc/", "passwd", false},
      {"duel/../../x_", "a.png", false},
      {"", "a.png", false},
      {"duel_", "sub/a.png", false},
  };
  for (const auto& [folder, file, safe] : cases) {
    EXPECT_EQ(DuelGachaPage::IsSafePictureName(folder, file), safe) << folder << " " << file;
  }
}

TEST(DuelGachaPage, TheCentreDragonsFaceIsMovedToTheMiddle) {
  Bitmap source(8, 8, {0, 0, 0, 255});
  // Counted from the bottom, the middle is (4, 4) and the face (6, 7): the top row, two right of the middle.
  source.Row(0)[6] = {255, 0, 0, 255};
  const Bitmap moved = DuelGachaPage::CenterDragonPixels(source, 2, 3);
  EXPECT_EQ(moved.At(4, 3), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(moved.At(7, 0).a, 0);  // the right and top borders are clear
  EXPECT_EQ(moved.At(0, 7).a, 255);
  // Beyond half the picture the offset is ignored.
  EXPECT_EQ(DuelGachaPage::CenterDragonPixels(source, 5, std::nullopt), source);
}

}  // namespace
}  // namespace olvane
