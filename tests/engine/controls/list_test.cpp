/*
 * Tests how tables and grids place their children and how scroll views move, with positions
 * measured from the middle of the screen. Most tests show a list, move it by drag, flick, wheel,
 * scroll bar or code, wait for it to settle, and then compare its position with the range that the
 * content allows. Clicks are counted along the way, because a touch that scrolls must not press
 * the button it began on.
 */
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

class ListTest : public ScreenTest {
 protected:
  Vec2 PlaceOf(std::string_view name) const { return root->FindDeep(name)->Position(); }

  // 20 rows of 100 in a view of 400.
  Ref<ScrollView> ShowList() {
    // Listens to all buttons at once, so a stray click on any row is counted.
    Button::AnyClicked().Add([this](Button&) { ++clicks; });
    return ShowXml(R"(<ScrollView id="list" size="600 400"><Table id="table">
        <Repeat count="20"><Button name="${i:2}" text="行${i}" size="500 100"/></Repeat>
      </Table></ScrollView>)")
        ->Get<ScrollView>();
  }

  int clicks = 0;
};

TEST_F(ListTest, TablesOrderByNameSkipHiddenChildrenAndNest) {
  ShowXml(R"(<Table id="outer" pivot="top" gap="10">
    <Widget name="c" size="100 40"/>
    <Widget id="hidden" name="a0" size="100 90" hidden="true"/>
    <Grid id="inner" name="b" columns="2" cell="50 30"><Repeat count="3"><Object name="cell${i}"/></Repeat></Grid>
    <Object name="a"><Widget size="100 20"/></Object>
  </Table>)");
  // From the top down: a takes 20, then a gap of 10, the grid's two rows of 30, another gap, and
  // c. So c spans -100 to -140, with its middle at -120.
  EXPECT_EQ(PlaceOf("a"), Vec2(0, -10));
  EXPECT_EQ(PlaceOf("cell1"), Vec2(25, -45));
  EXPECT_EQ(PlaceOf("cell2"), Vec2(-25, -75));
  EXPECT_EQ(PlaceOf("c"), Vec2(0, -120));

  root->FindDeep("cell0")->Destroy();
  root->FindById("hidden")->SetActive(true);
  // No frame runs after the cell is destroyed, yet the grid must already count two cells and
  // shrink to one row. With the 90 of a0 and its gap, c spans -170 to -210.
  Get<Table>("outer")->Reposition();
  EXPECT_EQ(PlaceOf("c"), Vec2(0, -190));
}

TEST_F(ListTest, RowsAddedByCodeFillTheTableAndFindTheirPlaces) {
  ShowXml(
      R"(<ScrollView id="list" size="632 400"><Heading text="見出し"/><Table id="table" width="fill"/></ScrollView>)");
  const Template row =
      Template::FromText(R"(<Object width="fill"><Sprite sprite="row" size="fill 100"/></Object>)", "Row");
  for (int i = 0; i < 5; ++i) row.Instantiate(root->FindById("table"))->SetName(std::to_string(i));
  player.Wait(0.1f);
  // The view's top is at 200 and the heading takes 60, so the first row's middle is at 90. Five
  // rows and the heading make 560, which leaves a range of 160.
  EXPECT_EQ(PlaceOf("0"), Vec2(0, 90));
  EXPECT_EQ(PlaceOf("4"), Vec2(0, -310));
  EXPECT_EQ(Get<ScrollView>("list")->Range(), Vec2(0, 160));
}

TEST_F(ListTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  const Ref<ScrollView> list = ShowList();
  player.Drag("行2", {0, 200}).Wait(1);
  EXPECT_NEAR(list->Position().y, 200, 15);
  EXPECT_EQ(root->FindDeep("02")->LocalScale().x, 1);

  player.Drag("行2", {0, -500});
  // The list gives way beyond its start while it is held, and springs back to 0 once let go.
  EXPECT_LT(list->Position().y, -50);
  player.Wait(1);
  EXPECT_EQ(list->Position().y, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ListTest, AFlickFliesOnUntilATouchCatchesIt) {
  const Ref<ScrollView> list = ShowList();
  int stops = 0;
  list->onStop.Add([&] { ++stops; });
  player.Swipe("list", Toward::Up).Wait(0.2f).TapAt({360, 640});
  const float caught = list->Position().y;
  player.Wait(1);
  EXPECT_GT(caught, 500);
  EXPECT_EQ(list->Position().y, caught);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(stops, 1);
}

TEST_F(ListTest, WheelBarAndCodeKeepWithinTheContent) {
  const Ref<ScrollView> list = ShowList();
  player.Wheel("行1", 2).Wait(1);
  EXPECT_EQ(list->Position().y, 240);
  player.Drag("scrollBar", {0, -400});
  // The range is 20 * 100 - 400 = 1600, and the drag goes far enough to be stopped there.
  EXPECT_EQ(list->Position().y, 1600);
  list->CenterOn(*root->FindDeep("10"));
  player.Wait(1);
  EXPECT_EQ(PlaceOf("10").y, 0);

  Get<Table>("table")->Object()->DestroyChildren();
  player.Wait(0.1f).DoesNotSee("scrollBar");
  EXPECT_EQ(list->Position().y, 0);
}

TEST_F(ListTest, PagesTurnOneAtATimeAndLeaveOtherDragsToTheListRoundThem) {
  ShowXml(R"(<ScrollView id="outer" size="700 400">
    <ScrollView id="pages" direction="horizontal" centerOnChild="true" bar="false" size="600 900">
      <Grid columns="0" cell="600 900"><Repeat count="4"><Button name="page${i}" size="560 880"/></Repeat></Grid>
    </ScrollView>
  </ScrollView>)");
  player.Swipe(Toward::Left).Wait(1);
  EXPECT_EQ(Get<ScrollView>("pages")->Position(), Vec2(600, 0));
  EXPECT_EQ(Get<ScrollView>("pages")->CenteredChild()->Name(), "page1");
  // The pages only move sideways, so a swipe upwards must pass through them to the outer list.
  player.Swipe(Toward::Up).Wait(2);
  EXPECT_EQ(Get<ScrollView>("outer")->Amount(), 1);
}

}  // namespace
}  // namespace olvane
