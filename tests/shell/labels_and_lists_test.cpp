/*
 * Tests the labels, galleries, scroll pages, tabs and comment popup on small screens written as
 * XML in the tests themselves. Each test builds its screen, drives it through the player or by
 * direct calls, waits for the movement to settle and reads the widgets back. The gallery tests use
 * a stub page that records whether it was loaded. Gallery pages are numbered from 1, while their
 * objects are indexed from 0, so pages[2] is page 3.
 */
#include "engine/widgets/sprite.h"
#include "shell/labels/async_current_max_label.h"
#include "shell/labels/custom_label.h"
#include "shell/labels/sprite_label.h"
#include "shell/lists/gallery_view.h"
#include "shell/lists/scroll_page_ctrl.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pickers/screens.h"
#include "shell/pickers/skill_explain_dialog_box.h"
#include "tests/support/logged_errors.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Labels = ScreenTest;
using Lists = ScreenTest;

// A page that only records whether its cards were loaded. Init counts it as loaded when its number
// is below 2, and LoadCards sets the flag afterwards, so the flag of a later page tells whether
// the gallery asked for its cards.
class LazyPage : public GalleryPage {
  COMPONENT(LazyPage, GalleryPage);

 public:
  void Init(int pageNum, OnThumb, Param) override { loaded = pageNum < 2; }
  void LoadCards() override { loaded = true; }
  bool HasLoadedCards() const override { return loaded; }

 private:
  bool loaded = false;
};
DEFINE_COMPONENT(LazyPage);

TEST_F(Labels, ASpriteLabelFillsItsSlotsFromEitherEndAndFitsTheScreen) {
  ShowXml(R"(<Object>
    <SpriteLabel id="time" digits="6" IsSortAsc="false" align="left" text="12:05" y="400"/>
    <SpriteLabel id="damage" font="font_combo_big" digits="20" y="250"/>
    <SpriteLabel font="font_damage" text="1億2,340万" digits="10" y="100"/>
    <SpriteLabel font="font_combo" text="128#" align="right"/></Object>)");
  // Six digits make six children. The five characters of "12:05" fill slots 00 to 04 from the last
  // character to the first, and the slot left over is inactive, so it is listed by its name alone.
  std::vector<std::string> slots;
  for (const auto& slot : Get<SpriteLabel>("time")->Table()->Children()) {
    slots.push_back(slot->Name() + (slot->ActiveSelf() ? " " + slot->Get<Sprite>()->SpriteName() : ""));
  }
  EXPECT_THAT(slots, ElementsAre("xxx", "00 font_time_5", "01 font_time_0", "02 font_time_colon", "03 font_time_2",
                                 "04 font_time_1"));

  const auto& timeSlots = Get<SpriteLabel>("time")->Table()->Children();
  // Though filled from the end, the text still reads from left to right: the slot of the final 5
  // lies to the right of the slot of the leading 1.
  EXPECT_GT(timeSlots[1]->LocalPosition().x, timeSlots[5]->LocalPosition().x + 60);

  const Ref<SpriteLabel> damage = Get<SpriteLabel>("damage");
  damage->SetText("1,234,567,890,123,456,789");
  KsCommon::ChangeLocalScaleAndReposition(damage);
  EXPECT_NEAR(damage->Table()->Object()->LocalPosition().x, -350, 0.01f);
  Show("Common/SkillExplainDialogBox")->SetLocalY(-200);
  root->GetInChildren<SkillExplainDialogBox>()->Init("敵1体に物理ダメージを与え、自分の攻撃力を上げる。", true);
  player.Shot("shell/labels");
  // An empty text must take back the width that the long one had built up.
  damage->SetText("");
  EXPECT_EQ(damage->Table()->CurrentX(), 0);
}

// A text that fills a label's slots exactly is drawn whole; one a character longer is told of, as it cannot be.
TEST_F(Labels, ASpriteLabelTellsOnlyOfATextLongerThanItsSlots) {
  // Counts over the whole log, so each case compares the count before and after its own label.
  const auto told = [] {
    return std::ranges::count_if(
        LoggedLines(), [](const std::string& line) { return line.find(SpriteLabel::UNDRAWABLE) != std::string::npos; });
  };
  // With five slots a comma takes one as a digit does: "1,234" just fits, and "12,345" needs six.
  for (const auto& [text, isTold] : {std::pair{"1234", false}, {"1,234", false}, {"12,345", true}}) {
    const auto before = told();
    ShowXml(fmt::format(R"(<SpriteLabel digits="5" text="{}"/>)", text));
    EXPECT_EQ(told() - before, isTold ? 1 : 0) << text;
  }
}

TEST_F(Labels, SharedStylesAreCopiedAndACounterArrives) {
  // The shared styles are on screen before the labels that name them, so that Title and
  // ButtonLabel can be found and copied.
  Show("Shell/LabelStyles");
  Show("Shell/GUISettings");
  ShowXml(R"(<Column>
    <CustomLabel id="stat" mSetting="Title" text="攻撃"/>
    <GUILabelSetting id="copied" SettingName="ButtonLabel" text="決定"/>
    <Sprite id="plain" sprite="row" size="300 80" component="GUISetting"/>
    <Label id="count" component="AsyncCurrentMaxLabel"/></Column>)");
  EXPECT_EQ(Get<Label>("stat")->FontSize(), 32);
  Get<AsyncCurrentMaxLabel>("count")->SetMax(9);
  Get<AsyncCurrentMaxLabel>("count")->SetValue(3);
  // The counter passes through 1 on its way to 3 instead of jumping there.
  player.Sees("1 / 9").Sees("3 / 9").Sees("決定");
  EXPECT_TRUE(Get<Label>("copied")->IsBold());
  const Ref<SceneObject> plain = player.Find("plain");
  // Object positions are measured from the middle of the screen and the player's from its corner,
  // hence the added half screen. The button shrinks while it is held.
  player.Press(Vec2(plain->Position()) + Vec2(360, 640)).WaitFor([&] { return plain->LocalScale().x < 0.95f; });
}

TEST_F(Lists, AGalleryTurnsOnePageAtATimeAndLoadsAhead) {
  ShowXml(R"(<Gallery id="gallery"><Repeat count="5">
    <Sprite component="LazyPage" sprite="panel" size="600 440"><Label text="page ${i + 1}"/></Sprite>
    </Repeat></Gallery>)");
  const Ref<GalleryView> gallery = Get<GalleryView>("gallery");
  const auto pages = gallery->ScrollObject()->Children();
  // The second argument turns lazy loading on; the next gallery test passes false.
  gallery->Init(false, true);
  gallery->PostInit();
  // Gives a glide time to end, then checks that the strip lies exactly on a page: page 3 is at
  // -720 * 2 = -1440.
  const auto restsOn = [&](int page) {
    player.Wait(0.4f);
    EXPECT_EQ(gallery->CurrentPage(), page);
    EXPECT_EQ(gallery->ScrollObject()->LocalPosition().x, -720.0f * static_cast<float>(page - 1));
  };

  // Page 1 has nothing before it, so a long drag to the right springs back to it.
  player.DoesNotSee("leftArrow").DragAt({100, 640}, {700, 640});
  restsOn(1);
  player.Swipe("galleryArea", Toward::Left);
  restsOn(2);
  // Resting on page 2 loads page 3 and no further; the neighbours on both sides are active, and
  // page 4 is not.
  EXPECT_TRUE(pages[2]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[3]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[3]->ActiveSelf());
  EXPECT_TRUE(pages[0]->ActiveSelf() && pages[2]->ActiveSelf());
  player.Shot("shell/gallery").Tap("rightArrow");
  // This call comes while the tap's turn is still under way and must be ignored; otherwise the
  // gallery would end on page 4.
  gallery->NextPosition();
  restsOn(3);
  EXPECT_TRUE(pages[3]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[4]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[0]->ActiveSelf());
  gallery->ChangeTeleportPage(5);
  player.Sees("page 5").DoesNotSee("rightArrow").Swipe("galleryArea", Toward::Left);
  restsOn(5);
  // A jump loads nothing; the page after the one a glide rests on is loaded.
  EXPECT_FALSE(pages[4]->Get<LazyPage>()->HasLoadedCards());
  gallery->BefoerPosition();
  restsOn(4);
  EXPECT_TRUE(pages[4]->Get<LazyPage>()->HasLoadedCards());
  gallery->NextPosition();
  restsOn(5);
}

TEST_F(Lists, AGalleryChangesPageAtHalfAPageAndAReleaseFollowsTheDragsLastWay) {
  ShowXml(R"(<Gallery id="gallery"><Repeat count="5">
    <Sprite component="LazyPage" sprite="panel" size="600 440"/></Repeat></Gallery>)");
  const Ref<GalleryView> gallery = Get<GalleryView>("gallery");
  std::vector<int> changes;
  gallery->Init(true, false, {}, [&](int page) { changes.push_back(page); });
  gallery->PostInit();

  const std::pair<float, int> pages[] = {{0, 1},     {-359, 1},  {-360, 2}, {-1079, 2},
                                         {-1080, 3}, {-2880, 5}, {400, 1},  {1200, 1}};
  // The page changes at half of 720: -359 still counts as page 1 and -360 as page 2, -1079 as page
  // 2 and -1080 as page 3. Positions to the right of the start stay on page 1.
  for (const auto& [x, page] : pages) {
    gallery->ScrollObject()->SetLocalX(x);
    gallery->SetUpdateActiveEnabled(true);
    EXPECT_EQ(gallery->CurrentPage(), page) << x;
  }

  // Each drag starts on page 2; its first event only starts the touch.
  const std::pair<std::vector<float>, int> drags[] = {
      {{-30, -30}, 3},
      {{30, 30}, 1},
      {{-1}, 2},
      {{-2}, 3},
      {{2}, 1},
      {{-50, -50, 80}, 2},
      {{-50, -50, 80, -60}, 2},
      {{-50, -50, 80, -90}, 2},
      {{-50, -50, 80, 10}, 1},
      {{50, 50, -80}, 2},
      {{-50, -50, 80, -10}, 3},
  };
  // A travel of 1 leaves the page and a travel of 2 turns it. After a reversal, neither the sum
  // nor the last step decides alone: -50, -50, 80, -10 sums to -30 and turns to page 3, while
  // ending on -60 sums to -80 and stays on page 2.
  for (const auto& [steps, page] : drags) {
    gallery->ChangeTeleportPage(2);
    // Cleared after the jump to page 2, so that only changes caused by the drag are compared.
    changes.clear();
    gallery->OnTouchMove({0, 0});
    for (const float step : steps) gallery->OnTouchMove({step, 0});
    gallery->OnTouchEnd();
    player.Wait(0.5f);
    EXPECT_EQ(gallery->CurrentPage(), page) << testing::PrintToString(steps);
    EXPECT_EQ(gallery->ScrollObject()->LocalPosition().x, -720.0f * static_cast<float>(page - 1));
    // The callback comes once for a turn, and not at all when the drag ends on the page it began
    // on.
    EXPECT_EQ(changes, page == 2 ? std::vector<int>{} : std::vector{page});
    EXPECT_EQ(Get<Label>("currentPageLabel")->Text(), std::to_string(page));
  }
  // Sent past an end, a drag on over it brings the gallery back to that end.
  const std::pair<int, float> pastEnds[] = {{7, -30}, {0, 30}};
  // Pages 7 and 0 lie outside the five pages. The strip must come to rest at its far end for the
  // first and at 0 for the second.
  for (const auto& [teleport, step] : pastEnds) {
    gallery->ChangeTeleportPage(teleport);
    gallery->OnTouchMove({0, 0});
    gallery->OnTouchMove({step, 0});
    gallery->OnTouchEnd();
    player.Wait(1);
    EXPECT_EQ(gallery->ScrollObject()->LocalPosition().x, step < 0 ? -gallery->ScrollWidth() : 0) << teleport;
  }
  // Without lazy loading, a page keeps what it was given.
  EXPECT_FALSE(gallery->ScrollObject()->Children()[3]->Get<LazyPage>()->HasLoadedCards());
}

TEST_F(Lists, AFlingTurnsOnePageOfAScrollView) {
  ShowXml(R"(<Object id="pager" component="ScrollPageCtrl">
    <ScrollView id="scrollView" direction="horizontal" size="600 400"><Grid id="grid" cell="600 400" columns="0">
      <Repeat count="4"><Sprite sprite="panel" size="600 400"/></Repeat></Grid></ScrollView>
    <Sprite id="leftArrow" sprite="arrow_left"/><Sprite id="rightArrow" sprite="arrow_right"/>
    <Label id="currentPageLabel"/><Label id="maxPageLabel"/></Object>)");
  Get<ScrollPageCtrl>("pager")->Init();
  player.DoesNotSee("leftArrow").Swipe("scrollView", Toward::Left).Wait(1.5f).Sees("leftArrow").Sees("rightArrow");
  // One cell is 600 wide, so a single fling must stop at exactly 600, however fast it was.
  EXPECT_EQ(Get<ScrollView>("scrollView")->Position().x, 600);
  // The two labels are joined: page "2" of "4".
  EXPECT_EQ(Get<Label>("currentPageLabel")->Text() + Get<Label>("maxPageLabel")->Text(), "24");
}

TEST_F(Lists, TabsSwitchLayoutsAndTheTopButtonLeadsBack) {
  // The raw string needs its own delimiter, because the click attributes contain a bracket
  // followed by a quote, which would end a plain one.
  ShowXml(R"x(<Object id="bar" component="TabCtrl">
    <Row y="400">
      <Tab text="一覧" tabLayout="list" click="setSelectTabChangeLayout(0)"/>
      <Tab text="履歴" tabLayout="history" click="setSelectTabChangeLayout(1)"/></Row>
    <Object id="list" hidden="true">
      <ScrollView id="scrollView"><Repeat count="20"><Button style="row" text="row ${i}"/></Repeat></ScrollView>
      <ScrollTopButton pos="250 -180"/></Object>
    <Label id="history" text="ありません" hidden="true"/></Object>)x");
  player.Tap("履歴").Sees("ありません").Tap("一覧").DoesNotSee("ありません").DoesNotSee("arrow_up");
  EXPECT_FALSE(player.CanTap("一覧"));
  // There are two tabs, so index 2 is out of range. The error is announced before the call that
  // logs it.
  ExpectLoggedError("アクセスエラー要素数不足");
  Get<TabCtrl>("bar")->setSelectTabChangeLayout(2);
  // The top button is hidden while the list is at its top, appears once it is scrolled and hides
  // again after it has led back.
  player.ScrollTo("row 15").Shot("shell/tabs").Tap("arrow_up").Sees("row 0").DoesNotSee("arrow_up");
}

TEST_F(Lists, ACommentIsConfirmedOnlyWithinItsLength) {
  Show(ScreenOf<CommentConfirmDialogPopup>::PATH);
  // The limit is 50: with 51 characters the remainder reads -1 and the confirm button leads
  // nowhere, while exactly 50 goes through.
  player.Type("commentInput", std::string(51, 'a'))
      .Sees("残り文字数：-1")
      .Shot("shell/comment")
      .Tap("確認")
      .DoesNotSee("修正");
  player.Type("commentInput", std::string(50, 'a')).Tap("確認").Tap("修正").Tap("消去").Sees("残り文字数：50");
  // What it shows back to be confirmed is what was typed, though it looks like mark-up.
  player.Type("commentInput", "[00000000]よろしく[-]ね").Tap("確認").Sees("[00000000]よろしく[-]ね");
}

}  // namespace
}  // namespace olvane
