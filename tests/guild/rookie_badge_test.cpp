#include <cmath>

#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using RookieBadgeTest = ScreenTest;

// Each row that marks a rookie beside the name, with short and long names: the mark stands before the name, clear of
// it and on its line.
TEST_F(RookieBadgeTest, TheMarkStandsBeforeTheNameInEveryRowThatShowsIt) {
  struct Row {
    const char* path;
    const char* badge;
    const char* name;
  };
  for (const Row& row :
       {Row{"GuildSearch/UserSearchItemCtrl", "rookieBadge", "userNameLabel"},
        Row{"GuildTop/ListGuildChatCtrlOthers", "rookieBadge", "userNameLabel"},
        Row{"GuildTop/ListGuildChatCtrlMe", "rookieBadge", "userNameLabel"},
        Row{"GuildBattlePrepare/ListItemMvpUserCtrl", "rookieBadge", "userNameLabel"},
        Row{"EventRegionBattle/GuildRegionBattleUnionChatListItemOthers", "rookieBadge", "userNameLabel"},
        Row{"EventRegionBattle/GuildRegionBattleUnionChatListItemMe", "rookieBadge", "userNameLabel"},
        Row{"GuildTop/ListItemMemberCtrl", "rookieBadge", "NameLabel"},
        Row{"Position/MemberFigures", "RookieBadge", "Label_Name"},
        Row{"Friend/FavListItemCtrl", "RookieBadge", "userNameLabel"},
        Row{"Block/BlockListItemCtrl", "RookieBadge", "userNameLabel"},
        Row{"Hello/SelectHelloListItemCtrl", "RookieBadge", "userNameLabel"},
        Row{"Hello/HomeSelectHelloListItemCtrl", "RookieBadge", "userNameLabel"},
        Row{"GuildBattle/UI/MemberListItem", "rookieBadge", "nameLabel"},
        Row{"GuildBattlePrepare/MemberRankItem", "rookieBadge", "nameLabel"}}) {
    SCOPED_TRACE(row.path);
    const Ref<SceneObject> shown = Show(row.path);
    const Ref<SceneObject> badge = shown->FindById(row.badge);
    const Ref<Label> name = shown->FindById(row.name)->Get<Label>();
    for (const char* text : {"ひかり", "アイウエオカキクケコ", "WWWWWWWWWW"}) {
      name->SetText(text);
      badge->SetActive(false);
      RunFrame();
      const Rect alone = Placement(*name->Object()).Bounds();
      badge->SetActive(true);
      RunFrame();
      const Rect marked = Placement(*name->Object()).Bounds();
      const Rect mark = Placement(*badge).Bounds();
      EXPECT_TRUE(mark.Intersect(marked).Empty()) << text << ": the mark " << mark.min.x << "-" << mark.max.x
                                                  << " lies on the name " << marked.min.x << "-" << marked.max.x;
      EXPECT_NEAR(mark.Center().y, marked.Center().y, 2) << text << ": the mark stands on the name's line";
      // The mark stands before the name, on the side that the name is held to.
      EXPECT_LT(mark.max.x, marked.min.x + 1) << text;
      // It takes the name's place on a row held to the left, and a name held to the right keeps its place.
      EXPECT_TRUE(std::abs(mark.min.x - alone.min.x) < 1 || std::abs(marked.max.x - alone.max.x) < 1)
          << text << ": the row leaves its side for the mark";
    }
    shown->Destroy();
  }
}

// The battle chat's message holds both sides, each with a row of its own: the mark stands before the name on either.
TEST_F(RookieBadgeTest, TheBattleChatMarksARookieBeforeTheNameOnEitherSide) {
  for (const char* side : {"CommentOther", "CommentPlayer"}) {
    SCOPED_TRACE(side);
    const Ref<SceneObject> shown = Show("GuildBattle/Live/ChatContent");
    const Ref<SceneObject> bubble = shown->FindById(side);
    bubble->SetActive(true);
    const Ref<SceneObject> badge = bubble->FindById("Rookie");
    const Ref<Label> name = bubble->FindById("Name")->Get<Label>();
    for (const char* text : {"ひかり", "アイウエオカキクケコ"}) {
      name->SetText(text);
      badge->SetActive(true);
      RunFrame();
      const Rect marked = Placement(*name->Object()).Bounds();
      const Rect mark = Placement(*badge).Bounds();
      EXPECT_TRUE(mark.Intersect(marked).Empty()) << text;
      EXPECT_LT(mark.max.x, marked.min.x + 1) << text;
      EXPECT_NEAR(mark.Center().y, marked.Center().y, 2) << text;
      EXPECT_TRUE(
          Placement(*bubble->Find("Face")).Bounds().Intersect(Placement(*bubble->Find("Frame")).Bounds()).Empty())
          << "the bubble clears the face";
    }
    shown->Destroy();
  }
}

}  // namespace
}  // namespace olvane
