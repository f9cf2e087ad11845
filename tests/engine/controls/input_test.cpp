#include "engine/controls/input.h"

#include "engine/input/app_events.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using InputTest = ScreenTest;

TEST_F(InputTest, TypedAndPastedTextKeepsToTheFieldsRules) {
  const struct {
    const char *attributes, *typed, *value;
  } cases[] = {
      {R"(limit="4")", "あいうえお", "あいうえ"},
      {R"(limit="4")", "あ𠮷𠮷い", "あ𠮷"},
      {"", "a\r\nb", "a b"},
      {R"(multiline="true")", "a\r\nb", "a\nb"},
      {R"(digitsOnly="true")", "1a２", "12"},
      {"", "[FF0000]赤", "[FF0000]赤"},
  };
  for (const auto& [attributes, typed, value] : cases) {
    const Ref<Input> field = ShowXml(std::string("<Input value=\"9\" ") + attributes + "/>")->Get<Input>();
    EXPECT_EQ(field->Value().Typed(), "9");
    player.Type(typed);
    EXPECT_EQ(field->Value().Typed(), value);
    window.SetClipboardText(typed);
    player.PressKey(Key::A, true).PressKey(Key::V, true);
    EXPECT_EQ(field->Object()->FindById("text")->Get<Label>()->PlainText(), value);
    field->Object()->DestroyNow();
    EXPECT_FALSE(window.TakesText());
  }
}

TEST_F(InputTest, ACompositionShowsAtTheCaretAndCountsOnceCommitted) {
  const Ref<Input> field = ShowXml(R"(<Input placeholder="名前"/>)")->Get<Input>();
  std::vector<std::string> events;
  field->onChange.Add([&] { events.push_back(field->Value().Typed()); });
  field->onSubmit.Add([&] { events.push_back("submit"); });

  player.Sees("名前").Type("のデッキ").DoesNotSee("名前").PressKey(Key::Home);
  player.Post({.type = WindowEvent::Type::Composition, .text = "ほのお"}).PressKey(Key::Enter).Sees("ほのおのデッキ");
  player.Post({.type = WindowEvent::Type::Text, .text = "炎"}).PressKey(Key::Delete).PressKey(Key::Enter);
  EXPECT_THAT(events, testing::ElementsAre("のデッキ", "炎のデッキ", "炎デッキ", "submit"));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputTest, TheCaretStaysInViewAndEscapeOnlyEndsTheTyping) {
  int backs = 0;
  AppEvents::Back().Add([&] { ++backs; });
  for (const char* xml : {R"(<Input width="200"/>)", R"(<Input width="200" multiline="true"/>)"}) {
    const Ref<SceneObject> field = ShowXml(xml);
    player.Type("とても長くて入りきらない名前");
    EXPECT_TRUE(player.CanSee("caret")) << xml;
    player.PressKey(Key::Escape).DoesNotSee("caret");
    field->DestroyNow();
  }
  EXPECT_EQ(backs, 0);
}

}  // namespace
}  // namespace olvane
