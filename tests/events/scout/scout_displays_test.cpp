/*
 * Shows the scout event's templates, or a small one written in place, and checks what their
 * components draw: which objects are active, what the labels read and how far the gauges are
 * filled. The fixture loads a player with 10 of 10 SP and registers the templates that others
 * include, before a test shows its own. Tests then call the component's setters directly and look
 * the results up by id in the shown tree. Gauges that move over time are read once at the start
 * and again after enough frames have run.
 */
#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <sstream>

#include "engine/content/template_expander.h"
#include "engine/content/template_node.h"
#include "engine/controls/bar.h"
#include "engine/controls/slider.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/scout/scout_event_component.h"
#include "events/scout/scout_footers.h"
#include "events/scout/scout_orb_displays.h"
#include "events/scout/scout_result_ctrl.h"
#include "model/items/present.h"
#include "model/scout/scout_card_count_reward.h"
#include "model/scout/scout_reward.h"
#include "model/scout/user_scout.h"
#include "platform/paths.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

constexpr char BUNDLE[] = "bundles/event/event_scout_1/";

// A template of the scout event's bundle, with its references to its own templates made to name the provided ones.
std::string BundleText(const std::string& name) {
  std::ifstream file(Paths::Content() / (BUNDLE + name + ".xml"));
  std::stringstream text;
  text << file.rdbuf();
  std::string xml = text.str();
  // The search resumes at the place just rewritten, which no longer matches, so the loop moves on
  // and ends. A reference that starts "./ScoutOrbStatus" comes to start
  // "ScoutBundle/ScoutOrbStatus". A file that cannot be opened leaves the text empty, and nothing
  // is reported here.
  for (std::size_t at = xml.find("\"./"); at != std::string::npos; at = xml.find("\"./", at)) {
    xml.replace(at, 3, "\"ScoutBundle/");
  }
  return xml;
}

class ScoutDisplays : public ScreenTest {
 protected:
  ScoutDisplays() {
    LoadTable("users", {{"id", "is_rookie"}, {1, false}});
    LoadTable("user_scouts", {{"id", "user_id", "sp", "max_sp", "fever_kind"}, {1, 1, 10, 10, 2}});
    // The bundle's templates that others include, as the download would make them known.
    for (const char* name : {"ScoutResultRewardItem", "ScoutOrbStatus", "ScoutPopupFailed"}) {
      // The prefix has to be the one that BundleText writes into the references, or the included
      // templates would not be found under their names.
      const std::string path = std::string("ScoutBundle/") + name;
      AddTemplateFile(Template::NormalizePath(path), TemplateNode::Parse(BundleText(name), path));
    }
  }

  // The component is taken from the object that ShowXml returns, so T has to sit on the template's
  // top object.
  template <class T>
  Ref<T> ShowBundle(const std::string& name) {
    return &*ShowXml(BundleText(name))->Get<T>();
  }

  // Reads the object's own flag and not its parents', and needs the id to exist in the shown tree.
  bool Active(std::string_view id) const { return root->FindById(id)->ActiveSelf(); }

  void RunSeconds(float seconds) {
    // Each frame counts as a sixtieth of a second, so a part of a frame at the end is run as a
    // whole one.
    for (float passed = 0; passed < seconds; passed += 1.0f / 60) RunFrame();
  }
};

TEST_F(ScoutDisplays, ThePrepareFooterOffersTheButtonsThatSpAndTheFullForceScoutAllow) {
  const Ref<ScoutPrepareFooter> footer = ShowBundle<ScoutPrepareFooter>("ScoutPrepareFooter");
  struct Case {
    bool recover;
    bool full;
    std::vector<bool> shown;  // scout beside, scout alone, SP beside, SP alone, full force
  };
  // The full-force scout decides between the button that stands beside it and the one that stands
  // alone, and the recovery flag decides whether that button scouts or recovers SP. One of the
  // four is shown in each case.
  const Case cases[] = {{false, true, {true, false, false, false, true}},
                        {false, false, {false, true, false, false, false}},
                        {true, true, {false, false, true, false, true}},
                        {true, false, {false, false, false, true, false}}};
  for (const Case& c : cases) {
    c.recover ? footer->SetViewRecoverStamina(c.full) : footer->SetViewNormal(c.full);
    const std::vector<bool> shown = {Active("m_BtnScoutMin"), Active("m_BtnScoutCenter"),
                                     Active("m_BtnStaminaRecoverMin"), Active("m_BtnStaminaRecoverCenter"),
                                     Active("m_BtnFullScout")};
    EXPECT_EQ(shown, c.shown) << "recover " << c.recover << ", full " << c.full;
  }

  footer->SetViewNormal(true);
  // SetStamina changes the view by itself: at 0 the recovery button takes the scout button's
  // place, and the full-force button set just before stays.
  footer->SetStamina(0);
  EXPECT_TRUE(Active("m_BtnStaminaRecoverMin")) << "out of SP, the recovery stands beside the full-force scout";
  EXPECT_TRUE(Active("m_BtnFullScout"));
  EXPECT_EQ(Get<Label>("m_StaminaCurrentValLabel")->PlainText(), "0");

  // A time left is passed as the zero date plus the span, so 95 seconds read 01:35.
  footer->SetStaminaRecoverRemainTime(DateTime::MinValue() + TimeSpan::FromSeconds(95));
  EXPECT_TRUE(Active("m_StaminaRecoverTimeBallon"));
  EXPECT_EQ(Get<Label>("m_StaminaRecoverTimeLabel")->PlainText(), "01:35");
  // The fixture's max_sp is 10, so this is the maximum: the balloon goes although no new time was
  // given, and the scout button comes back.
  footer->SetStamina(10);
  EXPECT_FALSE(Active("m_StaminaRecoverTimeBallon")) << "at the maximum nothing is counting";
  EXPECT_TRUE(Active("m_BtnScoutMin"));
  footer->SetStaminaRecoverRemainTime(DateTime::MinValue());
  EXPECT_FALSE(Active("m_StaminaRecoverTimeBallon"));
}

TEST_F(ScoutDisplays, TheGaugesFollowTheFeverAndThePowerUpAndHideWhenTheyEnd) {
  const Ref<ScoutVariousGaugeHeader> header = ShowBundle<ScoutVariousGaugeHeader>("ScoutVariousGaugeHeader");
  // The fixture's row has fever_kind 2, for which the gauge under ticketRoot shows and
  // criticalRoot stays hidden.
  header->Init();
  const Ref<SceneObject> ticket = root->FindById("ticketRoot");
  // Inactive objects are included so that the item is found whatever its state. The reference is
  // kept, and the same item is checked as it hides and shows again.
  const Ref<SceneObject> item = ticket->GetInChildren<ScoutVariousGaugeItem>(Inactive::Include)->Object();
  EXPECT_TRUE(item->ActiveInHierarchy()) << "a ticket fever has its own gauge";
  EXPECT_FALSE(root->FindById("criticalRoot")->ActiveSelf());

  // The first span is what is left and the second the whole length: 75 of 300 seconds fill 0.25.
  header->OnUpdateFeverGauge(TimeSpan::FromSeconds(75), TimeSpan::FromSeconds(300));
  EXPECT_FLOAT_EQ(item->FindById("gaugeValue")->Get<Sprite>()->FillAmount(), 0.25f);
  EXPECT_EQ(item->FindById("timeLabel")->Get<Label>()->PlainText(), "01:15");
  header->OnUpdateFeverGauge(TimeSpan::Zero(), TimeSpan::FromSeconds(300));
  EXPECT_FALSE(item->ActiveSelf()) << "an ended fever hides its gauge";
  // Time left alone decides whether the gauge shows. The length only divides, and a length of zero
  // has to give an empty gauge rather than a division by zero.
  header->OnUpdateFeverGauge(TimeSpan::FromSeconds(10), TimeSpan::Zero());
  EXPECT_TRUE(item->ActiveSelf()) << "a new fever shows it again";
  EXPECT_FLOAT_EQ(item->FindById("gaugeValue")->Get<Sprite>()->FillAmount(), 0) << "no length, no share";

  const Ref<SceneObject> power = root->FindById("powerRoot");
  header->OnUpdateScoutPowGauge(TimeSpan::FromSeconds(60), TimeSpan::FromSeconds(600), PlayerText("ゆうしゃ"));
  EXPECT_TRUE(power->FindDeep("usedMemberSceneObject")->ActiveSelf());
  header->OnUpdateScoutPowGauge(TimeSpan::FromSeconds(59), TimeSpan::FromSeconds(600), PlayerText());
  EXPECT_FALSE(power->FindDeep("usedMemberSceneObject")->ActiveSelf()) << "no name, no line of who started it";
  header->OnUpdateScoutPowGauge(TimeSpan::Zero(), TimeSpan::FromSeconds(600), PlayerText());
  EXPECT_FALSE(power->ActiveSelf());
}

TEST_F(ScoutDisplays, TheOrbStatusShowsRarityHpAndTheEscapeTime) {
  const Ref<ScoutOrbStatus> status = ShowBundle<ScoutOrbStatus>("ScoutOrbStatus");
  status->SetRarity(3);
  EXPECT_EQ(Get<Sprite>("m_Rarity")->SpriteName(), "rarity_r3");
  // Neither 0 nor 6 has a sprite, so the one set for rarity 3 has to survive both calls.
  status->SetRarity(0);
  status->SetRarity(6);
  EXPECT_EQ(Get<Sprite>("m_Rarity")->SpriteName(), "rarity_r3") << "an unknown rarity changes nothing";
  status->SetRarityForFaildPopup(5);
  EXPECT_EQ(Get<Sprite>("m_Rarity")->SpriteName(), "beast_rarity_r5");

  status->SetHP(100, 40, false);
  EXPECT_EQ(Get<Label>("m_NegotiationCountLabel")->PlainText(), "40/100");
  EXPECT_FLOAT_EQ(Get<Bar>("m_NegotiationProgressBar")->Value(), 0.4f);
  // The last argument asks for a moving gauge: the bar still stands at 0.4 right after the call
  // and reaches 10 of 100 within the second that follows.
  status->SetHP(100, 10, true);
  EXPECT_FLOAT_EQ(Get<Bar>("m_NegotiationProgressBar")->Value(), 0.4f) << "the gauge waits before it moves";
  RunSeconds(1.0f);
  EXPECT_NEAR(Get<Bar>("m_NegotiationProgressBar")->Value(), 0.1f, 1e-4);
  // With a maximum of zero there is no share to divide out, and the bar has to read 0.
  status->SetHP(0, 0, false);
  EXPECT_FLOAT_EQ(Get<Bar>("m_NegotiationProgressBar")->Value(), 0) << "nothing to negotiate draws an empty gauge";

  status->SetEscapeTime(DateTime::MinValue() + TimeSpan::FromSeconds(9 * 60 + 5));
  EXPECT_EQ(Get<Label>("m_TimeLabel")->PlainText(), "09:05");
}

TEST_F(ScoutDisplays, TheSimpleStatusShowsTheLostPartBeforeTheUnderBarShrinks) {
  ShowXml(R"(<Object component="ScoutOrbStatusSimple">
      <Sprite id="m_RaritySprite" sprite="beast_rarity_r1"/><Label id="m_EnemyNameLabel"/><Label id="m_LvLabel"/>
      <Gauge id="m_HpBar"/><Sprite id="m_HpUnderBar" sprite="gauge_red" size="300 10"/></Object>)");
  const auto simple = root->GetInChildren<ScoutOrbStatusSimple>();
  simple->SetRarity(ScoutOrbStatusSimple::RarityUIType::N);
  EXPECT_EQ(Get<Sprite>("m_RaritySprite")->SpriteName(), "beast_rarity_r1");
  simple->SetRarity(ScoutOrbStatusSimple::RarityUIType::SR);
  EXPECT_EQ(Get<Sprite>("m_RaritySprite")->SpriteName(), "beast_rarity_r3");
  simple->SetLv(12);
  EXPECT_EQ(Get<Label>("m_LvLabel")->PlainText(), "Lv.12");

  simple->SetHP(100, 100);
  // The hit leaves 0 of 100. At 0.7 seconds the front bar is already empty while the under-bar
  // keeps its full width, and by 1.5 seconds in all the under-bar has shrunk to nothing through
  // its x scale.
  simple->OnDamage(0, 100);
  RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(Get<Bar>("m_HpBar")->Value(), 0);
  EXPECT_FLOAT_EQ(root->FindById("m_HpUnderBar")->LocalScale().x, 1) << "the under-bar still shows what was lost";
  RunSeconds(0.8f);
  EXPECT_NEAR(root->FindById("m_HpUnderBar")->LocalScale().x, 0, 1e-4);
}

TEST_F(ScoutDisplays, HooksWithNothingBoundDoNothing) {
  const auto button = SceneObject::Create("attack")->AddComponent<ScoutAttackBtn>();
  // Nothing is bound yet, so this call has to pass quietly; the count of 1 at the end comes from
  // the second call alone.
  button->Event_AttackAction();
  int attacks = 0;
  button->m_AttackAction = [&] { ++attacks; };
  button->Event_AttackAction();
  EXPECT_EQ(attacks, 1);
}

TEST_F(ScoutDisplays, AGoalShowsItsRewardHowFarItIsAndWhetherItWasReached) {
  ShowXml(BundleText("ScoutResult"));
  const auto goal = Get<ScoutResultMissionItemCtrl>("goalTotal");
  Rec<ScoutCardCountReward> reward = ScoutCardCountReward::Make([](ScoutCardCountReward& row) {
    row.Point = 5;
    row.Amount = 3;
  });
  // Two are still to go of a stretch of 5, so the bar stands at (5 - 2) / 5 = 0.6, while the goal
  // of 10 appears only in its label.
  goal->Init(*reward, false, 2, 10, 5, "スライムナイト");
  EXPECT_EQ(goal->Object()->FindById("itemNameLabel")->Get<Label>()->PlainText(), "報酬：  3個");
  EXPECT_EQ(goal->Object()->FindById("missionRemainCountLabel")->Get<Label>()->PlainText(), "あと 2 回");
  EXPECT_EQ(goal->Object()->FindById("missionGoalCountLabel")->Get<Label>()->PlainText(), "総スカウト成功数：10");
  EXPECT_FLOAT_EQ(goal->Object()->FindById("missionRemainCountBar")->Get<Slider>()->Value(), 0.6f);
  EXPECT_TRUE(goal->Object()->FindById("unachievementStampObject")->ActiveSelf());

  reward = reward->With([](ScoutCardCountReward& row) { row.Amount.reset(); });
  // Nothing is left and the stretch is 0, a case that the plain division could not answer. The
  // amount was cleared above, so its label keeps the unit without a number.
  goal->Init(*reward, true, 0, 10, 0, "スライムナイト");
  EXPECT_EQ(goal->Object()->FindById("itemNameLabel")->Get<Label>()->PlainText(), "報酬：  個");
  EXPECT_EQ(goal->Object()->FindById("missionRemainCountLabel")->Get<Label>()->PlainText(), "あと 0 回");
  EXPECT_FLOAT_EQ(goal->Object()->FindById("missionRemainCountBar")->Get<Slider>()->Value(), 1)
      << "a reward reached exactly now fills the bar";
  EXPECT_TRUE(goal->Object()->FindById("achievementStampObject")->ActiveSelf());
}

// The rewards stand in one row across the screen: a result of more shows what the row holds, centred.
TEST_F(ScoutDisplays, AResultOfMoreRewardsThanTheRowHoldsShowsWhatItHolds) {
  const auto result = ShowXml(BundleText("ScoutResult"))->Get<ScoutResultCtrl>();
  const Rec<Present> sp = Present::Make([](Present& present) {
    present.ItemId = ScoutResultRewardItemCtrl::STAMINA_ITEM_ID;
    present.Amount = 1;
  });
  // Far more than fit, all the same record: the row stops at four, reward_0 to reward_3, and being
  // centred puts the first and last at opposite x positions.
  result->ShowReward(RecList<Present>(30000, sp));
  RunFrame();
  EXPECT_TRUE(root->FindDeep("reward_3"));
  EXPECT_FALSE(root->FindDeep("reward_4"));
  EXPECT_FLOAT_EQ(root->FindDeep("reward_0")->LocalPosition().x, -root->FindDeep("reward_3")->LocalPosition().x);
}

TEST_F(ScoutDisplays, ARewardOfScoutPointsShowsOnlyItsMarker) {
  const auto result = ShowXml(BundleText("ScoutResult"))->Get<ScoutResultCtrl>();
  const Rec<Present> sp = Present::Make([](Present& present) {
    present.ItemId = ScoutResultRewardItemCtrl::STAMINA_ITEM_ID;
    present.Amount = 1;
  });
  result->ShowReward({sp, sp});
  EXPECT_TRUE(result->Reward()->ActiveSelf());

  const Ref<SceneObject> first = root->FindDeep("reward_0");
  // The object is used right below, so the test stops here if it was not made.
  ASSERT_TRUE(first);
  // The marker replaces both the icon and the amount, even though the present has an amount of 1.
  EXPECT_TRUE(first->FindById("stamina")->ActiveSelf());
  EXPECT_FALSE(first->FindById("itemIcon")->ActiveSelf());
  EXPECT_FALSE(first->FindById("amountLabel")->ActiveSelf());
  EXPECT_TRUE(root->FindDeep("reward_1")) << "one item for each present, named by its place";
}

TEST_F(ScoutDisplays, TheHomePanelCountsThePointsToTheNextRewardAndToTheNextRoundOfTheLoop) {
  const std::string info = "ScoutBundle/ScoutEventInfo";
  // The fixture does not register this template, so it has to be added before the panel is shown.
  AddTemplateFile(Template::NormalizePath(info), TemplateNode::Parse(BundleText("ScoutEventInfo"), info));
  // The term runs from yesterday to tomorrow, so the event is open at the test's time.
  LoadTable("scout_events",
            {{"id", "term_from", "term_to"}, {1, Cell(Times::Now().AddDays(-1)), Cell(Times::Now().AddDays(1))}});
  const Ref<SceneObject> panel = ShowXml(BundleText("ScoutInfoRoot"));
  const Ref<ScoutEventComponent> home = SceneObject::Create("ScoutEventComponent")->AddComponent<ScoutEventComponent>();
  home->SetInfoRootUi(panel);

  // Item rewards of 5: fixed at 100, 300 and 600 and a loop of 500 after them; else a loop alone, of 5, 1 or 0 points.
  const auto loadRewards = [](int set) {
    const std::initializer_list<Data> columns{"id", "scout_event_id", "kind", "point", "item_id", "amount"};
    if (set == 0) {
      LoadTable("scout_rewards",
                {columns, {1, 1, 1, 100, 31, 5}, {2, 1, 1, 300, 31, 5}, {3, 1, 1, 600, 31, 5}, {4, 1, 3, 500, 31, 5}});
    } else {
      // The set picks the loop's points: 1 gives 5, 2 gives 1 and 3 gives 0. The array's first
      // entry only fills the place of set 0, which the branch above handles.
      LoadTable("scout_rewards", {columns, {1, 1, 3, std::array{0, 5, 1, 0}[set], 31, 5}});
    }
  };
  // The bar shows the share of the current stretch already covered. At 250 points the stretch runs
  // from 100 to 300, so 50 are needed and 150 / 200 gives 0.75. At 700 the loop has begun at 600,
  // so 400 are needed up to 1100 and 100 / 500 gives 0.2. At exactly 1100 a new round starts
  // empty. In a loop of 5 alone, 7 points are 2 into the second round: 3 needed, 0.4 covered.
  const struct {
    int rewards, points;
    std::string needed;
    float progress;
  } cases[] = {
      {0, 0, "100人", 0},
      {0, 250, "50人", 0.75f},
      {0, 700, "400人", 0.2f},
      {0, 1100, "500人", 0},
      // A loop with nothing before it counts from nothing; one of a single point pays at each; one of none, never.
      {1, 7, "3人", 0.4f},
      {2, 3, "1人", 0},
      {3, 7, "0人", 0},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.points);
    loadRewards(one.rewards);
    // The rewards and the player's points are both loaded before the panel is told to show them,
    // since each case reuses the same panel.
    LoadTable("user_scouts", {{"id", "user_id", "point"}, {1, 1, one.points}});
    home->ShowScoutNextReward();
    RunFrame();
    EXPECT_EQ(Get<Label>("m_NextNumLabel")->PlainText(), one.needed);
    EXPECT_NEAR(Get<Bar>("m_ProgressBar")->Value(), one.progress, 1e-4);
    EXPECT_EQ(Get<Label>("m_NextRewardAmount")->PlainText(), "×5");
  }
}

}  // namespace
}  // namespace olvane
