/*
 * Checks the scene's objects from the outside: the order of their hooks, destruction, lookup by
 * name, poses, the memory their components take and the rule of a single instance. Small
 * components write each hook they receive to one shared string, which the tests compare as a whole
 * after stepping frames. Plain destruction takes effect during a later step, so the tests step
 * before they look at what is left. The memory tests call the allocators directly and play no
 * frames.
 */
#include <gmock/gmock.h>

#include "engine/scene/component_memory.h"
#include "engine/scene/slots.h"
#include "framework/ks_singleton_component.h"
#include "tests/support/frames.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

// The tests compare this whole string, trailing space included, so a word left by another test
// would fail them.
PerRun<std::string> hooks;

class Witness : public Component {
 public:
  Event<> poked{this};
  Callback<void()> stored{this};
  int pokes = 0;

 private:
  void Awake() override { *hooks += "awake "; }
  void OnEnable() override { *hooks += "enable "; }
  void Start() override { *hooks += "start "; }
  void Update() override { *hooks += "update "; }
  void LateUpdate() override { *hooks += "late "; }
  void OnDisable() override { *hooks += "disable "; }
  void OnDestroy() override { *hooks += "destroy "; }
};

class Manager : public KsSingletonComponent<Manager> {};

// Hears of its activity, but has nothing to do in a frame.
class Quiet : public Component {
  void OnEnable() override { *hooks += "enable "; }
  void OnDisable() override { *hooks += "disable "; }
};

class LateOnly : public Component {
 public:
  void LateUpdate() override { *hooks += "late "; }
};

// Hooks for activity alone do not count as frame hooks, while a single LateUpdate is enough.
static_assert(!Component::HasFrameHooks<Quiet>());
static_assert(Component::HasFrameHooks<Witness>() && Component::HasFrameHooks<LateOnly>());

TEST(Scene, HooksFollowTheInheritedActiveState) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  // Made below an inactive parent, the child gets not even its awake hook until the parent is
  // switched on.
  const Ref<Witness> witness = SceneObject::Create("Child", parent)->AddComponent<Witness>();
  StepFrames();
  EXPECT_EQ(*hooks, "");

  parent->SetActive(true);
  StepFrames();
  parent->SetActive(false);
  parent->SetActive(true);
  parent->Destroy();
  EXPECT_TRUE(witness);
  StepFrames();

  EXPECT_FALSE(witness);
  // Switching off and on within a frame gives one disable and one enable, but no second start. The
  // destroyed object still plays its update and late hooks in the last frame before it goes.
  EXPECT_EQ(*hooks, "awake enable start update late disable enable update late disable destroy ");
}

TEST(Scene, OneWithoutFrameHooksStaysOutOfTheFramesWalksAndStillHearsOfItsActivity) {
  const Ref<SceneObject> object = SceneObject::Create("Object");
  object->AddComponent<Quiet>();
  object->AddComponent<LateOnly>();
  StepFrames();
  object->SetActive(false);
  object->SetActive(true);
  StepFrames();
  object->Destroy();
  StepFrames();
  EXPECT_EQ(*hooks, "enable late disable enable late late disable ");
}

TEST(Scene, AnObjectMayBeDestroyedInsideItsOwnHandlerAndLeavesNoCycle) {
  Witness* witness = SceneObject::Create("Object")->AddComponent<Witness>().Get();
  const std::weak_ptr<Destroyable> memory = witness->weak_from_this();
  witness->stored = Bind(witness, [] {});
  // The first handler destroys the object while the event is still calling its handlers; the
  // second one must run all the same, which the count of 1 proves later.
  witness->poked.Add(Bind(witness, [witness] { witness->Object()->DestroyNow(); }));
  // Gives -1 if the component still counts as alive, so the expected 1 shows both that it is dead
  // and that its memory can still be read through this callback.
  std::function<int()> late = Bind(witness, [witness] { return witness->Alive() ? -1 : witness->pokes; });
  witness->poked.Add(Bind(witness, [witness] { ++witness->pokes; }));

  witness->poked();
  StepFrames();

  EXPECT_EQ(late(), 1);
  // This callback was the last thing to keep the memory. The one stored in the component itself is
  // bound to its own owner, and would keep it forever if destruction did not let it go.
  late = nullptr;
  EXPECT_TRUE(memory.expired());
}

TEST(Scene, ADelayedDestructionWaitsItsTime) {
  const Ref<SceneObject> object = SceneObject::Create("Object");
  object->Destroy(0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(object);
  StepSeconds(0.2f);
  EXPECT_FALSE(object);
}

TEST(Scene, AWholeNameIsTriedBeforeAPath) {
  const Ref<SceneObject> root = SceneObject::Create("Root");
  const Ref<SceneObject> nested = SceneObject::Create("Home", SceneObject::Create("Page", root));
  const Ref<SceneObject> slashed = SceneObject::Create("Page/Home", root);
  const Ref<SceneObject> leaf = SceneObject::Create("Leaf", slashed);

  // Two objects answer to this text: a direct child with the slash in its name, and Home inside
  // Page. The whole name wins, and it also serves as the first part of a longer path.
  EXPECT_EQ(root->Find("Page/Home"), slashed);
  EXPECT_EQ(root->Find("Page/Home/Leaf"), leaf);
  slashed->SetActive(false);
  // The search through the world passes over inactive objects, so the nested one is found now, and
  // Leaf is hidden along with its parent.
  EXPECT_EQ(World::Find("Page/Home"), nested);
  EXPECT_FALSE(World::Find("Leaf"));
}

TEST(Scene, ReparentingKeepsThePoseThatIsAskedFor) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent"), child = SceneObject::Create("Child");
  parent->SetLocalPosition(100, 0);
  parent->SetLocalEuler({0, 0, 90});
  parent->SetLocalScale(2);
  child->SetLocalPosition(10, 0);

  child->SetParent(parent);
  // The local pose is kept by default: 10 along x is doubled to 20, turned by 90 degrees onto y
  // and moved by 100, which gives (100, 20).
  EXPECT_LT(glm::distance(child->Position(), Vec3(100, 20, 0)), 0.001f);
  child->SetParent(nullptr, Keep::WorldPose);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(100, 20, 0)), 0.001f);
  EXPECT_EQ(child->LocalScale(), Vec3(2));
  EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

// Matrices are made when asked for, so each read must see every move above it since the last one.
TEST(Scene, AWorldPoseFollowsEveryMoveAboveItWhenItIsReadAgain) {
  const Ref<SceneObject> list = SceneObject::Create("List"), row = SceneObject::Create("Row", list);
  const Ref<SceneObject> icon = SceneObject::Create("Icon", row), other = SceneObject::Create("Other");
  row->SetLocalPosition(0, 10);
  icon->SetLocalPosition(5, 0);
  EXPECT_EQ(icon->Position(), Vec3(5, 10, 0));

  list->SetLocalPosition(0, 100);
  EXPECT_EQ(row->Position(), Vec3(0, 110, 0));  // the middle one is made anew before the one below it asks
  EXPECT_EQ(icon->Position(), Vec3(5, 110, 0));
  list->SetLocalScale(2);
  // The row now stands at 100 + 2 * 10 = 120, and the icon at 2 * 5 = 10 beside it.
  EXPECT_EQ(icon->Position(), Vec3(10, 120, 0));
  EXPECT_EQ(icon->Position(), Vec3(10, 120, 0));

  other->SetLocalPosition(-50, 0);
  row->SetParent(other);
  // Under the new parent the row keeps its local place but loses the list's scale: -50 + 5 = -45,
  // and the height is 10 again.
  EXPECT_EQ(icon->Position(), Vec3(-45, 10, 0));
  other->SetLocalPosition(50, 0);
  // Moves the former parent, which must no longer reach the icon.
  list->SetLocalPosition(0, 0);
  EXPECT_EQ(icon->Position(), Vec3(55, 10, 0));
}

// A page's components lie in the order it made them even where the pages before it left gaps, and each size keeps to
// its own places.
TEST(Scene, ComponentsTakeTheLowestFreePlaceOfTheirSize) {
  constexpr std::size_t SPRITE = 250, LABEL = 650;
  std::vector<void*> rows;
  for (int row = 0; row < 600; ++row) rows.push_back(ComponentMemory::Take(SPRITE));
  const auto address = [](void* taken) { return reinterpret_cast<std::uintptr_t>(taken); };
  EXPECT_EQ(std::ranges::count_if(rows, [&](void* row) { return address(row) % 64; }), 0) << "whole lines";
  int adjacent = 0;
  // 250 bytes are rounded up to four lines of 64, so neighbours lie 256 apart. Of the 599 pairs,
  // 49 may miss this, as where one block ends and another begins.
  for (std::size_t row = 1; row < rows.size(); ++row) adjacent += address(rows[row]) == address(rows[row - 1]) + 256;
  EXPECT_GE(adjacent, 550) << "a block holds its places one after another";

  // A page that goes frees its places in any order; the next one fills them from the lowest.
  for (const int row : {7, 300, 3, 599, 42}) ComponentMemory::Give(rows[row], SPRITE);
  void* label = ComponentMemory::Take(LABEL);
  for (const int row : {3, 7, 42, 300, 599}) EXPECT_EQ(ComponentMemory::Take(SPRITE), rows[row]);
  EXPECT_EQ(std::ranges::find(rows, label), rows.end()) << "another size has places of its own";

  // Larger than a whole block of 64 KB; writing its last byte checks that all of it can be used.
  void* large = ComponentMemory::Take(100'000);
  static_cast<char*>(large)[99'999] = 1;
  ComponentMemory::Give(large, 100'000);
  ComponentMemory::Give(label, LABEL);
  for (void* row : rows) ComponentMemory::Give(row, SPRITE);
}

// A page of many widgets that goes leaves a block of room behind it, not all the blocks it took; and so do the
// objects' records.
TEST(Scene, ThePlacesOfAPageThatWentGoBackSaveABlockOfRoom) {
  constexpr std::size_t WIDGET = 13 * 64, BLOCK = 64 * 1024;
  const std::size_t before = ComponentMemory::BytesHeld();
  std::vector<void*> widgets;
  // That is 787 widgets of 832 bytes, just under ten blocks' worth.
  for (std::size_t widget = 0; widget < 10 * BLOCK / WIDGET; ++widget) widgets.push_back(ComponentMemory::Take(WIDGET));
  EXPECT_GE(ComponentMemory::BytesHeld(), before + 9 * BLOCK);
  // The last place of a block held to the end keeps it and those below it.
  for (std::size_t widget = 0; widget + 1 < widgets.size(); ++widget) ComponentMemory::Give(widgets[widget], WIDGET);
  EXPECT_GE(ComponentMemory::BytesHeld(), before + 9 * BLOCK);
  ComponentMemory::Give(widgets.back(), WIDGET);
  EXPECT_LE(ComponentMemory::BytesHeld(), before + BLOCK);
  // A count that swings across the edge of the block left frees and takes nothing.
  const std::size_t settled = ComponentMemory::BytesHeld();
  for (int swing = 0; swing < 3; ++swing) {
    widgets.clear();
    // 78 widgets fit into a block, so 79 need a second one in each swing.
    for (std::size_t widget = 0; widget < BLOCK / WIDGET + 1; ++widget)
      widgets.push_back(ComponentMemory::Take(WIDGET));
    for (void* widget : widgets) ComponentMemory::Give(widget, WIDGET);
  }
  EXPECT_LE(ComponentMemory::BytesHeld(), settled + BLOCK);

  // Being local to this test, the type has slots that no other code takes, so the blocks can be
  // counted exactly.
  struct Record {
    std::uint32_t slot = 0;
  };
  std::vector<Record*> records;
  for (std::uint32_t record = 0; record < 3 * Slots<Record>::PER_BLOCK + 1; ++record)
    records.push_back(Slots<Record>::Take());
  EXPECT_EQ(Slots<Record>::Blocks(), 4u);
  for (Record* record : records) Slots<Record>::Give(record);
  EXPECT_EQ(Slots<Record>::Blocks(), 1u);
  Record* again = Slots<Record>::Take();
  EXPECT_EQ(again->slot, 0u) << "the lowest slot again";
  Slots<Record>::Give(again);
  // The slots of the blocks given back are no longer free: a count past a block takes a new one.
  records.clear();
  for (std::uint32_t record = 0; record < 2 * Slots<Record>::PER_BLOCK + 1; ++record)
    records.push_back(Slots<Record>::Take());
  // One block was kept and two are new. Slots still listed as free from the blocks given back
  // would be handed out here instead.
  EXPECT_EQ(Slots<Record>::Blocks(), 3u);
  for (Record* record : records) Slots<Record>::Give(record);
}

TEST(Singleton, TheFirstStaysAndNoneIsMadeOnDemand) {
  const Ref<Manager> first = SceneObject::Create("First")->AddComponent<Manager>();
  const Ref<SceneObject> home = first->Object(), second = SceneObject::Create("Second");
  second->AddComponent<Manager>();
  StepFrames();
  EXPECT_EQ(Manager::Instance(), first);
  // The component that comes second takes its whole object with it.
  EXPECT_FALSE(second);

  Manager::InstanceDestroy();
  StepFrames();
  // Has to be announced before the read below, which logs the error and gives an empty reference
  // instead of making a new instance.
  ExpectLoggedError("Manageris nothing");
  EXPECT_FALSE(Manager::Instance());
  // InstanceDestroy removes the component alone and leaves its object standing.
  EXPECT_TRUE(home);
}

}  // namespace
}  // namespace olvane
