#include "home/login/login_bonus_sheet.h"

#include <gtest/gtest.h>

namespace olvane {
namespace {

// An orb's title in brackets goes on a line above its name; what follows a second bracket is not shown.
TEST(LoginBonusSheet, AnOrbsTitleInBracketsGoesOnALineOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {
      {"[暁の勇者]アルテア", "[暁の勇者]\nアルテア"},
      {"[暁の勇者]アルテア]改", "[暁の勇者]\nアルテア"},
      {"暁の勇者アルテア", "暁の勇者アルテア"},
      {"]アルテア", "]\nアルテア"},
  };
  for (const auto& [label, shown] : cases) EXPECT_EQ(LoginBonusRewardView::BreakAfterTitle(label), shown) << label;
}

}  // namespace
}  // namespace olvane
