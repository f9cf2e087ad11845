#include <string>
#include <vector>

#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using FigureRowsLayout = ScreenTest;

bool Apart(const Rect& a, const Rect& b, float gap) {
  return a.max.x + gap <= b.min.x || b.max.x + gap <= a.min.x || a.min.y >= b.max.y || a.max.y <= b.min.y;
}

// Two figures, or a figure and its bar, read as one when they touch on a line (消費AP 231137,656, a boss's HP over its
// bar's end). Each row is filled with the widest figures it is made for, and each figure must stand apart from the
// objects beside it, inside its row.
TEST_F(FigureRowsLayout, TheWidestFiguresStandApartFromTheirNeighbours) {
  struct Case {
    const char* row;
    std::vector<std::pair<const char*, const char*>> texts;
    const char* figure;
    std::vector<const char*> neighbours;
  };
  const Case cases[] = {
      {"GuildBattlePrepare/ListItemMvpUserCtrl",
       {{"guildServePLabel", "9999"}, {"damegeLabel", "99,999,999"}, {"userNameLabel", "ＷＷＷＷＷＷＷＷＷＷ"}},
       "guildServePLabel",
       {"damegeLabel", "userNameLabel", "damageSprite"}},
      {"Page/DragonBattlePreparePage",
       {{"DamageLabel", "999,999"}},
       "DamageLabel",
       {"damageCaption", "DamageRookieBonus", "MemberCountLabel"}},
      {"DragonBattle/DragonBattleResult",
       {{"totalDamageLabel", "99,999,999"}, {"maxChainLabel", "999"}},
       "totalDamageLabel",
       {"totalDamageCaption", "maxChainCaption"}},
      {"DragonBattle/DragonBattleResult",
       {{"totalDamageLabel", "99,999,999"}, {"maxChainLabel", "999"}},
       "maxChainLabel",
       {"maxChainCaption", "totalDamageLabel"}},
      {"EventRaid/Home/RaidEventSupportRequestListItem",
       {{"bossHpLabel", "999,999/999,999"}},
       "bossHpLabel",
       {"bossHpMainColorProgressBar", "magnificationRescuePoint"}},
      {"EventRaid/Battle/RaidEventBattleSupportRequestListItem",
       {{"bossHpLabel", "999,999/999,999"}},
       "bossHpLabel",
       {"bossHpMainColorProgressBar", "magnificationRescuePoint"}},
  };
  constexpr float kGap = 8;
  for (const Case& c : cases) {
    const Ref<SceneObject> row = Show(c.row);
    for (const auto& [id, text] : c.texts) row->FindById(id)->Get<Label>()->SetText(text);
    RunFrame();
    const auto bounds = [&](const char* id) { return Placement(*row->FindById(id)).Bounds(); };
    const Rect figure = bounds(c.figure);
    for (const char* other : c.neighbours) {
      const Rect beside = bounds(other);
      EXPECT_TRUE(Apart(figure, beside, kGap))
          << c.row << ": " << c.figure << " at " << figure.min.x << ".." << figure.max.x << " beside " << other
          << " at " << beside.min.x << ".." << beside.max.x;
    }
    const Rect whole = Placement(*row).Bounds();
    EXPECT_LE(figure.max.x, whole.max.x) << c.row << ": " << c.figure << " past the row's end";
    row->Destroy();
    RunFrame();
  }
}

// A member's AP leans on its slash: 95 / 120 stands as close to it as 100 / 120 does.
TEST_F(FigureRowsLayout, AFiguresWidthLeavesTheGapToItsSlash) {
  const Ref<SceneObject> row = Show("GuildBattle/UI/MemberListItem");
  const Ref<Label> current = row->FindById("Current")->Get<Label>();
  std::vector<float> rightEnds;
  for (const char* ap : {"5", "95", "100"}) {
    current->SetText(ap);
    RunFrame();
    rightEnds.push_back(Placement(*current->Object()).Bounds().max.x);
  }
  EXPECT_THAT(rightEnds, testing::Each(testing::FloatNear(rightEnds.front(), 1)));
}

}  // namespace
}  // namespace olvane
