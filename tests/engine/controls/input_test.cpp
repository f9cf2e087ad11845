/*
 * Drives text fields through a simulated player and window, and compares the field's value, the
 * label that shows it and the caret. Text reaches a field in three ways here: typed, pasted from
 * the clipboard, or composed by an input method and then committed. A field that is done with is
 * destroyed at once, so that the next one shown in the same test is the only one to take the keys.
 */
#include "engine/controls/input.h"

#include "engine/input/app_events.h"
#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using InputTest = ScreenTest;

TEST_F(InputTest, TypedAndPastedTextKeepsToTheFieldsRules) {
  // The limit counts a character outside the basic plane as two: あ𠮷 makes 3, and a second 𠮷 would
  // make 5, over the limit of 4. The い after it would still fit but is dropped as well, so the
  // text is cut at the first character that does not fit. A CR LF pair counts as one break.
  const struct {
    const char *attributes, *typed, *value;
  } cases[] = {
      {R"(limit="4")", "あいうえお", "あいうえ"},
      {R"(limit="4")", "あ𠮷𠮷い", "あ𠮷"},
      {"", "a\r\nb", "a b"},
      {R"(multiline="true")", "a\r\nb", "a\nb"},
      {R"(multiline="true" breaks="false")", "a\r\nb", "a b"},
      {R"(digitsOnly="true")", "1a２", "12"},
      // Every full-width digit is its digit, and the characters on either side of the digits are none.
      {R"(digitsOnly="true")", "０１２３４５６７８９", "0123456789"},
      {R"(digitsOnly="true")", "/0９9:／：", "099"},
      {"", "[FF0000]赤", "[FF0000]赤"},
  };
  for (const auto& [attributes, typed, value] : cases) {
    // The starting 9 has to be replaced by the typing; if it were kept, the results would begin
    // with it.
    const Ref<Input> field = ShowXml(std::string("<Input value=\"9\" ") + attributes + "/>")->Get<Input>();
    EXPECT_EQ(field->Value().Typed(), "9");
    player.Type(typed);
    EXPECT_EQ(field->Value().Typed(), value);
    window.SetClipboardText(typed);
    // Select all, then paste over it, so the pasted text must pass the same rules from the same
    // start.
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
  // This Enter belongs to the composition: it adds no submit to the events, and the uncommitted
  // text adds no change.
  player.Post({.type = WindowEvent::Type::Composition, .text = "ほのお"}).PressKey(Key::Enter).Sees("ほのおのデッキ");
  // The committed 炎 takes the place of the composition, and Delete then removes the の after the
  // caret.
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

// A field of more lines than it shows slides them by whole lines: the line at its top stands whole, never cut through
// its letters, and the caret's line is in view.
TEST_F(InputTest, AFieldOfManyLinesShowsItsTopLineWhole) {
  const Ref<SceneObject> field = ShowXml(R"(<Input multiline="true" size="520 110"/>)");
  const Ref<Label> text = field->FindById("text")->Get<Label>();
  const Ref<SceneObject> caret = field->FindById("caret");
  const Rect view = Placement(*text->Object()->Parent()).Bounds();
  const float line = static_cast<float>(text->FontSize() + text->LineSpacing());
  const float atStart = text->Object()->LocalPosition().y;
  std::string typed = "一行目";
  player.Type(typed);
  for (const char* next : {"二行目", "三行目", "四行目", "五行目", "六行目"}) {
    player.Type(typed += std::string("\n") + next);
    const float slid = text->Object()->LocalPosition().y - atStart;
    EXPECT_NEAR(slid / line, std::round(slid / line), 0.01) << next << ": slid " << slid << " for lines of " << line;
    const Rect at = Placement(*caret).Bounds();
    EXPECT_TRUE(view.Contains(at.min) && view.Contains(at.max)) << next << ": the caret is out of view";
  }
  // A text that stayed put would pass the whole-line check above with a slide of 0.
  EXPECT_GT(text->Object()->LocalPosition().y - atStart, line) << "never slid";
}

}  // namespace
}  // namespace olvane
