#include "shell/dialogs/alert.h"

#include <algorithm>
#include <string_view>

#include "base/per_run.h"

namespace olvane {
namespace {

// A window is its text between two margins, and under it, when the layout has buttons, their row: its middle
// ROW_RISE above the frame's bottom edge, on a strip of ROW_STRIP that the text stays above. Every layout with buttons
// takes the same room for its row, so that no row can hang over the edge or meet the text, however long the text.
constexpr int LEAST_HEIGHT = 272;
constexpr int TEXT_ROOM = 100;
constexpr int ROW_ROOM = 172;
constexpr int ROW_STRIP = 120;
constexpr int ROW_RISE = 100;

// Blank lines around a message only pushed it to the middle of a window of fixed height; this window grows with its
// text instead, so they would only make it taller.
std::string_view WithoutBlankLinesAround(std::string_view message) {
  const std::size_t first = message.find_first_not_of("\r\n");
  if (first == std::string_view::npos) return {};
  return message.substr(first, message.find_last_not_of("\r\n") - first + 1);
}

PerRun<Event<const std::string&>> shown;

}  // namespace

DEFINE_COMPONENT(Alert);

Event<const std::string&>& Alert::Shown() { return *shown; }

void Alert::Show(const std::string& message, Layout layout) {
  SetActive(true);
  contentLabel->SetText(std::string(WithoutBlankLinesAround(message)));
  Shown()(contentLabel->PlainText());
  closeRoot->SetActive(layout == Layout::Close);
  decideCancelRoot->SetActive(layout == Layout::DecideCancel);
  customRoot->SetActive(layout == Layout::Custom);

  const int textHeight = contentLabel->Object()->Size().y;
  const bool hasRow = layout != Layout::NoButton;
  const int height = std::max(LEAST_HEIGHT, textHeight + TEXT_ROOM + (hasRow ? ROW_ROOM : 0));
  const float top = frame->LocalPosition().y;
  const float rowY = top - height + ROW_RISE;
  frame->SetHeight(height);
  contentLabel->Object()->SetLocalY(top - (height - (hasRow ? ROW_STRIP : 0)) / 2);
  closeRoot->SetLocalPosition(0, rowY);
  decideCancelRoot->SetLocalY(rowY);
  customRoot->SetLocalY(rowY);
  content->SetLocalY(height / 2 - top);
}

}  // namespace olvane
