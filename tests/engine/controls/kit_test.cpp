/*
 * Shows one screen with nearly every control on it and works it as a player would, by tapping
 * visible texts, dragging and typing. The layout is a single XML text, and the test finds its
 * controls by id or by their text. The steps share that one screen, so each starts from the state
 * that the one before left behind. Pictures are taken of the untouched and the touched screen.
 */
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

// The ids are what the test looks controls up by, and the row names matter too: ${i:2} pads the
// number to two digits, so the rows are called 01 to 12. Twelve rows of 88 with gaps of 6 come to
// 1122, far more than the 290 that the list shows.
constexpr std::string_view KIT = R"xml(
<Object>
  <ColorBox anchor="fill" gradientTop="violet" gradientBottom="night"/>
  <Column width="690" gap="12" anchor="top" y="-12">
    <Row width="fill" gap="10">
      <Button style="back"/>
      <Stat icon="icon_gem" value="1,280" width="fill"/>
      <Stat icon="icon_gil" value="964,500" width="fill"/>
      <Button style="round" icon="icon_mail"><Badge text="3" anchor="top-right" x="8" y="4"/></Button>
    </Row>
    <Column width="fill">
      <Row width="fill-24" gap="6">
        <TabButton id="orbTab" text="オーブ" width="fill" value="true"/>
        <TabButton id="dragonTab" text="ドラゴン" width="fill"/>
        <TabButton text="アイテム" width="fill"><Sprite sprite="badge_new" anchor="top-right" y="12"/></TabButton>
      </Row>
      <Frame sprite="panel_dark" width="fill" padding="6">
        <ScrollView id="list" size="fill 290" margin="4">
          <Table width="fill" gap="6">
            <Repeat count="12" from="1">
              <Sprite sprite="row" name="${i:2}" size="fill 88">
                <Sprite sprite="icon_dragon" anchor="left" x="14"/>
                <Label style="strong" text="蒼炎竜 第${i}形態" anchor="left" x="90" y="16"/>
                <Gauge value="${i / 12}" tint="blue" size="250 24" anchor="left" x="90" y="-20"/>
                <Sprite sprite="rarity_ur" x="90"/>
                <Button style="small_decide" text="強化" anchor="right" x="-12" y="-2"/>
              </Sprite>
            </Repeat>
          </Table>
        </ScrollView>
      </Frame>
    </Column>
    <Object height="16"/>
    <Window title="冒険の設定" width="fill" gap="10">
      <Heading text="プロフィール"/>
      <Row width="fill" gap="12">
        <Input id="name" placeholder="名前を入力" limit="10" width="fill"/>
        <Button style="small" icon="icon_search" text="検索"/>
        <Button style="help"/>
      </Row>
      <Input id="comment" placeholder="ひとこと" multiline="true" size="fill 96"/>
      <Row width="fill" spread="true">
        <Checkbox id="notify" text="通知"/>
        <Radio id="front" text="前衛" value="true"/>
        <Radio id="back" text="後衛"/>
        <Checkbox text="自動" interactable="false"/>
      </Row>
      <Row width="fill" gap="8">
        <Label text="音量"/>
        <Button style="minus"/>
        <Slider id="volume" value="0.5" width="fill"/>
        <Button style="plus"/>
      </Row>
      <Divider/>
      <Row width="fill" gap="8">
        <Button style="cancel" text="やめる" width="fill"/>
        <Button style="danger" text="売却" width="fill" interactable="false"/>
        <Button style="decide" text="決定" width="fill"/>
      </Row>
    </Window>
    <Row width="fill" gap="12">
      <Balloon text="[D03030]スライム[-]を倒して、オーブを集めよう！" width="fill" tailX="-140"/>
      <Column gap="6">
        <Grid columns="0" cell="40"><Repeat count="4"><Sprite sprite="star_on"/></Repeat><Sprite sprite="star_off"/></Grid>
        <Gauge value="0.7" width="220"><Label style="small" text="70 / 100"/></Gauge>
        <Gauge value="0.03" tint="red" width="220"/>
      </Column>
    </Row>
  </Column>
</Object>)xml";

using KitTest = ScreenTest;

TEST_F(KitTest, EveryControlAnswersToRealTouches) {
  ShowXml(KIT);
  std::vector<std::string> tappedRows;
  // The parent of a row's button is the row's sprite, so its name tells which row was tapped.
  // Every row has a button with the same text.
  Button::AnyClicked().Add([&](Button& button) { tappedRows.push_back(button.Object()->Parent()->Name()); });

  player.Shot("kit/untouched").Tap(Target("強化").Beside("第9形態"));
  EXPECT_THAT(tappedRows, testing::ElementsAre("09"));
  // Nobody scrolled by hand: the tap had to bring the ninth row into view. Its middle lies at 8 *
  // 94 + 44 = 796, so the list must move by at least 506 of about 832.
  EXPECT_GT(Get<ScrollView>("list")->Amount(), 0.5f);

  player.Tap("ドラゴン").Tap("通知").Tap("後衛").Drag("volume", {90, 0});
  EXPECT_TRUE(Get<Toggle>("dragonTab")->IsOn() && Get<Toggle>("notify")->IsOn() && Get<Toggle>("back")->IsOn());
  // Both began switched on. Tapping a neighbour in the same row switches off the tab or radio that
  // was on, while the checkbox beside the radios keeps its own state.
  EXPECT_FALSE(Get<Toggle>("orbTab")->IsOn() || Get<Toggle>("front")->IsOn());
  EXPECT_GT(Get<Slider>("volume")->Value(), 0.7f);

  // The name is typed last so that it has the focus when the composition below arrives.
  player.Type("comment", "毎晩召喚バトルに参加しています。初心者の方も、よろしくお願いします！").Type("name", "勇者");
  player.Post({.type = WindowEvent::Type::Composition, .text = "おるゔぇいん"}).Shot("kit/touched", 0.1f);
  // The composition is in the picture but not in the value, since it was not committed.
  EXPECT_EQ(Get<Input>("name")->Value().Typed(), "勇者");
  EXPECT_FALSE(player.CanTap("売却"));
}

}  // namespace
}  // namespace olvane
