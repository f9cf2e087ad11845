#include "shell/dialogs/alert.h"

#include <algorithm>
#include <string_view>

namespace olvane {
namespace {

constexpr int LEAST_HEIGHT = 272;
constexpr int ONE_BUTTON_MARGIN = 100;
constexpr int ONE_BUTTON_ROW_Y = 440;
constexpr int BUTTON_ROW_HEIGHT = 120;
constexpr int BUTTON_ROW_RISE = 100;

// Blank lines around a message only pushed it to the middle of a window of fixed height; this window grows with its
// text instead, so they would only make it taller.
std::string_view WithoutBlankLinesAround(std::string_view message) {
  const std::size_t first = message.find_first_not_of("\r\n");
  if (first == std::string_view::npos) return {};
  return message.substr(first, message.find_last_not_of("\r\n") - first + 1);
}

}  // namespace

DEFINE_COMPONENT(Alert);

void Alert::Show(const std::string& message, Layout layout) {
  SetActive(true);
  contentLabel->SetText(std::string(WithoutBlankLinesAround(message)));
  closeRoot->SetActive(layout == Layout::Close);
  decideCancelRoot->SetActive(layout == Layout::DecideCancel);
  customRoot->SetActive(layout == Layout::Custom);

  const int textHeight = contentLabel->Object()->Size().y;
  const bool rowInside = layout == Layout::DecideCancel || layout == Layout::Custom;
  const int height = std::max(LEAST_HEIGHT, textHeight + (rowInside ? LEAST_HEIGHT : ONE_BUTTON_MARGIN));
  const float top = frame->LocalPosition().y;
  frame->SetHeight(height);
  contentLabel->Object()->SetLocalY(top - (height - (rowInside ? BUTTON_ROW_HEIGHT : 0)) / 2);
  closeRoot->SetLocalPosition(0, ONE_BUTTON_ROW_Y - height);
  decideCancelRoot->SetLocalY(top - height + BUTTON_ROW_RISE);
  customRoot->SetLocalY(top - height + BUTTON_ROW_RISE);
  content->SetLocalY(height / 2 - top);
}

}  // namespace olvane
