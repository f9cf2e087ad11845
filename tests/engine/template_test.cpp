#include "engine/content/template.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/animation/curve.h"
#include "engine/content/placeholders.h"
#include "engine/content/template_expander.h"
#include "engine/content/template_node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/speech_balloon.h"
#include "engine/widgets/sprite.h"
#include "tests/support/frames.h"
#include "tests/support/logged_errors.h"
#include "tests/support/work_time.h"

namespace olvane {
namespace {

class TestBell : public Component {
  COMPONENT(TestBell, Component);

 public:
  Event<> rung{this, "ring"};
};
DEFINE_COMPONENT(TestBell);

class TestHouse : public Component {
  COMPONENT(TestHouse, Component);

 public:
  NESTED_ENUM(Roof, Flat, VerySteep);

  Coroutine<int> CountFloors() { co_return floors; }

  Wired<TestBell> bell{this, "bell"};
  WiredList<SceneObject> windows{this, "window", Need::Optional};
  int floors = 1;
  Roof roof = Roof::Flat;
  int visitors = 0;
  bool woke = false;

 private:
  void Awake() override { woke = true; }
  void Admit(int count) { visitors += count; }
};
DEFINE_COMPONENT(TestHouse, FIELDS(floors, roof), ACTIONS(Admit));

constexpr std::string_view HOUSE = R"xml(
  <Define storeys="2">
    <TestHouse floors="${storeys * 2}" roof="very-steep">
      <TestBell id="bell" ring="Admit(3); Admit(4)"/>
      <Repeat count="4" from="1"><Object id="window" name="W${i:2}" unless="${i == 3}"/></Repeat>
    </TestHouse>
  </Define>)xml";

TEST(Templates, FillFieldsIdsAndActions) {
  const Ref<TestHouse> house = Template::FromText(HOUSE, "Test/House").Instantiate<TestHouse>();
  house->bell->rung();

  EXPECT_EQ(house->Object()->Name(), "House(Clone)");
  EXPECT_EQ(house->floors, 4);
  EXPECT_EQ(house->roof, TestHouse::Roof::VerySteep);
  EXPECT_EQ(house->visitors, 7);
  ASSERT_EQ(house->windows.size(), 3u);
  EXPECT_EQ(house->windows[2]->Name(), "W04");
}

TEST(Templates, ACloneIsWiredToItsOwnObjects) {
  const Ref<TestHouse> house = Template::FromText(HOUSE, "Test/House").Instantiate<TestHouse>();
  house->floors = 9;
  const Ref<TestHouse> twin = house->Object()->Clone(nullptr)->Get<TestHouse>();
  twin->bell->rung();

  EXPECT_EQ(twin->floors, 9);
  EXPECT_EQ(twin->visitors, 7);
  EXPECT_EQ(house->visitors, 0);
  EXPECT_TRUE(twin->windows[0]->IsWithin(*twin->Object()));
}

TEST(Templates, APrototypeRunsARoutineWithoutEnteringTheScene) {
  const Template house = Template::FromText(HOUSE, "Test/House");
  EXPECT_EQ(house.Get<TestHouse>()->CountFloors().Value(), 4);
  EXPECT_FALSE(house.Get<TestHouse>()->woke);
  EXPECT_FALSE(World::FindComponent<TestHouse>());
}

// Reading a template ahead makes nothing, so that nothing of it wakes, plays or raises an event before it is used.
TEST(Templates, APreparationReadsAheadWithoutMakingAnything) {
  const Template house = Template::FromText(R"xml(
    <TestHouse component="Animator">
      <State name="Open" length="0.5"><Event at="0.1" call="Admit(2)"/></State>
      <Repeat count="60"><State name="Idle${i}" length="1"/></Repeat>
      <TestBell id="bell" component="Animation"><Clip name="Ring" length="1"/></TestBell>
    </TestHouse>)xml",
                                            "Test/Preparation");
  Template::Preparation preparation(house);
  int steps = 1;
  while (preparation.Step()) ++steps;
  // The expansion, then the 62 clips in two parts.
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(preparation.IsDone());
  EXPECT_TRUE(Template::Preparation(house).IsDone());
  StepSeconds(0.5f);
  EXPECT_FALSE(World::FindComponent<TestHouse>());

  const Ref<TestHouse> built = house.Instantiate<TestHouse>();
  StepSeconds(0.2f);
  EXPECT_EQ(built->visitors, 2);
}

// A fault is reported by the building that meets it, once.
TEST(Templates, APreparationLeavesFaultsToTheBuilding) {
  const std::string fault = "the event lies outside its clip";
  const auto reported = [&] {
    return std::ranges::count_if(LoggedLines(),
                                 [&](const std::string& line) { return line.find(fault) != std::string::npos; });
  };
  ExpectLoggedError(fault);
  const Template broken = Template::FromText(
      R"xml(<Object component="Animator"><State name="Late" length="1"><Event at="2" call="Admit"/></State></Object>)xml",
      "Test/Broken");
  Template::Preparation preparation(broken);
  while (preparation.Step()) {
  }
  EXPECT_EQ(reported(), 0);
  broken.Instantiate();
  EXPECT_EQ(reported(), 1);

  Template::Preparation none(nullptr);
  EXPECT_TRUE(none.IsDone());
  EXPECT_FALSE(none.Step());
}

TEST(Templates, AFaultNamesItsFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Object component='Nobody'/>", "unknown component \"Nobody\""},
      {"<Nothing/>", "unknown element <Nothing>"},
      {"<Object colour='red'/>", "<Object> has no attribute \"colour\""},
      {"<Object width='wide'/>", "\"wide\" is not a number"},
      {"<Object style='gaudy'/>", "\"gaudy\" is not a style"},
      {"<Include template='../scenes/Title'/>", "\"../scenes/Title\" is not a template"},
      {"<TestHouse/>", "TestHouse: nothing has the id \"bell\""},
      {"<TestBell ring='Bark'/>", "TestBell: no component here or above has the action \"Bark\""},
  };
  for (const auto& [xml, fault] : cases) {
    ExpectLoggedError("Bad:2: " + fault);
    Template::FromText("<Object>\n" + xml + "</Object>", "Bad").Instantiate();
  }
  EXPECT_THROW(Template::FromText("<Object>", "Bad"), ContentError);
}

TEST(Templates, LayOutRowsColumnsAndAnchors) {
  const Ref<SceneObject> root = Template::FromText(R"(
    <Object>
      <Column id="column" anchor="top" y="-10" width="400" gap="20" padding="10">
        <Object id="back" anchor="fill"/>
        <Object id="hidden" size="100 40" hidden="true"/>
        <Row width="fill" gap="10">
          <Object id="fixed" size="70 60" pivot="left"/>
          <Object id="rest" size="fill 20"><Object id="corner" size="10" anchor="bottom-right"/></Object>
        </Row>
      </Column>
    </Object>)",
                                                   "Layout")
                                    .Instantiate();
  const std::tuple<const char*, Vec2, Vec2> cases[] = {
      {"column", {0, 590}, {400, 80}},  {"back", {0, 590}, {400, 80}},  {"hidden", {0, 590}, {100, 40}},
      {"fixed", {-190, 590}, {70, 60}}, {"rest", {40, 590}, {300, 20}}, {"corner", {185, 585}, {10, 10}},
  };
  for (const auto& [id, position, size] : cases) {
    EXPECT_EQ(Vec2(root->FindById(id)->Position()), position) << id;
    EXPECT_EQ(root->FindById(id)->Size(), size) << id;
  }
}

// A text set after the layout, as a page's Init sets its figures, takes its room at the end of the frame: its row
// fits round it again and moves its neighbours, and the column and the anchor round that row follow.
TEST(Templates, RowsLineUpAgainWhenAChildChangesSize) {
  const Ref<SceneObject> root = Template::FromText(R"(
    <Object>
      <Column id="column" anchor="top-left" gap="10" align="left">
        <Row id="row" gap="12">
          <Label id="caption" text="総戦闘力" fontSize="20"/>
          <Label id="power" fontSize="40"/>
          <Object id="tail" size="30 30"/>
        </Row>
        <Row id="bar" width="300"><Object id="gauge" size="fill 10"/><Label id="count" fontSize="20"/></Row>
        <Object id="below" size="100 20"/>
      </Column>
      <Column id="list" y="-200" align="top"><Label id="entry" fontSize="20" text="一"/></Column>
    </Object>)",
                                                   "LineUp")
                                    .Instantiate();
  const auto box = [&](const char* id) {
    const Ref<SceneObject> object = root->FindById(id);
    return Rect::FromSize(Vec2(object->Position()) - object->Pivot() * object->Size(), object->Size());
  };
  const float captionRight = box("caption").max.x, belowTop = box("below").max.y, listTop = box("list").max.y;

  root->FindById("power")->Get<Label>()->SetText("659923");
  root->FindById("count")->Get<Label>()->SetText("12\n30");
  root->FindById("entry")->Get<Label>()->SetText("一\n二\n三");
  EXPECT_EQ(box("caption").max.x, captionRight) << "nothing moves before the frame ends";
  StepFrames();

  const Vec2 powerSize = root->FindById("power")->Size();
  EXPECT_GT(powerSize.x, 0);
  EXPECT_EQ(box("caption").min.x, -360) << "the column keeps its left side against the screen's";
  EXPECT_EQ(box("power").min.x, box("caption").max.x + 12);
  EXPECT_EQ(box("tail").min.x, box("power").max.x + 12);
  EXPECT_EQ(box("row").Size(), Vec2(box("tail").max.x - box("caption").min.x, powerSize.y));
  EXPECT_EQ(box("bar").Size().x, 300) << "a row of a given width keeps it";
  EXPECT_EQ(box("gauge").max.x, box("count").min.x) << "and what fills it gives way";
  EXPECT_EQ(box("gauge").min.x, box("bar").min.x);
  EXPECT_LT(box("below").max.y, belowTop) << "the taller bar pushes the rest of the column down";
  EXPECT_EQ(box("below").max.y, box("bar").min.y - 10);
  EXPECT_EQ(box("list").max.y, listTop) << "a column whose children gather at its top grows downwards";
  EXPECT_EQ(box("entry").max.y, listTop);

  // A child that hides gives up its room, and takes it again when shown.
  const Rect row = box("row");
  root->FindById("tail")->SetActive(false);
  StepFrames();
  EXPECT_EQ(box("row").max.x, box("power").max.x);
  root->FindById("tail")->SetActive(true);
  StepFrames();
  EXPECT_EQ(box("row"), row);

  // One that code takes elsewhere is left where code puts it.
  const Ref<SceneObject> moved = root->FindById("below");
  moved->SetParent(root);
  moved->SetLocalPosition(5, 5);
  root->FindById("count")->Get<Label>()->SetText("1");
  StepFrames();
  EXPECT_EQ(Vec2(moved->LocalPosition()), Vec2(5, 5));

  // A clone lines up its own children.
  const Ref<SceneObject> twin = root->FindById("column")->Clone(root);
  const Vec3 before = root->FindById("tail")->LocalPosition();
  twin->FindById("power")->Get<Label>()->SetText("1");
  StepFrames();
  EXPECT_LT(twin->FindById("tail")->LocalPosition().x, before.x);
  EXPECT_EQ(root->FindById("tail")->LocalPosition(), before);
}

TEST(Templates, ABalloonOfWordsStandsOnlyWhileItsShownWordsHaveAText) {
  const Ref<SceneObject> root = Template::FromText(R"(
    <Object>
      <Sprite id="balloon" component="SpeechBalloon" size="300 80">
        <Sprite id="tail" size="20 20"/>
        <Label id="words"/>
        <Label id="aside" text="ニャ" hidden="true"/>
      </Sprite>
    </Object>)",
                                                   "Balloon")
                                    .Instantiate();
  const auto stands = [&] {
    const bool balloon = root->FindById("balloon")->Get<Sprite>()->Enabled();
    EXPECT_EQ(root->FindById("tail")->Get<Sprite>()->Enabled(), balloon) << "the tail goes with the balloon";
    return balloon;
  };
  const Ref<Label> words = root->FindById("words")->Get<Label>();
  StepFrames();
  EXPECT_FALSE(stands()) << "nothing said yet, and a hidden label's text counts for nothing";
  words->SetText("牙を集めるのニャ");
  StepFrames();
  EXPECT_TRUE(stands());
  EXPECT_TRUE(words->Enabled());
  words->SetText("");
  StepFrames();
  EXPECT_FALSE(stands()) << "a line taken back takes the balloon with it";
  root->FindById("aside")->SetActive(true);
  StepFrames();
  EXPECT_TRUE(stands());
}

void CollectIncludes(const TemplateNode& node, std::set<std::string>& paths) {
  if (node.name == "Include") paths.insert(Template::NormalizePath(node.Value("template")));
  for (const auto& child : node.children) CollectIncludes(*child, paths);
}

void CollectLateShows(const TemplateNode& node, std::vector<std::string>& late) {
  if (node.name == "Track") {
    if (const TemplateNode::Attribute* active = node.Find("active")) {
      const Curve steps = Curve::ParseSteps(active->value);
      if (!steps.Empty() && steps.Keys().front().time > 0) late.push_back(active->place.ToString());
    }
  }
  for (const auto& child : node.children) CollectLateShows(*child, late);
}

// A step holds its first value from the clip's start, so that "1.6: false" alone hides its target at once and for
// good: a track that shows or hides its target later says what it is until then.
TEST(Content, EveryShowingTrackSaysWhatItsTargetIsFromTheStart) {
  std::vector<std::string> late;
  for (const char* folder : {"templates", "elements", "bundles", "scenes", "clips"}) {
    for (const auto& file : ContentFiles(folder)) CollectLateShows(*TemplateNode::Load(file), late);
  }
  EXPECT_THAT(late, testing::IsEmpty());
}

// The words of a balloon that code fills in come after it has opened, or go before it closes: a balloon whose labels
// all stand empty in its template shows only with them, so that none stands empty beside its speaker.
void CollectBareBalloons(const SceneObject& object, bool inBalloon, const std::string& path,
                         std::vector<std::string>& bare) {
  inBalloon |= static_cast<bool>(object.Get<SpeechBalloon>());
  const Ref<Sprite> sprite = object.Get<Sprite>();
  if (!inBalloon && sprite && sprite->SpriteName() == "balloon") {
    // Its words lie inside it, or beside it in the object that holds both.
    const SceneObject& scope =
        object.GetInChildren<Label>(Inactive::Include) || !object.Parent() ? object : *object.Parent();
    const std::vector<Ref<Label>> labels = scope.GetAllInChildren<Label>(Inactive::Include);
    const bool fixed = std::ranges::any_of(labels, [](const Ref<Label>& label) { return !label->Text().empty(); });
    if (!labels.empty() && !fixed) bare.push_back(path + " " + object.Name());
  }
  for (const auto& child : object.OwnedChildren()) CollectBareBalloons(*child, inBalloon, path, bare);
}

TEST(Content, EveryBalloonOfWordsThatCodeGivesStandsOnlyWithThem) {
  // A line of a talk shows its balloon only for words, and hides it for a stamp (`ChatLineBody`).
  const std::set<std::string> shownByCode = {"Prefab/GuildTop/ListGuildChatCtrlMe",
                                             "Prefab/GuildTop/ListGuildChatCtrlOthers",
                                             "Prefab/EventRegionBattle/GuildRegionBattleUnionChatListItemMe",
                                             "Prefab/EventRegionBattle/GuildRegionBattleUnionChatListItemOthers"};
  // Those included are looked at inside the templates that include them, whose actions they may call.
  std::set<std::string> included;
  for (const auto& file : ContentFiles("templates")) CollectIncludes(*TemplateNode::Load(file), included);
  std::vector<std::string> bare;
  for (const std::string& path : Template::AllPaths()) {
    if (included.contains(path) || shownByCode.contains(path)) continue;
    CollectBareBalloons(*Template::Load(path).Prototype(), false, path, bare);
  }
  for (const std::string& balloon : bare) ADD_FAILURE() << "a balloon that may stand empty: " << balloon;
}

// A fault in any of them is logged, and so fails the test.
TEST(Content, EveryTemplateLoads) {
  // These are loaded inside the templates that include them, whose actions they may call.
  std::set<std::string> included;
  for (const auto& file : ContentFiles("templates")) CollectIncludes(*TemplateNode::Load(file), included);

  for (const std::string& path : Template::AllPaths()) {
    if (!included.contains(path)) EXPECT_NO_THROW(Template::Load(path).Prototype()) << path;
  }
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

std::string Nested(int depth) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<Object>";
  for (int i = 0; i < depth; ++i) xml += "</Object>";
  return xml;
}

std::size_t Children(const std::string& xml) {
  return ExpandTemplate(TemplateNode::Parse(xml, "Test"))->children.size();
}

// Bundles bring templates from the server: each bound of the reader holds at the bound and refuses, or cuts, one past
// it.
TEST(Templates, TheReaderHoldsItsBoundsAtTheBoundAndPastIt) {
  // 101 elements within each other, the outermost at depth 0.
  EXPECT_NO_THROW(TemplateNode::Parse(Nested(101), "Deep"));
  EXPECT_THROW(TemplateNode::Parse(Nested(102), "Deep"), ContentError);

  // A repeat makes at most 1,000.
  const auto repeated = [](int count) {
    return "<Object><Repeat count=\"" + std::to_string(count) + "\"><Object/></Repeat></Object>";
  };
  EXPECT_EQ(Children(repeated(1000)), 1000u);
  EXPECT_EQ(Children(repeated(1001)), 1000u);

  // A template goes through at most 10,000 elements, those that a condition leaves out included: the root, the two
  // repeats, 98 × 101 and the last ones.
  const auto through = [](int last, const std::string& condition) {
    std::string xml =
        "<Object><Repeat count=\"98\"><Repeat count=\"101\"><Object " + condition + "/></Repeat></Repeat>";
    for (int i = 0; i < last; ++i) xml += "<Object/>";
    return xml + "</Object>";
  };
  EXPECT_EQ(Children(through(2, "")), 98u * 101 + 2);
  EXPECT_THROW(Children(through(3, "")), ContentError);
  EXPECT_THROW(Children(through(3, "if=\"false\"")), ContentError);
  const std::string billions =
      "<Object><Repeat count=\"1000\"><Repeat count=\"1000\"><Repeat count=\"1000\">"
      "<Object if=\"false\"/></Repeat></Repeat></Repeat></Object>";
  const auto start = ThreadWorkTime();
  EXPECT_THROW(Children(billions), ContentError);
  EXPECT_LT(ThreadWorkTime() - start, std::chrono::seconds(1));
  // The rounds of its repeats are at most 100,000, also of repeats that make nothing: 100 and 100 × 999 are, and
  // repeats within repeats that make nothing in a billion rounds are refused as quickly as those above.
  const auto rounds = [](int inner) {
    return "<Object><Repeat count=\"100\"><Repeat count=\"" + std::to_string(inner) + "\"/></Repeat></Object>";
  };
  EXPECT_EQ(Children(rounds(999)), 0u);
  EXPECT_THROW(Children(rounds(1000)), ContentError);
  const auto empty = ThreadWorkTime();
  EXPECT_THROW(Children("<Object><Repeat count=\"1000\"><Repeat count=\"1000\"><Repeat count=\"1000\">text"
                        "</Repeat></Repeat></Repeat></Object>"),
               ContentError);
  EXPECT_LT(ThreadWorkTime() - empty, std::chrono::seconds(1));

  // An expression in a parameter is at most 200 letters long.
  EXPECT_EQ(FillPlaceholders("${1" + std::string(199, ' ') + "}", {}), "1");
  EXPECT_ANY_THROW(FillPlaceholders("${1" + std::string(200, ' ') + "}", {}));

  // A template includes others at most 40 deep, counting its own include.
  for (int file = 0; file <= 41; ++file) {
    const std::string next = "<Include template=\"Test/Chain" + std::to_string(file + 1) + "\"/>";
    AddTemplateFile("Prefab/Test/Chain" + std::to_string(file),
                    TemplateNode::Parse("<Object>" + std::string(file < 41 ? next : "") + "</Object>", "Chain"));
  }
  EXPECT_NO_THROW(ExpandTemplate(TemplateNode::Parse("<Object><Include template=\"Test/Chain2\"/></Object>", "Top")));
  ExpectLoggedError("contains itself");
  ExpandTemplate(TemplateNode::Parse("<Object><Include template=\"Test/Chain1\"/></Object>", "Top"));
}

// A value's "\n" become breaks in one pass, in time in proportion to the value: each replaced in place moved all that
// followed it, and 200,000 took 0.96 s where a tenth of them took 0.01 s (checked build).
TEST(Templates, AValueOfManyBreaksIsReadInTimeInProportionToIt) {
  const auto workFor = [](std::size_t breaks) {
    std::string xml = "<Object text=\"";
    for (std::size_t i = 0; i < breaks; ++i) xml += "\\n";
    xml += "\"/>";
    const auto start = ThreadWorkTime();
    const TemplateNode::Pointer node = TemplateNode::Parse(xml, "Breaks");
    EXPECT_EQ(node->Find("text")->value, std::string(breaks, '\n'));
    return ThreadWorkTime() - start;
  };
  const auto few = workFor(20'000);
  EXPECT_LT(workFor(200'000), 20 * few + std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace olvane
