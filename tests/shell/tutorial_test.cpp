#include "model/preferences/setting.h"
#include "shell/tutorial/tutorial_script.h"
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

class TutorialJourney : public JourneyTest {
 protected:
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

}  // namespace
}  // namespace olvane
