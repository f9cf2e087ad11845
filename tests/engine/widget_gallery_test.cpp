/*
 * Builds one scene from template text that sets the engine's sprites, labels, layouts, clipping
 * and pictures side by side, then draws it at two window sizes. The first test checks by code only
 * which label is cut; the rest of the look goes into the shots. The second test feeds a small
 * template with three unknown names and expects an error for each, so it covers the path where
 * lookups fail.
 */
#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "tests/support/logged_errors.h"
#include "tests/support/stage.h"

namespace olvane {
namespace {

// In a raw string the \n inside a label's text stays a backslash and an n, so breaking the line is
// left to the engine. The clipped panel is overfilled on purpose: four rows of 64 with three gaps
// of 6 make 274, against a height of 200.
constexpr const char* GALLERY = R"xml(
<Object>
  <ColorBox anchor="fill" gradientTop="violet" gradientBottom="night"/>
  <Column width="680" gap="16">
    <Sprite sprite="ribbon" width="520">
      <Label y="4" text="描画の見本" fontSize="38" bold="true" outlineWidth="3" gradientBottom="gold" shadow="black 0.6"/>
    </Sprite>
    <Sprite sprite="panel_parchment" size="680 150">
      <Label width="620" align="left" color="sepia" outline="clear"
             text="スライムを倒すと「[C03020]オーブ[-]」が手に入ります。デッキに入れて、Guild Battle で1,200ポイントを目指しましょう！ ★♪【※】～"/>
    </Sprite>
    <Row gap="10">
      <Sprite sprite="row" size="220 64"><Label size="190 40" text="長い名前は縮んで収まる"/></Sprite>
      <Sprite sprite="row" size="220 64"><Label id="cut" width="190" overflow="ellipsis" text="長い名前は省略される"/></Sprite>
      <Sprite sprite="row" size="220 64"><Label size="190 40" align="right" fontSize="22" text="Lv.99 [8CF59A](+3)[-]"/></Sprite>
    </Row>
    <Row gap="10">
      <Sprite sprite="button_decide" width="220"><Label text="決定" bold="true" fontSize="32"/></Sprite>
      <Sprite sprite="button_decide" width="220" grey="true"><Label text="灰色" bold="true" fontSize="32" color="gold" grey="true"/></Sprite>
      <Sprite sprite="button_normal" width="220" alpha="0.5"><Label text="半透明" bold="true" fontSize="32"/></Sprite>
    </Row>
    <Row gap="20">
      <Sprite sprite="gauge_frame" width="260"><Sprite sprite="gauge_green" width="252" fillAmount="0.62"/></Sprite>
      <Sprite sprite="icon_love" fill="vertical" fillAmount="0.6"/>
      <Sprite sprite="button_round" fill="radial" fillAmount="0.7"/>
      <Sprite sprite="icon_dragon" flipX="true"/>
      <Sprite sprite="icon_slime"><Sprite sprite="glow" width="110" color="orange" additive="true"/></Sprite>
    </Row>
    <Row gap="16">
      <Repeat values="16 24 32 48 64 96 128"><Sprite sprite="icon_crown" width="${value}"/></Repeat>
      <Sprite sprite="panel" size="30 30"/>
      <Sprite sprite="white" size="60 60" color="pink"/>
    </Row>
    <Object size="680 250">
      <Sprite sprite="window" size="250 170" x="-190" rotation="12"><Label text="回転しても\nなめらか" fontSize="30"/></Sprite>
      <Sprite sprite="panel" size="100 90" x="70" scale="2.1"><Label text="拡大" bold="true"/></Sprite>
      <Sprite sprite="panel" size="260 200" x="270" scale="0.45"><Label text="縮小" fontSize="60"/></Sprite>
    </Object>
    <Row gap="20">
      <Sprite sprite="panel_dark" size="330 220">
        <Panel size="310 200" clip="true">
          <Column gap="6"><Repeat count="4"><Sprite sprite="row" size="290 64"><Label text="${i + 1}行目のアイテム"/></Sprite></Repeat></Column>
        </Panel>
      </Sprite>
      <Picture id="atlas" size="330 220" keepAspect="true"/>
    </Row>
  </Column>
</Object>)xml";

TEST(WidgetGallery, ShowsEveryWidgetAtTheScreensSizeAndAtADesktopWindows) {
  Stage stage;
  const Ref<SceneObject> gallery = Template::FromText(GALLERY, "Gallery").Instantiate(stage.root);
  // The template names no picture for this widget, so the sheet that holds the built-in sprites is
  // put in here, before the shots are taken.
  gallery->FindById("atlas")->Get<Picture>()->SetTexture(Atlases::Named(Atlases::BUILTIN)->GetTexture());
  // Checks both directions: the label with the id "cut" must lose text, and no other may. Its
  // neighbour in the same row has a fixed size of 190 by 40 and must shrink its text instead. A
  // new label that overflows in the template fails here, with its text in the message.
  for (const Ref<Label>& label : gallery->GetAllInChildren<Label>()) {
    EXPECT_EQ(label->IsCut(), label->Object()->Id() == "cut") << label->Text();
  }
  Stage::Shot("engine/widgets");
  Stage::Shot("engine/widgets_in_a_small_window", {540, 960});
}

TEST(WidgetGallery, AnUnknownNameIsReportedWithItsLine) {
  ExpectLoggedError(":2: unknown sprite \"nothing\"");
  ExpectLoggedError(":3: unknown picture \"nothing.png\"");
  ExpectLoggedError("unknown sprite font \"nothing\"");
  // One instantiation has to raise all three errors, so an unknown name must not stop the elements
  // after it from loading.
  Template::FromText(R"(<Object>
                          <Sprite sprite="nothing"/>
                          <Picture picture="nothing.png"/>
                          <Label font="nothing"/>
                        </Object>)",
                     "Faulty")
      .Instantiate();
}

}  // namespace
}  // namespace olvane
