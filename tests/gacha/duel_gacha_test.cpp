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

// An answer may list any number of units and pictures: the duel keeps the first unit of each place that its stage
// has, in the answer's order, and the first help pictures.
TEST(DuelGachaPage, ADuelHoldsNoMoreThanItsStageHasPlacesFor) {
  DuelGachaParam duel;
  DuelGachaAttackedParam turn;
  for (const int position : {2, 1, 0, 7, 2, 3, 4, 5, 6, -1, 100000}) {
    for (int copy = 0; copy < 1000; ++copy) {
      DuelGachaParam::enemy_unit enemy;
      enemy.position = position;
      enemy.hp = copy;
      duel.enemy_units.push_back(std::make_shared<DuelGachaParam::enemy_unit>(enemy));
      DuelGachaParam::player_unit unit;
      unit.position = position;
      unit.power = copy;
      duel.player_units.push_back(std::make_shared<DuelGachaParam::player_unit>(unit));
      DuelGachaAttackedParam::enemy_unit hit;
      hit.position = position;
      turn.enemy_units.push_back(std::make_shared<DuelGachaAttackedParam::enemy_unit>(hit));
    }
  }
  duel.tutorials.resize(5000, std::make_shared<DuelGachaParam::tutorial_param>());
  const Rec<DuelGachaParam> bounded = DuelGachaParam::Bounded(std::make_shared<DuelGachaParam>(duel));
  const auto positions = [](const auto& units) {
    std::vector<int> kept;
    for (const auto& unit : units) kept.push_back(unit->position);
    return kept;
  };
  EXPECT_EQ(positions(bounded->enemy_units), (std::vector<int>{2, 1, 3, 4, 5, 6}));
  EXPECT_EQ(positions(bounded->player_units), (std::vector<int>{2, 1, 3, 4, 5}));
  for (const auto& enemy : bounded->enemy_units) EXPECT_EQ(enemy->hp, 0) << "the first of its place";
  EXPECT_EQ(bounded->tutorials.size(), static_cast<std::size_t>(DuelGachaParam::MAX_HELP_PAGES));
  EXPECT_EQ(positions(DuelGachaAttackedParam::Bounded(std::make_shared<DuelGachaAttackedParam>(turn))->enemy_units),
            (std::vector<int>{2, 1, 3, 4, 5, 6}));
  EXPECT_EQ(DuelGachaParam::Bounded(nullptr), nullptr);
}

// A blow's damage comes from outside: below zero it is none, and any other is told as it came.
TEST(DuelGachaPage, ADuelsDamageIsNeverBelowNothing) {
  const struct {
    int attack, magic, attackShown, magicShown;
  } damages[] = {{-350, -175, 0, 0},
                 {-1, 0, 0, 0},
                 {0, 0, 0, 0},
                 {1, 0, 1, 0},
                 {350, -1, 350, 0},
                 {2147483647, 1073741823, 2147483647, 1073741823},
                 {-2147483647 - 1, 5, 0, 5}};
  for (const auto& [attack, magic, attackShown, magicShown] : damages) {
    DuelGachaParam duel;
    duel.attack_damage = attack;
    duel.magic_damage = magic;
    const Rec<DuelGachaParam> bounded = DuelGachaParam::Bounded(std::make_shared<DuelGachaParam>(duel));
    EXPECT_EQ(bounded->attack_damage, attackShown) << attack;
    EXPECT_EQ(bounded->magic_damage, magicShown) << magic;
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
