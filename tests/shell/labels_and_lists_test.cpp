#include "engine/widgets/sprite.h"
#include "shell/labels/async_current_max_label.h"
#include "shell/labels/custom_label.h"
#include "shell/labels/sprite_label.h"
#include "shell/lists/gallery_view.h"
#include "shell/lists/scroll_page_ctrl.h"
#include "shell/lists/tab_ctrl.h"
#include "shell/pickers/skill_explain_dialog_box.h"
#include "tests/support/logged_errors.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Labels = ScreenTest;
using Lists = ScreenTest;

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
  std::vector<std::string> slots;
  for (const auto& slot : Get<SpriteLabel>("time")->Table()->Children()) {
    slots.push_back(slot->Name() + (slot->ActiveSelf() ? " " + slot->Get<Sprite>()->SpriteName() : ""));
  }
  EXPECT_THAT(slots, ElementsAre("xxx", "00 font_time_5", "01 font_time_0", "02 font_time_colon", "03 font_time_2",
                                 "04 font_time_1"));

  const auto& timeSlots = Get<SpriteLabel>("time")->Table()->Children();
  EXPECT_GT(timeSlots[1]->LocalPosition().x, timeSlots[5]->LocalPosition().x + 60);

  const Ref<SpriteLabel> damage = Get<SpriteLabel>("damage");
  damage->SetText("1,234,567,890,123,456,789");
  KsCommon::ChangeLocalScaleAndReposition(damage);
  EXPECT_NEAR(damage->Table()->Object()->LocalPosition().x, -350, 0.01f);
  Show("Common/SkillExplainDialogBox")->SetLocalY(-200);
  root->GetInChildren<SkillExplainDialogBox>()->Init("敵1体に物理ダメージを与え、自分の攻撃力を上げる。", true);
  player.Shot("shell/labels");
  damage->SetText("");
  EXPECT_EQ(damage->Table()->CurrentX(), 0);
}

TEST_F(Labels, SharedStylesAreCopiedAndACounterArrives) {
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
  player.Sees("1 / 9").Sees("3 / 9").Sees("決定");
  EXPECT_TRUE(Get<Label>("copied")->IsBold());
  const Ref<SceneObject> plain = player.Find("plain");
  player.Press(Vec2(plain->Position()) + Vec2(360, 640)).WaitFor([&] { return plain->LocalScale().x < 0.95f; });
}

TEST_F(Lists, AGalleryTurnsOnePageAtATimeAndLoadsAhead) {
  ShowXml(R"(<Gallery id="gallery"><Repeat count="5">
    <Sprite component="LazyPage" sprite="panel" size="600 440"><Label text="page ${i + 1}"/></Sprite>
    </Repeat></Gallery>)");
  const Ref<GalleryView> gallery = Get<GalleryView>("gallery");
  const auto pages = gallery->ScrollObject()->Children();
  gallery->Init(false, true);
  gallery->PostInit();
  const auto restsOn = [&](int page) {
    player.Wait(0.4f);
    EXPECT_EQ(gallery->CurrentPage(), page);
    EXPECT_EQ(gallery->ScrollObject()->LocalPosition().x, -720.0f * static_cast<float>(page - 1));
  };

  player.DoesNotSee("leftArrow").DragAt({100, 640}, {700, 640});
  restsOn(1);
  player.Swipe("galleryArea", Toward::Left);
  restsOn(2);
  EXPECT_TRUE(pages[2]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[3]->Get<LazyPage>()->HasLoadedCards());
  EXPECT_FALSE(pages[3]->ActiveSelf());
  player.Shot("shell/gallery").Tap("rightArrow");
  gallery->NextPosition();
  restsOn(3);
  gallery->ChangeTeleportPage(5);
  player.Sees("page 5").DoesNotSee("rightArrow").Swipe("galleryArea", Toward::Left);
  restsOn(5);
}

TEST_F(Lists, AFlingTurnsOnePageOfAScrollView) {
  ShowXml(R"(<Object id="pager" component="ScrollPageCtrl">
    <ScrollView id="scrollView" direction="horizontal" size="600 400"><Grid id="grid" cell="600 400" columns="0">
      <Repeat count="4"><Sprite sprite="panel" size="600 400"/></Repeat></Grid></ScrollView>
    <Sprite id="leftArrow" sprite="arrow_left"/><Sprite id="rightArrow" sprite="arrow_right"/>
    <Label id="currentPageLabel"/><Label id="maxPageLabel"/></Object>)");
  Get<ScrollPageCtrl>("pager")->Init();
  player.DoesNotSee("leftArrow").Swipe("scrollView", Toward::Left).Wait(1.5f).Sees("leftArrow").Sees("rightArrow");
  EXPECT_EQ(Get<ScrollView>("scrollView")->Position().x, 600);
  EXPECT_EQ(Get<Label>("currentPageLabel")->Text() + Get<Label>("maxPageLabel")->Text(), "24");
}

TEST_F(Lists, TabsSwitchLayoutsAndTheTopButtonLeadsBack) {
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
  ExpectLoggedError("アクセスエラー要素数不足");
  Get<TabCtrl>("bar")->setSelectTabChangeLayout(2);
  player.ScrollTo("row 15").Shot("shell/tabs").Tap("arrow_up").Sees("row 0").DoesNotSee("arrow_up");
}

TEST_F(Lists, ACommentIsConfirmedOnlyWithinItsLength) {
  Show("Common/CommentConfirmDialogPopup");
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
