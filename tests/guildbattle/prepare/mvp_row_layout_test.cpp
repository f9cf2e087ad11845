#include <string>

#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using MvpRowLayout = ScreenTest;

// An MVP's AP spent and its damage or cheer are two figures: side by side on one line they read as one
// (消費AP 231137,656). The widest of each must stand apart from the other, and from the name.
TEST_F(MvpRowLayout, TheApSpentNeverRunsIntoTheFigureOrTheName) {
  const Ref<SceneObject> row = Show("GuildBattlePrepare/ListItemMvpUserCtrl");
  Get<Label>("guildServePLabel")->SetText("9999");
  Get<Label>("damegeLabel")->SetText("99,999,999");
  Get<Label>("userNameLabel")->SetText("ＷＷＷＷＷＷＷＷＷＷ");
  RunFrame();
  const auto bounds = [&](const char* id) { return Placement(*row->FindById(id)).Bounds(); };
  const Rect ap = bounds("guildServePLabel");
  constexpr float kGap = 12;
  for (const char* other : {"damegeLabel", "userNameLabel", "damageSprite"}) {
    const Rect figure = bounds(other);
    const bool apart = ap.max.x + kGap <= figure.min.x || figure.max.x + kGap <= ap.min.x || ap.min.y >= figure.max.y ||
                       ap.max.y <= figure.min.y;
    EXPECT_TRUE(apart) << "the AP spent at " << ap.min.x << ".." << ap.max.x << " beside " << other << " at "
                       << figure.min.x << ".." << figure.max.x;
  }
}

}  // namespace
}  // namespace olvane
