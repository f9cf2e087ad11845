/*
 * Puts up a bare stage of a camera and a UI root, and hangs under that root each template a test
 * shows.
 */
#include "tests/support/screen_test.h"

#include "base/random.h"
#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "tests/support/test_clock.h"

namespace olvane {
namespace {

constexpr std::string_view STAGE = R"(
<Object>
  <Camera clearColor="#191540"/>
  <UIRoot id="root"/>
</Object>)";

}  // namespace

ScreenTest::ScreenTest() : clock(TestClock::Start()) {
  // A fixed seed starts every test from the same random sequence.
  Random::Seed(1);
  Atlases::SetPictureSource(Atlases::BakedPicture);
  root = Template::FromText(STAGE, "Stage").Instantiate()->FindById("root");
}

Ref<SceneObject> ScreenTest::Show(std::string_view templatePath) {
  const Ref<SceneObject> shown = Template::Load(templatePath).Instantiate(root);
  RunFrame();
  return shown;
}

Ref<SceneObject> ScreenTest::ShowXml(std::string_view xml) {
  const Ref<SceneObject> shown = Template::FromText(xml, "Shown").Instantiate(root);
  RunFrame();
  return shown;
}

void ScreenTest::RunFrame() {
  // The clock moves before the step, so code run in the frame reads the new time.
  clock.Advance(TestClock::FRAME);
  engine.Step(Engine::FRAME_SECONDS);
  ++framesEnded;
}

}  // namespace olvane
