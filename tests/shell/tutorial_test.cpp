#include "common/story/story.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "model/preferences/setting.h"
#include "shell/tutorial/tutorial_script.h"
#include "shell/tutorial/tutorial_setting.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using Type = TutorialData::TutorialType;

// Notes which lists are played. Each only saves what the real one leads to, and the first practice fails.
struct NotingScript : TutorialScript {
  TutorialSteps Note(const std::string& name, TutorialSteps steps = {}) {
    played += name + " ";
    return steps;
  }
  TutorialSteps tutorialData1() override { return Note("1", {{Type::Save, TutorialProgress::NameRegister}}); }
  TutorialSteps tutorialData2() override { return Note("2"); }
  TutorialSteps tutorialData3() override { return Note("3"); }
  TutorialSteps tutorialData4() override { return Note("4"); }
  TutorialSteps tutorialData5() override { return Note("5", {{Type::Save, TutorialProgress::BattleEnd}}); }
  TutorialSteps tutorialData6() override { return Note("6", {{Type::Save, TutorialProgress::Recommend}}); }
  TutorialSteps tutorialRecommendGuildData() override { return Note("recommend"); }
  TutorialSteps tutorialMakeGuildData() override { return Note("found"); }
  TutorialSteps tutorialDragonBattleData1() override { return Note("dragon"); }
  TutorialSteps tutorialDragonBattleData2() override {
    TutorialManager::Instance()->isSuccess = ++practices > 1;
    return Note("practice");
  }
  TutorialSteps tutorialDragonBattleData3() override { return Note("advice"); }
  TutorialSteps tutorialDragonBattleData4() override { return Note("end"); }
  Routine StartStory(TutorialData::StoryPtr) override { return {}; }
  Ref<SceneObject> StoryViewer() override { return nullptr; }
  void AddTutorialObject(const Template&) override {}
  void DeleteTutorialObject() override {}
  void TrackTutorialStatus(KsConst::UsageStats::TutorialStatus) override {}

  std::string played;
  int practices = 0;
};

// Its lines stand until they are answered, or for a while, as a player reads them.
struct SpeakingScript : NotingScript {
  Routine StartStory(TutorialData::StoryPtr) override {
    *answered = false;
    return Speak(answered);
  }
  void AnswerStory() override { *answered = true; }
  static Routine Speak(std::shared_ptr<bool> answered) {
    for (float spoken = 0; !*answered && spoken < 3; spoken += Clock::DeltaTime()) co_await NextFrame();
  }
  std::shared_ptr<bool> answered = std::make_shared<bool>(false);
};

class TutorialJourney : public JourneyTest {
 protected:
  // Brings the tray in from the right, 20 a frame, as a window slides in.
  void RunFrame() override {
    JourneyTest::RunFrame();
    if (tray && tray->LocalPosition().x > 0) tray->SetLocalX(std::max(0.0f, tray->LocalPosition().x - 20));
  }
  Ref<SceneObject> tray;

  std::string Play(bool isSkip = false) {
    const auto script = std::make_shared<NotingScript>();
    TutorialManager::UseScript(script);
    TutorialManager::StartTutorial(isSkip);
    player.Wait(1);
    EXPECT_FALSE(TutorialManager::NowTutorial());
    return script->played;
  }
};

TEST_F(TutorialJourney, TheRunnerGoesOnFromTheSavedProgress) {
  if (!server["dragon_battle_settings"].Find(1)) {
    server["dragon_battle_settings"].Insert({{"dragon_battle_active", true}});
  }
  SignIn();
  EXPECT_EQ(Play(), "1 2 3 practice advice practice 4 5 6 recommend ");
  Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::HomeQuest));
  EXPECT_EQ(Play(), "5 6 recommend ");
  Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::MakeGuild));
  EXPECT_EQ(Play(), "found ");
  EXPECT_EQ(Play(true), "6 recommend ");
  EXPECT_EQ(server.Last("init/register_user_label_and_invite_code").Field("label"), "新人1");
}

TEST_F(TutorialJourney, OnlyTheMarkedControlTakesTouchesAndAnEarlyResumeIsLost) {
  Launch();
  Template::Provide(Template::FromText(R"(<Page component="BasePage"><Row gap="40">
      <Button text="スキル"><Add component="TutorialSetting" ActionType="OpenSkillPopup"/></Button><Button text="ほか"/>
    </Row><TutorialOverlay/></Page>)",
                                       "Page/Lesson"));
  OpenPage("Page/Lesson", {}, "UserRegister");
  const Vec2 place = player.Reach("スキル");

  TutorialManager::SetKind(TutorialKind::NewUser);
  const Routine list = TutorialManager::Instance()->showStory({TutorialActionType::OpenSkillPopup, Type::Pause});
  TutorialManager::Resume();
  player.Shot("tutorial/pointing");
  EXPECT_FALSE(player.CanTap("ほか"));
  player.Tap("スキル").Tap("ほか").Wait(1);
  EXPECT_EQ(player.Reach("スキル"), place);
  EXPECT_TRUE(list.IsRunning());
  TutorialManager::Resume(2);
  player.WaitFor([&] { return !list.IsRunning(); });
}

// The control that a line names is lifted over the sheet once it has come to rest with its window, and stands there:
// lifted on its way in, it stayed where the window had brought it by then.
TEST_F(TutorialJourney, AControlComingInIsPointedAtWhereItComesToRest) {
  Launch();
  Template::Provide(Template::FromText(R"(<Page component="BasePage"><Object id="tray">
      <Button text="スキル"><Add component="TutorialSetting" ActionType="OpenSkillPopup"/></Button>
      <Button text="発動" y="-200"><Add component="TutorialSetting" ActionType="InvokeSkill"/></Button>
      <Button text="ドラゴン" y="-400"><Add component="TutorialSetting" ActionType="OpenDragonPopup"/></Button>
    </Object><TutorialOverlay/></Page>)",
                                       "Page/Lesson"));
  OpenPage("Page/Lesson", {}, "UserRegister");
  const Vec2 rest = Placement(*player.Find("スキル")).Bounds().Center();
  tray = World::Find("tray");
  tray->SetLocalX(300);

  TutorialManager::UseScript(std::make_shared<SpeakingScript>());
  TutorialManager::SetKind(TutorialKind::NewUser);
  const auto line = std::make_shared<const Story>(Story::CHARA::Arena, Story::Face::Normal, Story::CHARA_POS::Left,
                                                  "スキルを選んでください");
  const Routine list = TutorialManager::Instance()->showStory({line, TutorialActionType::OpenSkillPopup});
  player.Wait(1);
  EXPECT_EQ(tray->LocalPosition().x, 0);
  EXPECT_EQ(Placement(*player.Find("スキル")).Bounds().Center(), rest) << "lifted before it came to rest";
  player.Tap("スキル").WaitFor([&] { return !list.IsRunning(); });

  // A tap whose action plays a while before it ends the wait takes the line away at once, as the player did what it
  // said.
  const auto script = std::make_shared<SpeakingScript>();
  TutorialManager::UseScript(script);
  const TutorialData::Action plays = [](TutorialManager& manager) {
    manager.waitTime(2, [] { TutorialManager::Instance()->FinishWaitingUserAction(); });
  };
  const Routine acting =
      TutorialManager::Instance()->showStory({line, TutorialData(TutorialActionType::InvokeSkill, plays)});
  player.Wait(1).Tap("発動").Wait(0.2f);
  EXPECT_TRUE(*script->answered) << "the line stood while the tap's action played";
  EXPECT_TRUE(acting.IsRunning());
  player.WaitFor([&] { return !acting.IsRunning(); });

  // A control that comes up only once the line has stood a while is waited for after the line is read: the line is
  // not cut short for it.
  const Ref<SceneObject> late = player.Find("ドラゴン")->GetInParent<TutorialSetting>()->Object();
  late->SetActive(false);
  const Routine waiting = TutorialManager::Instance()->showStory({line, TutorialActionType::OpenDragonPopup});
  player.Wait(1.5f);
  EXPECT_FALSE(*script->answered) << "the line was cut while its control had not come";
  late->SetActive(true);
  player.Wait(2).Tap("ドラゴン").WaitFor([&] { return !waiting.IsRunning(); });
}

}  // namespace
}  // namespace olvane
