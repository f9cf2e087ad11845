#include "engine/scene/world.h"
#include "home/field/event_components.h"
#include "model/home/home_setting.h"
#include "model/home/user_slime.h"
#include "model/preferences/setting_scout.h"
#include "model/raid/raid_slime.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_slime.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "tests/support/field_journey_test.h"

namespace olvane {
namespace {

constexpr int GREEN_SLIME = 102;

// These two stand where the events' home components do, and note what the field tells them.
class OrbTray : public RaidOrbComponent {
  COMPONENT(OrbTray, RaidOrbComponent);

 public:
  std::vector<Ref<SceneObject>> OrbSprites() const override { return Object()->Children(); }
  bool IsGetOrbCanSummon(HOME_ITEM_TYPE, int) override { return false; }
  // Adds up rather than overwrites, so the total is right whether a drop arrives in one call or in
  // several.
  void GetOrb(HOME_ITEM_TYPE type, int count) override { arrived[type] += count; }

  std::map<HOME_ITEM_TYPE, int> arrived;
};
DEFINE_COMPONENT(OrbTray);

class Gate : public ScoutGateComponent {
  COMPONENT(Gate, ScoutGateComponent);

 public:
  // Ends at once without changing scene, so the journey can still look at the field after the gate
  // has opened.
  Routine GoEventSceneForSlime() override {
    ++entries;
    co_return;
  }

  int entries = 0;
};
DEFINE_COMPONENT(Gate);

class EventSlimesJourney : public FieldJourneyTest {
 protected:
  // The term runs from a day before START to a day after it, so the event is open when the game
  // starts. The row takes id 1, by which a journey can reach it again.
  void Hold(const char* table) {
    const server::Time now = TestServer::START;
    server[table].Insert({{"id", 1}, {"term_from", now - server::kDay}, {"term_to", now + server::kDay}});
  }
};

TEST_F(EventSlimesJourney, ARaidSlimesOrbsFlyToTheirPlaceAndAreSent) {
  Hold("raid_events");
  for (server::Row& drop : server["slime_drop_items"].All()) drop["amount"] = 7;
  // With the other three at weight 0 and green at 1, a raid slime drawn by weight can only be the
  // green one, which the powder check below relies on.
  for (const int id : {100, 101, 103}) server["slimes"].At(id)["weight_base"] = 0;
  server["slimes"].At(GREEN_SLIME)["weight_base"] = 1;
  Launch();
  Template::Provide(Template::FromText(
      "<Row component='OrbTray' y='300' gap='40'><Repeat count='4'><Sprite sprite='field_raid_orb_${i}'/></Repeat></Row>",
      "EventRaid/Home/RaidEventHomeUIRoot"));
  EnterWith({GREEN_SLIME});

  Defeat(Slimes().at(0));
  player.Shot("field/raid_orbs", 0.4f).Shot("field/raid_orbs_arrive", 0.42f);
  WaitForSendings(1);
  EXPECT_EQ(World::FindComponent<OrbTray>()->arrived[HOME_ITEM_TYPE::RAID_GREEN_P], 7);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("green_orb"), "7");
  EXPECT_NE(server.Last(GET_ITEMS).Field("gachap"), "0");

  player.Tap("powderButton").Tap("useButton");
  player.WaitFor([] { return std::ssize(Slimes()) == HomeSetting::instance()->SlimeCountByPowder; });
  EXPECT_THAT(SlimePrefs::PartitionSlimeIds().at(0), testing::Contains(GREEN_SLIME));

  // The term ends 24 hours after START, so 25 hours on the event is over and its slime can't be
  // made again.
  SkipTime(TimeSpan::FromHours(25));
  EXPECT_FALSE(UserSlime::ReCreateSlime(Slime::Find(GREEN_SLIME)));
}

TEST_F(EventSlimesJourney, TheFifthScoutSlimeOpensTheGate) {
  Hold("scout_events");
  // A weight this large makes the scout slime all but certain to be drawn, so the missing bundle
  // is what keeps it out below.
  server["scout_events"].At(1)["slime_weight"] = 100'000'000;
  EnterWith({});
  // The home page's own gate gives way to this one.
  World::FindComponent<ScoutGateComponent>()->Object()->SetActive(false);
  ScoutEvent::SetAssetBundleDownloaded(false);
  EXPECT_FALSE(UserSlime::SelectAppearSlime().As<ScoutSlime>()) << "no scout slime without the event's bundle";
  ScoutEvent::SetAssetBundleDownloaded(true);
  Field()->slimeDic[ScoutSlime::SLIME_ID] = Field()->slimeDic.at(1);
  const Ref<Gate> gate = SceneObject::Create("Gate", PageManager::RootPanel())->AddComponent<Gate>();
  // Starts the count at 3, so two defeats reach the fifth: the first makes 4 and leaves the gate
  // shut, the second makes 5 and enters it once.
  Setting::ScoutEvent::SetDataGateP(3);
  Field()->AddMonsters(0, 2);
  player.Wait(3);

  Defeat(Slimes().at(0));
  WaitForSendings(1);
  EXPECT_EQ(gate->entries, 0);
  Defeat(Slimes().at(0));
  EXPECT_EQ(gate->entries, 1);
  EXPECT_TRUE(BlockManager::IsBlock());
  EXPECT_EQ(Setting::ScoutEvent::ViewGateP(), 2);
  EXPECT_EQ(SlimePrefs::AllCount(), 0);
}

}  // namespace
}  // namespace olvane
