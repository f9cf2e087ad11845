/*
 * Builds small 3D scenes from template text and checks ray hits, particle counts and finally drawn
 * pixels. Make turns the text into live objects, and the tests then advance time themselves, so a
 * particle count follows from the sum of the steps before it. The last test puts a world scene and
 * a 2D overlay into one picture, takes a shot of it, then renders again to examine single pixels
 * and the billboards' directions.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/template.h"
#include "engine/world3d/collider.h"
#include "engine/world3d/particles.h"
#include "engine/world3d/quad.h"
#include "tests/support/frames.h"
#include "tests/support/stage.h"

namespace olvane {
namespace {

Ref<SceneObject> Make(std::string_view xml, const Ref<SceneObject>& parent = nullptr) {
  return Template::FromText(xml, "Test").Instantiate(parent);
}

TEST(ColliderTest, ARayFindsTheNearestEnabledShape) {
  const Ref<SceneObject> scene = Make(R"(
    <Object>
      <BoxCollider id="far" z="10" sides="2 2 2" rotation="0 45 0"/>
      <SphereCollider id="near" z="5" scale="2" layer="3"/>
    </Object>)");
  // Casts along +z and gives -1 for a miss, which no real distance can be.
  const auto distance = [](Vec3 from, float reach = 100, std::uint32_t layers = ~0u) {
    const std::optional<RayHit> hit = Collider::Raycast({from, {0, 0, 1}}, reach, layers);
    return hit ? hit->distance : -1;
  };
  // The sphere's centre is at 5 and its scaled radius is 1, so the ray enters at 4; a reach of 3.9
  // ends just short of it.
  EXPECT_FLOAT_EQ(distance({0, 0, 0}), 4);
  EXPECT_EQ(distance({0, 0, 0}, 3.9f), -1);
  // At 1.1 the ray passes over both shapes, as the box too reaches only 1 up. From z 20 both lie
  // behind it.
  EXPECT_EQ(distance({0, 1.1f, 0}), -1);
  EXPECT_EQ(distance({0, 0, 20}), -1);
  // Mask 1 leaves out the sphere on layer 3. The box, turned by 45 degrees, shows the ray an edge,
  // half a diagonal or √2 before its centre: about 8.586.
  EXPECT_NEAR(distance({0, 0, 0}, 100, 1), 10 - std::sqrt(2), 1e-4);
  scene->FindById("near")->Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(Collider::Raycast({}, 100).value().collider->Object()->Name(), "far");
}

TEST(ParticlesTest, EmitsItsBurstAndItsRateThenEnds) {
  const Ref<Particles> particles =
      Make(R"(<Particles burst="3" rate="10" duration="1" delay="0.5" life="2" autoDestroy="true"/>)")
          ->Get<Particles>();
  StepSeconds(0.4f);
  EXPECT_EQ(particles->ParticleCount(), 0);
  // A single frame crosses the end of the delay: 0.75 s in all, less 0.5, leaves 0.25 s of
  // emission, so 3 from the burst and 2 from the rate.
  StepLongFrame(0.35f);
  EXPECT_EQ(particles->ParticleCount(), 5);
  // Emission stopped at 1.5 s with 3 + 10 particles, and at 1.75 s none has reached its life of 2
  // s.
  StepSeconds(1);
  EXPECT_EQ(particles->ParticleCount(), 13);

  // Switching off and on drops the old particles and starts over, delay included. The last
  // particle dies at 0.5 + 1 + 2 = 3.5 s, so 3.4 s is just before the end and 3.6 s just after,
  // when the reference turns empty.
  particles->SetActive(false);
  particles->SetActive(true);
  EXPECT_EQ(particles->ParticleCount(), 0);
  StepSeconds(3.4f);
  EXPECT_TRUE(particles->IsPlaying());
  StepSeconds(0.2f);
  EXPECT_FALSE(particles);
}

// A system holds a thousand particles at most, however many its template asks for at once: a bundle's effect may ask
// for any. At the bound, and past it.
TEST(ParticlesTest, HoldsAThousandParticlesAtMost) {
  for (const int burst : {1000, 1001, 100'000}) {
    const Ref<Particles> particles =
        Make(fmt::format(R"(<Particles burst="{}" rate="0" duration="5" life="10"/>)", burst))->Get<Particles>();
    // With no rate and a life of 10 s, nothing is added or dies in this time, so the count is the
    // burst alone.
    StepSeconds(0.2f);
    EXPECT_EQ(particles->ParticleCount(), 1000) << burst;
    particles->Object()->DestroyNow();
  }
}

TEST(World3dTest, DrawsAFieldWithEffectsInAndOverIt) {
  const Stage stage;
  const Ref<SceneObject> field = Make(R"(
    <Object layer="8">
      <Camera perspective="true" fieldOfView="45" y="5" z="-9" rotation="25 0 0" order="-1" clearColor="#1b2350"/>
      <Quad id="ground" size="24 24" rotation="90 0 0" uvScale="12 12" depth="-2"/>
      <Repeat count="5">
        <Object x="${i % 2 * 3 - 1.5}" z="${i * 2 - 3}" rotation="0 ${i * 50} 0">
          <Quad sprite="shadow" size="1.6 1.6" rotation="90 0 0" depth="-1"/>
          <Billboard><Quad sprite="icon_slime" height="1.2" pivot="bottom" grey="${i == 3}"/></Billboard>
        </Object>
      </Repeat>
      <Particles sprite="spark" additive="true" color="gold" shape="Cone" spread="30" rate="50" speed="5 6" gravity="6"
                 life="1.5" startSize="0.3 0.6" prewarm="true"/>
      <Particles sprite="glow" additive="true" color="#66ccff" shape="Ground" burst="40" speed="3" drag="1" life="2"
                 startSize="0.4"/>
    </Object>)");
  Bitmap checks(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Equal halves on both axes give the lighter green: (10, 10) and (40, 40) are light, (10,
      // 40) is dark.
      checks.Row(y)[x] = (x < 32) == (y < 32) ? Pixel{50, 110, 70, 255} : Pixel{40, 90, 60, 255};
    }
  }
  field->FindById("ground")->Get<Quad>()->SetTexture(Texture::FromPixels(checks));

  const Ref<SceneObject> overlay = Make(R"(
    <Object>
      <Panel clip="true" size="300 220" pos="-180 500">
        <ColorBox anchor="fill" color="black"/>
        <Particles burst="150" colors="#ff5555 #ffdd44 #55ccff" speed="0 500" drag="2" life="2" startSize="10 16"
                   spin="-400 400"/>
      </Panel>
      <Particles pos="180 500" sprite="glow" additive="true" burst="30" speed="200 500" drag="3" stretch="4"
                 startSize="16" colorOverLife="white; #ff6020"/>
      <Trail id="trail" sprite="glow" additive="true" color="#ffd8ff" thickness="70" time="0.4"/>
    </Object>)",
                                        stage.root);
  // The trail needs movement over several frames to have a path: x runs from -500 to 270 while y
  // swings 90 around -480.
  for (int frame = 0; frame < 36; ++frame) {
    overlay->FindById("trail")->SetLocalPosition(frame * 22.0f - 500, -480 + 90 * std::sin(frame * 0.25f));
    StepFrames();
  }
  Stage::Shot("engine/world3d");

  Bitmap frame = Stage::Render();
  // Counts the confetti's #ff5555 only; its other two colours differ in green or red. The rows 30
  // to 249 are the clipped panel's height of 220.
  const auto confettiIn = [&](int left, int right) {
    int count = 0;
    for (int y = 30; y < 250; ++y) {
      for (int x = left; x < right; ++x) count += frame.At(x, y).r == 255 && frame.At(x, y).g == 0x55;
    }
    return count;
  };
  EXPECT_GT(confettiIn(30, 330), 100);
  // Left of the panel no confetti may show, though it flies at up to 500: this is what proves the
  // clipping.
  EXPECT_EQ(confettiIn(0, 29), 0);
  // The slimes' parents are turned by 0 to 200 degrees, so a forward without any x shows that the
  // billboards undo that turn towards the unturned camera.
  for (const Ref<Quad>& quad : field->GetAllInChildren<Quad>()) {
    if (quad->SpriteName() == "icon_slime") EXPECT_NEAR(quad->Object()->Forward().x, 0, 1e-5);
  }
}

}  // namespace
}  // namespace olvane
