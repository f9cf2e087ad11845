/*
 * Turns event records into story entries and cuts a line's text into the growing steps that its
 * typing shows. The player's label is filled in first, so the steps are cut from the finished text
 * and a placeholder is not typed out.
 */
#include "common/story/story.h"

#include "base/format.h"
#include "base/text.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr std::string_view USER_LABEL = "[user_label]";
constexpr std::string_view closeColorCode = "[-]";
constexpr std::size_t COLOR_CODE_LENGTH = 8;

// "[rrggbb]", in lower case only.
bool StartsWithColorCode(std::string_view text) {
  // In "[633b08]" the first character that is no hex digit is the bracket at index 7. A short text
  // such as "[abc" finds none, so the last test does not read past its end.
  return text.starts_with('[') && text.find_first_not_of("0123456789abcdef", 1) == COLOR_CODE_LENGTH - 1 &&
         text[COLOR_CODE_LENGTH - 1] == ']';
}

}  // namespace

Story::Story(const EventStory& record)
    : Story(record.StoryChara(), record.StoryFace(), record.StoryPos(), record.Text, record.HideOnEnd,
            record.HideBlackSheet, {.CharaNameFromServer = record.CharaNameFromServer}) {
  // A delegating constructor can take no other member initialisers, so these are assigned in the
  // body.
  _StoryName = record.StoryName;
  _EventId = record.EventId;
  _IsMiniTutorialLast = record.IsMiniTutorialLast;
}

Story::Story(CHARA chara, Face face, CHARA_POS pos, std::string text, bool hideOnEnd, bool hideBlackSheet,
             Options options)
    : _Chara(chara),
      _CharaPos(pos),
      _Face(face),
      _HideOnEnd(hideOnEnd),
      _HideBlackSheet(hideBlackSheet),
      _Options(std::move(options)),
      _text(std::move(text)) {}

std::vector<Story> Story::FromRecords(const RecList<EventStory>& records) {
  std::vector<Story> stories;
  for (const Rec<EventStory>& record : records) stories.emplace_back(*record);
  return stories;
}

std::string Story::Text() const {
  return Contains(_text, USER_LABEL) ? Replace(_text, USER_LABEL, User::Me()->Label) : _text;
}

std::vector<std::string> Story::GetStoryTexts() const {
  const std::string text = Text();
  std::vector<std::string> steps;
  bool isColored = false;
  for (std::size_t end = 0; end < text.size();) {
    const std::string_view rest = std::string_view(text).substr(end);
    if (StartsWithColorCode(rest)) {
      end += COLOR_CODE_LENGTH;
      isColored = true;
    } else if (rest.starts_with(closeColorCode)) {
      end += closeColorCode.size();
      isColored = false;
    } else {
      // Moves on by a whole code point, so a step does not end inside a multi-byte character.
      NextCodePoint(text, end);
    }
    std::string step = text.substr(0, end);
    // An open colour is closed in each step. "[633b08]ab[-]" gives "[633b08][-]", "[633b08]a[-]"
    // and "[633b08]ab[-]"; taking in the real closing code then gives the last of these again,
    // which the comparison below drops.
    if (isColored) step += closeColorCode;
    if (steps.empty() || step != steps.back()) steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace olvane
