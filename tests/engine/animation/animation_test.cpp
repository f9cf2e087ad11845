/*
 * Checks curves, shared clips, animator states, tweeners and awaited tweens by exact numbers.
 * Scenes mostly start as short XML text that Make turns into live objects; a test then moves time
 * on in chosen amounts and reads back positions, alpha, state names and notes. Events and finished
 * callbacks reach the test through ClipListener, which stores the words they pass until TakeNotes
 * empties it. Time builds up from step to step within a test, so an expected value depends on the
 * steps before it. Faults in markup are announced with ExpectLoggedError before the call that
 * causes them.
 */
#include "engine/animation/animation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/content/template_node.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "tests/support/frames.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// Markup names Note and Vanish as text, so both must stay in the ACTIONS list below. Vanish
// destroys the object that carries the listener while an event is still being handled.
class ClipListener : public Component {
  COMPONENT(ClipListener, Component);

 public:
  void Note(const std::string& what) { notes.push_back(what); }
  void Vanish() { Object()->DestroyNow(); }

  std::vector<std::string> notes;
};
DEFINE_COMPONENT(ClipListener, ACTIONS(Note, Vanish));

Ref<SceneObject> Make(std::string_view xml) { return Template::FromText(xml, "Test").Instantiate(); }
// Leaves the list empty, so a second call returns only what was noted since the first.
std::vector<std::string> TakeNotes(const Ref<SceneObject>& object) {
  return std::exchange(object->Get<ClipListener>()->notes, {});
}

TEST(CurveTest, EasesJoinTheirEnds) {
  for (const Ease ease : EnumValues<Ease>()) {
    if (ease == Ease::Step) continue;
    // Probes 1e-5 inside either end, where an ease that jumps at its start or finish would be off
    // by more than 0.01.
    EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
  }
  // 1 - 0.5³ is 0.875, which a float holds exactly, hence EXPECT_EQ. OutBack must overshoot 1 on
  // its way.
  EXPECT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(CurveTest, ReadsKeys) {
  // Time 2 is halfway from key 1 to key 3. The ease belongs to the key it leads to: InQuad gives
  // 0.25, and 2 + 4 × 0.25 = 3.
  EXPECT_EQ(Curve::Parse("1: 2; 3: 6 InQuad").Evaluate(2), 3);
  // Keys without times spread evenly, here at 0, 0.5 and 1, so 0.25 is halfway to the second key.
  EXPECT_EQ(Curve::Parse("0 0; 4 8; 0 0").At(0.25f), Vec4(2, 4, 0, 0));
  // The number after a colour is its alpha, 1 if left out. InQuad at 0.5 is 0.25, so alpha goes
  // from 1 towards 0.5 as 1 - 0.5 × 0.25 = 0.875.
  EXPECT_EQ(Curve::Parse("#000000; #ffffff 0.5 InQuad").At(0.5f), Vec4(0.25f, 0.25f, 0.25f, 0.875f));
  // Booleans do not blend: the first value holds until the next key is reached.
  EXPECT_EQ(Curve::Parse("false; true").Evaluate(0.9f), 0);
  // In order: no keys, times running backwards, timed and untimed keys mixed, an unknown ease,
  // five numbers where a Vec4 holds four, and a key without a value.
  for (const char* bad : {"", "1: 0; 0: 1", "0: 1; 2", "0; 1 Wiggly", "1 2 3 4 5", "0: ; 1: 1"}) {
    EXPECT_THROW(Curve::Parse(bad), std::invalid_argument) << bad;
  }
}

TEST(ClipTest, EverySharedClipReads) {
  for (const std::string& name : Clips::Names()) EXPECT_GT(Clips::Named(name)->length, 0) << name;
}

TEST(ClipTest, AnimatesPosesActivityAndFields) {
  const Ref<SceneObject> root = Make(R"(
    <Animation>
      <Clip>
        <Track target="text" x="0; 100" color="#000000; #ffffff" text="0: a; 0.4: b"/>
        <Track target="group" active="0: false; 0.75: true" alpha="0; 1" angle="0; 720"/>
      </Clip>
      <Label id="text" y="7"/>
      <Object id="group"/>
    </Animation>)");
  const Ref<Label> label = root->FindById("text")->Get<Label>();
  const Ref<SceneObject> group = root->FindById("group");
  // Halfway, x is 50 while y, which no track names, keeps its 7. The text key at 0.4 has passed,
  // the activity key at 0.75 has not, and alpha moves on although the group is inactive.
  StepLongFrame(0.5f);
  EXPECT_EQ(label->Object()->LocalPosition(), Vec3(50, 7, 0));
  EXPECT_EQ(label->GetColor(), Color::Gray());
  EXPECT_EQ(label->Text(), "b");
  EXPECT_FALSE(group->ActiveSelf());
  EXPECT_EQ(group->Get<Drawable>()->Alpha(), 0.5f);

  // Losing one target midway must not stop the tracks of the other, nor keep the clip from ending.
  label->Object()->DestroyNow();
  StepLongFrame(0.5f);
  EXPECT_TRUE(group->ActiveSelf());
  EXPECT_FALSE(root->Get<Animation>()->IsPlaying());
}

TEST(ClipTest, SharedMotionsAreRelativeAndFollowEachOther) {
  const Ref<SceneObject> root = Make(R"(
    <Animation>
      <Clip>
        <Use clip="from_left" target="a b" for="1" stagger="1" amount="2"/>
        <Use clip="to_right" target="a" at="2" for="1"/>
        <Use clip="spin" target="b" repeat="forever"/>
      </Clip>
      <Object id="a" x="30"/>
      <Object id="b"/>
    </Animation>)");
  const Ref<SceneObject> a = root->FindById("a"), b = root->FindById("b");
  World::Step(0);
  // Motion is relative to where the object rests: 30 - 2 × 100 = -170.
  EXPECT_EQ(a->LocalPosition().x, -170);
  // The stagger starts b one second after a, so this move comes before its motion. Its start is
  // then measured from the new place: 500 - 200 = 300.
  b->SetLocalX(500);
  StepLongFrame(1);
  EXPECT_EQ(a->LocalPosition().x, 30);
  EXPECT_EQ(b->LocalPosition().x, 300);
  // The clock is now at 2.25. Spin turns once a second towards negative z, so a quarter turn past
  // two whole ones reads 270; at 3.5 it reads 180.
  StepLongFrame(1.25f);
  EXPECT_NEAR(b->LocalEuler().z, 270, 0.01);
  StepLongFrame(1);
  EXPECT_EQ(a->LocalPosition().x, 130);
  EXPECT_EQ(b->LocalPosition().x, 500);
  World::Step(0.25f);
  EXPECT_NEAR(b->LocalEuler().z, 180, 0.01);

  // Hiding the root takes back what the clip did: a returns from 130 to its own 30 and to full
  // alpha.
  root->SetActive(false);
  EXPECT_EQ(a->LocalPosition().x, 30);
  EXPECT_EQ(a->Get<Drawable>()->Alpha(), 1);
}

TEST(ClipTest, AReadClipIsKeptOnlyWhileItsNodeLives) {
  TemplateNode::Pointer node =
      TemplateNode::Parse(R"(<Clip><Use clip="from_left" target="a" for="1"/></Clip>)", "Test");
  const ClipPtr first = Clips::Read(node);
  EXPECT_EQ(Clips::Read(node), first) << "read once";
  // The clip is still held by first here, so this also shows that a clip does not keep its node
  // alive.
  const std::weak_ptr<const TemplateNode> watched = node;
  node.reset();
  EXPECT_TRUE(watched.expired()) << "a page's own clips go with the page";

  // A new node may get the address of one already freed, so a clip remembered for a dead node must
  // not be handed out for a new one.
  for (int page = 0; page < 300; ++page) {
    node = TemplateNode::Parse(R"(<Clip><Track target="a" x="0; 1"/></Clip>)", "Test");
    EXPECT_EQ(Clips::Read(node)->tracks.size(), 1u);
  }
}

// A clip may use one that uses another, sixteen uses deep; one more is refused, as a clip that uses itself is, which
// would read on until the stack ran out. A bundle's clips come from outside.
TEST(ClipTest, UsesGoSixteenDeepAndNoDeeper) {
  // Links name0 to name1 and so on; the last clip holds the only track. 16 uses therefore make 17
  // clips. Adding them reads no uses yet: a chain too deep throws from Named, not from Add.
  const auto chain = [](const std::string& name, int uses) {
    std::string xml = "<Clips>";
    for (int use = 0; use < uses; ++use) {
      xml +=
          "<Clip name='" + name + std::to_string(use) + "'><Use clip='" + name + std::to_string(use + 1) + "'/></Clip>";
    }
    xml += "<Clip name='" + name + std::to_string(uses) + "'><Track target='a' x='0; 1'/></Clip></Clips>";
    Clips::Add(*TemplateNode::Parse(xml, "Test"));
    return name + "0";
  };
  const ClipPtr deepest = Clips::Named(chain("at", 16));
  ASSERT_TRUE(deepest);
  EXPECT_EQ(deepest->length, 1);
  // A chain that is merely too long gets the same message as a real circle, since depth is what is
  // limited.
  EXPECT_THAT([&] { Clips::Named(chain("past", 17)); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("the clip uses itself")));
  Clips::Add(*TemplateNode::Parse("<Clips><Clip name='self'><Use clip='self'/></Clip></Clips>", "Test"));
  EXPECT_THAT([] { Clips::Named("self"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("the clip uses itself")));
}

TEST(ClipTest, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<State name="a"><Use clip="nope"/></State>)", "no clip is named nope"},
      {R"(<State name="a"><Track target="gone" x="0; 1"/></State>)", "there is no \"gone\""},
      {R"(<State name="a"><Track colour="0; 1"/></State>)", "\"Animator\" has no field \"colour\""},
      {R"(<State name="a"><Track x="0; 1 Wiggly"/></State>)", "x: \"Wiggly\""},
      {R"(<State name="a"><Event call="Nope"/></State>)", "no component here or above has the action \"Nope\""},
      {R"(<State name="a" next="b"/>)", "there is no state \"b\""},
      {R"(<State name="a" when="Flag"/>)", "\"Flag\" is not among"},
      {R"(<State name="a" lop="true"/>)", "<State> has no attribute lop"},
      {R"(<State name="a"><Track x="0; 1" within="view"/></State>)", "within keeps only a grow inside the view"},
  };
  // The newline after <Animator> puts the state on the second line, which the expected "Test:2: "
  // relies on. Both Make and the frames after it run under the expectation, so a fault may show in
  // either.
  for (const auto& [state, error] : cases) {
    ExpectLoggedError(std::string("Test:2: ") + error);
    Make(std::string("<Animator>\n") + state + "</Animator>");
    StepFrames();
  }
}

TEST(AnimatorTest, ALongFrameSkipsNoEvent) {
  // The raw string needs the x delimiter because the markup itself contains a parenthesis followed
  // by a quote, which would end a plain one.
  const Ref<SceneObject> root = Make(R"x(
    <Animator component="ClipListener">
      <State name="in" length="1" next="loop"><Event at="0" call="Note(start)"/><Event call="Note(end)"/></State>
      <State name="loop" length="2" loop="true" speed="2"><Event at="1" call="Note(beat)"/></State>
    </Animator>)x");
  // One second goes to "in", leaving 2.75. At speed 2 a pass of "loop" takes one second with its
  // beat halfway, so beats fall at 0.5, 1.5 and 2.5. NormalizedTime keeps counting whole passes.
  StepLongFrame(3.75f);
  EXPECT_THAT(TakeNotes(root), ElementsAre("start", "end", "beat", "beat", "beat"));
  EXPECT_EQ(root->Get<Animator>()->NormalizedTime(), 2.75f);
  StepSeconds(2);
  EXPECT_THAT(TakeNotes(root), ElementsAre("beat", "beat"));
}

// A chain of states of no length, each leading to the next, and a last one that rests. A frame takes 64 transitions at
// most: a chain of them ends in the frame, one longer a frame later, and states that lead round in a circle end each
// frame where its 64th transition leaves them.
std::string ChainOfStates(int transitions, bool circle) {
  std::string xml = "<Animator>";
  for (int at = 0; at < transitions; ++at) {
    xml += fmt::format(R"(<State name="s{}" length="0" next="s{}"/>)", at, at + 1);
  }
  // The circle is closed at a fixed s2, so it fits only a call with 2 transitions: s0 to s1, s1 to
  // s2, then back to s0.
  xml += circle ? R"(<State name="s2" length="0" next="s0"/>)"
                : fmt::format(R"(<State name="s{}" length="1" loop="true"/>)", transitions);
  return xml + "</Animator>";
}

TEST(AnimatorTest, AFrameTakesSixtyFourTransitionsAtMost) {
  struct Case {
    int transitions;
    bool circle;
    std::vector<std::string> framesStates;
  };
  for (const auto& [transitions, circle, framesStates] : {
           // What a frame leaves over is carried on: 130 transitions take 64, 64 and 2. The circle
           // moves one state further each frame, as 64 leaves 1 when divided by 3.
           Case{64, false, {"s64", "s64"}},
           Case{65, false, {"s64", "s65"}},
           Case{130, false, {"s64", "s128", "s130"}},
           // Three states in a circle: 64 transitions a frame, 64 = 21 × 3 + 1.
           Case{2, true, {"s1", "s2", "s0", "s1"}},
       }) {
    const Ref<Animator> animator = Make(ChainOfStates(transitions, circle))->Get<Animator>();
    std::vector<std::string> seen;
    for (std::size_t frame = 0; frame < framesStates.size(); ++frame) {
      StepFrames();
      seen.emplace_back(animator->StateName());
    }
    EXPECT_EQ(seen, framesStates) << transitions << (circle ? " in a circle" : " in a chain");
  }
}

// Conditions joined by a comma must all hold. In "strike" the order of transitions matters: with
// Count not 0 it repeats after a full pass, otherwise the one without a condition leads to "idle"
// at the end. The trigger "exit" exists only through the state that names it, not through the
// parameters list.
constexpr auto FIGHTER = R"x(
  <Animator component="ClipListener" parameters="Count IsLong">
    <State name="idle" tag="rest" length="1" loop="true">
      <Transition to="jump" when="Count > 0, IsLong"/>
      <Transition to="strike" when="Count >= 1, !IsLong"/>
    </State>
    <State name="jump" next="strike"><Track offsetY="0; 10"/></State>
    <State name="strike" length="0.5">
      <Event at="0.25" call="Note(hit)"/>
      <Transition to="strike" when="Count != 0" after="1"/>
      <Transition to="idle"/>
    </State>
    <State name="out" trigger="exit"><Track alpha="1; 0" active="true; false"/><Event call="Note(gone)"/></State>
    <State name="die"><Event at="0.1" call="Vanish"/><Event at="0.2" call="Note(late)"/></State>
  </Animator>)x";

TEST(AnimatorTest, ParametersDriveTransitions) {
  // Runs on a clone, so states, parameters and the listener must survive copying.
  const Ref<SceneObject> root = Make(FIGHTER)->Clone(nullptr);
  const Ref<Animator> animator = root->Get<Animator>();
  StepFrames();
  EXPECT_TRUE(animator->IsTag("rest"));
  animator->SetInteger("Count", 2);
  animator->SetBool("IsLong", true);
  // The transition takes no time of its own: the whole half second goes to "jump", whose offset is
  // then 5.
  StepLongFrame(0.5f);
  EXPECT_EQ(root->LocalPosition().y, 5);
  // 0.5 s finishes "jump" and 1.3 s remain for "strike", which hits at 0.25, 0.75 and 1.25. The
  // offset from "jump" is dropped once that state is left.
  StepLongFrame(1.8f);
  EXPECT_THAT(TakeNotes(root), ElementsAre("hit", "hit", "hit"));
  EXPECT_EQ(root->LocalPosition().y, 0);
  // The third strike has 0.2 s to go, so 0.3 s carries it past its end and into "idle".
  animator->SetInteger("Count", 0);
  StepSeconds(0.3f);
  EXPECT_EQ(animator->StateName(), "idle");

  ExpectLoggedError("has no parameter \"nope\"");
  animator->SetTrigger("nope");
}

TEST(AnimatorTest, PlayContinuesSeeksAndKeepsItsOwnTime) {
  const Ref<Animator> animator = Make(FIGHTER)->Get<Animator>();
  animator->Play("jump");
  World::Step(0.25f);
  // Playing the state already running continues it: 0.25 + 0.125 × 2 = 0.5. A restart would give
  // 0.25.
  animator->Play("jump");
  animator->SetSpeed(2);
  World::Step(0.125f);
  EXPECT_EQ(animator->NormalizedTime(), 0.5f);

  // With scaled time at a standstill nine frames change nothing; in real time the next step adds
  // 0.125 × 2.
  Clock::SetTimeScale(0);
  StepFrames(9);
  animator->SetRealTime(true);
  World::Step(0.125f);
  EXPECT_EQ(animator->NormalizedTime(), 0.75f);

  // The start is a fraction of the state: 0.75 of 0.5 s is 0.375 s, past the hit at 0.25, and
  // events skipped by seeking are not sent. StateLength ignores the speed.
  animator->Play("strike", 0.75f);
  World::Step(0.01f);
  EXPECT_THAT(TakeNotes(animator->Object()), ElementsAre());
  EXPECT_EQ(animator->StateLength(), 0.5f);
}

TEST(AnimatorTest, HidingRestartsItAndItsOwnClipMayHideOrDestroyIt) {
  const Ref<SceneObject> root = Make(FIGHTER);
  const Ref<Animator> animator = root->Get<Animator>();
  animator->SetTrigger("exit");
  // A trigger stays set until a frame takes its transition, which then clears it.
  EXPECT_TRUE(animator->GetBool("exit"));
  StepSeconds(0.5f);
  EXPECT_FALSE(animator->GetBool("exit"));
  StepSeconds(0.5f);
  // The state's last key hides the very object the animator is on, yet the event at the same
  // moment still arrives.
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_THAT(TakeNotes(root), ElementsAre("gone"));

  // Showing it again starts from the first state, with the faded alpha restored.
  root->SetActive(true);
  StepFrames();
  EXPECT_EQ(animator->StateName(), "idle");
  EXPECT_EQ(root->Get<Drawable>()->Alpha(), 1);

  animator->Play("die");
  // One frame covers both events. The first destroys the object, so the animator must not go on to
  // the second; the Ref then reads as empty.
  StepLongFrame(1);
  EXPECT_FALSE(root);
}

TEST(TweenerTest, PlaysByIndexInBothDirections) {
  const Ref<SceneObject> root = Make(R"x(
    <Object component="ClipListener" x="5">
      <Add component="TweenPosition" to="100 0" relative="true" delay="1" enabled="false" finished="Note(moved)"/>
      <Add component="TweenClip" clip="fade_out" group="1" enabled="false" finished="Note(faded)"/>
    </Object>)x");
  const Ref<Tweener> move = root->GetAll<Tweener>().at(0);
  move->PlayForward();
  // After the delay of 1 s half the way is done: 5 + 100 × 0.5 = 55.
  StepLongFrame(1.5f);
  EXPECT_EQ(root->LocalPosition().x, 55);
  // Turns round from where it is without a new delay: a quarter second back gives 30.
  move->PlayReverse();
  World::Step(0.25f);
  EXPECT_EQ(root->LocalPosition().x, 30);
  StepLongFrame(1);
  EXPECT_FALSE(move->IsPlaying());

  // Playing in reverse from a reset places the object at the far end, 5 + 100, before any frame
  // runs. Stopping there sends no second "moved".
  move->ResetToBeginning();
  move->PlayReverse();
  EXPECT_EQ(root->LocalPosition().x, 105);
  move->Stop();

  Tweener::InGroup(*root, 1).at(0)->Replay();
  StepSeconds(0.2f);
  EXPECT_EQ(root->Get<Drawable>()->Alpha(), 0);
  EXPECT_THAT(TakeNotes(root), ElementsAre("moved", "faded"));
  // A duration of 0 applies the end value at once, without a step.
  TweenAlpha::Begin(root, 0, 1);
  EXPECT_EQ(root->Get<Drawable>()->Alpha(), 1);
}

TEST(TweenerTest, LoopsAndPingPongs) {
  const Ref<SceneObject> root = Make(R"(
    <Object size="10 10">
      <Add component="TweenSize" to="100 0" mode="Loop"/>
      <Add component="TweenScale" from="0" to="4" mode="PingPong"/>
    </Object>)");
  // The loop is a quarter into its second pass: width 100 × 0.25 = 25, counted from 0 and not from
  // the object's 10, while the height, given 0, stays. The ping-pong is on its way back at 0.75,
  // so 4 × 0.75 = 3; at 4.25 it goes forward again at 0.25.
  StepLongFrame(1.25f);
  EXPECT_EQ(root->Size(), Vec2(25, 10));
  EXPECT_EQ(root->LocalScale().x, 3);
  StepLongFrame(3);
  EXPECT_EQ(root->LocalScale().x, 1);
}

// Parameters are taken by value because a coroutine keeps copies of those in its frame, where they
// outlast the waits.
Routine MoveThenCount(Ref<SceneObject> object, std::shared_ptr<std::int64_t> count) {
  co_await Tween::MoveTo(object, {10, 0, 0}, {.duration = 1, .ease = Ease::Linear, .delay = 1});
  // 20,000,001 lies above 2^24, where a float can no longer hold odd numbers, so the end must not
  // pass through one.
  co_await Tween::Count(object, 0, 20'000'001, {.duration = 1}, [count](std::int64_t value) { *count = value; });
}

TEST(TweenTest, CanBeAwaitedAndEndsExactly) {
  const Ref<SceneObject> object = SceneObject::Create("Thing");
  const auto count = std::make_shared<std::int64_t>(-1);
  const Routine routine = MoveThenCount(object, count);
  // Moved during the delay: the start is read when the motion begins, so halfway from 2 to 10 is
  // 6, not 5.
  object->SetLocalX(2);
  StepLongFrame(1.5f);
  EXPECT_EQ(object->LocalPosition().x, 6);
  StepSeconds(1.5f);
  EXPECT_EQ(*count, 20'000'001);
  EXPECT_FALSE(routine.IsRunning());
}

TEST(TweenTest, StopsByOwnerOrWithIt) {
  const Ref<SceneObject> object = SceneObject::Create("Thing");
  object->SetLocalPosition(3, 4);
  object->SetLocalEuler({0, 0, 350});
  int ends = 0;
  const Tween::Options options{.duration = 1, .ease = Ease::Linear, .onEnd = [&] { ++ends; }};
  Tween::Shake(object, {9, 9, 0}, options);
  Tween::RotateTo(object, {0, 0, 30}, options);
  StepSeconds(0.5f);
  EXPECT_NE(object->LocalPosition(), Vec3(3, 4, 0));
  // Turns the short way through 0: half of the 40 degrees from 350 to 30 gives 10.
  EXPECT_NEAR(object->LocalEuler().z, 10, 0.01);
  StepSeconds(0.5f);
  EXPECT_EQ(object->LocalPosition(), Vec3(3, 4, 0));

  Tween::ScaleTo(object, Vec3(3), options);
  StepLongFrame(0.5f);
  // Stopping leaves the scale where it was, halfway from 1 to 3, and does not call onEnd.
  Tween::StopAll(object);
  const Routine fade = Tween::FadeTo(object, 0, options);
  StepLongFrame(0.5f);
  EXPECT_EQ(object->LocalScale().x, 2);
  object->DestroyNow();
  StepLongFrame(1);
  EXPECT_FALSE(fade.IsRunning());
  // Only the shake and the rotation ran to their end; neither the stopped scale nor the fade cut
  // off with its object counts.
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace olvane
