#include <regex>

#include "base/text.h"
#include "common/story/story_manager.h"
#include "engine/widgets/label.h"
#include "model/account/users_api.h"
#include "model/user/user.h"
#include "startup/tutorial/game_tutorial_script.h"
#include "startup/tutorial/screens.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using Type = TutorialData::TutorialType;

// The longest name that the name page takes.
constexpr char LONGEST_NAME[] = "ミルミルミルミルミル";
// The dialog's text, and the colours that a line marks its words with.
const std::regex COLOUR("\\[(633b08|ef273a|ff5776|526deb|009ffa|ff4545|ff5400|098106|03a4e5)\\]");
const std::regex ANY_COLOUR("\\[[0-9a-fA-F]{6}\\]");

struct List {
  const char* name;
  TutorialSteps (GameTutorialScript::*make)();
  std::size_t steps;
};

class TutorialLinesJourney : public JourneyTest {
 protected:
  TutorialLinesJourney() : JourneyTest("new_player") {}

  // A new player holding the draw's orb, the tutorial's deck and the longest name.
  void BecomeANewPlayer() {
    player.Tap("startButton");
    WaitForPage<TutorialPage>();
    const Coroutine<Data> named = UsersApi::RegisterUser(LONGEST_NAME, "");
    player.WaitFor([&] { return !named.IsRunning() && User::Me()->Label.Typed() == LONGEST_NAME; });
  }

  static Ref<Label> Balloon() { return StoryManager::Viewer()->Object()->FindById("TextLabel")->Get<Label>(); }
};

// Every line of the tutorials, as the balloon shows it: its rows as the line breaks them and no more, none shrunk or
// cut, in the dialog's colour with the marks of the script, spoken by the fairy or the guide on the left.
TEST_F(TutorialLinesJourney, EveryLineFitsItsBalloonAndKeepsToTheDialogsColours) {
  BecomeANewPlayer();
  GameTutorialScript script;
  const std::vector<List> lists{
      {"tutorialData1", &GameTutorialScript::tutorialData1, 41},
      {"tutorialData2", &GameTutorialScript::tutorialData2, 27},
      {"tutorialData3", &GameTutorialScript::tutorialData3, 19},
      {"tutorialData4", &GameTutorialScript::tutorialData4, 15},
      {"tutorialData5", &GameTutorialScript::tutorialData5, 53},
      {"tutorialData6", &GameTutorialScript::tutorialData6, 10},
      {"tutorialRecommendGuildData", &GameTutorialScript::tutorialRecommendGuildData, 15},
      {"tutorialMakeGuildData", &GameTutorialScript::tutorialMakeGuildData, 9},
      {"tutorialDragonBattleData1", &GameTutorialScript::tutorialDragonBattleData1, 12},
      {"tutorialDragonBattleData2", &GameTutorialScript::tutorialDragonBattleData2, 6},
      {"tutorialDragonBattleData3", &GameTutorialScript::tutorialDragonBattleData3, 1},
      {"tutorialDragonBattleData4", &GameTutorialScript::tutorialDragonBattleData4, 17},
  };
  const Ref<Label> balloon = Balloon();
  const Vec2 room = balloon->Size();
  int lines = 0;
  for (const List& list : lists) {
    const TutorialSteps steps = (script.*list.make)();
    EXPECT_EQ(steps.size(), list.steps) << list.name;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i].tutorialType != Type::Story) continue;
      const TutorialData::StoryPtr story = steps[i].story();
      const std::string text = story->Text();
      SCOPED_TRACE(fmt::format("{} #{}: {}", list.name, i, text));
      ++lines;
      EXPECT_TRUE(story->_Chara == Story::CHARA::Dozuzu || story->_Chara == Story::CHARA::Arena);
      EXPECT_EQ(story->_CharaPos, Story::CHARA_POS::Left);
      EXPECT_TRUE(text.starts_with("[633b08]"));
      EXPECT_FALSE(Contains(text, "[user_label]"));
      EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), ANY_COLOUR), std::sregex_iterator()),
                std::distance(std::sregex_iterator(text.begin(), text.end(), COLOUR), std::sregex_iterator()))
          << "a colour outside the script's";

      balloon->SetFontSize(story->_Options.FontSize);
      const float row = balloon->Measure("あ").y;
      for (const std::string_view part : Split(text, '\n')) {
        EXPECT_EQ(balloon->Measure(part).y, row) << "the row wraps by itself: " << part;
      }
      EXPECT_LE(balloon->Measure(text).y, room.y) << "the line does not fit its balloon";
    }
  }
  EXPECT_GT(lines, 130);
}

}  // namespace
}  // namespace olvane
