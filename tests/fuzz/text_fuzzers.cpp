// Texts that come from outside: the URLs of pages and links, the messages that pages send the app, and labels that
// show what other players wrote.

#include <string>

#include "base/url.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/web/web_view.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

// Two URLs, split at the first newline.
std::pair<std::string, std::string> TwoTexts(std::string_view bytes) {
  const std::size_t split = std::min(bytes.find('\n'), bytes.size());
  return {std::string(bytes.substr(0, split)), std::string(bytes.substr(std::min(split + 1, bytes.size())))};
}

}  // namespace

// A page's link and the page's own address, as long as the page that the page target reads may hold them.
FUZZ_TARGET_SHARING_RUN(url, 64 * 1024) {
  const auto [base, reference] = TwoTexts(bytes);
  Url::Scheme(reference);
  Url::Fragment(reference);
  const std::string withoutFragment = Url::WithoutFragment(reference);
  if (withoutFragment.size() > reference.size()) FuzzFault("a URL grew by losing its fragment");
  if (Url::WithoutQuery(reference).size() > withoutFragment.size()) FuzzFault("a URL grew by losing its query");
  const std::string resolved = Url::Resolve(base, reference);
  Url::Resolve(resolved, reference);
  Url::SameOrigin(base, resolved);
  if (!Url::SameOrigin(resolved, resolved) && Url::SameOrigin(resolved, base)) FuzzFault("origin is not reflexive");
}

// A page's link, as long as the page that the page target reads may hold one.
FUZZ_TARGET_SHARING_RUN(message, 64 * 1024) {
  auto [url, sender] = TwoTexts(bytes);
  const WebMessage message = WebMessage::Parse(url, sender);
  if (message.rawMessage != url || message.senderUrl != sender) FuzzFault("a message lost its URL");
  if (message.path.size() > url.size()) FuzzFault("a message's path is longer than its URL");
  for (const auto& [name, value] : message.args) {
    if (name.size() + value.size() > url.size()) FuzzFault("a message's argument is longer than its URL");
  }
}

// The first byte picks the style and the room, the rest is the label's text.
FUZZ_TARGET_SHARING_RUN(markup, 160 * 1024) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  const std::string_view text = bytes.substr(1);

  const std::vector<MarkedCharacter> marked = ParseMarkup(text);
  int last = -1;
  for (const MarkedCharacter& character : marked) {
    if (character.offset <= last || character.offset >= std::ssize(text)) FuzzFault("a character lies out of place");
    last = character.offset;
  }
  StripMarkup(text);

  // A text of somebody else's, escaped, shows as it stands, in no colour.
  const std::string escaped = EscapeMarkup(text);
  if (StripMarkup(escaped) != text) FuzzFault("an escaped text does not show as it stands");
  const std::vector<MarkedCharacter> plain = ParseMarkup(text, false), shown = ParseMarkup(escaped);
  if (plain.size() != shown.size()) FuzzFault("an escaped text has other characters");
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i].code != shown[i].code || shown[i].color) FuzzFault("an escaped text has other characters");
  }

  const TextStyle style{.fontSize = static_cast<float>(4 + (options & 0x1F)),
                        .letterSpacing = (options & 0x20) ? -3.0f : 0.0f,
                        .bold = (options & 0x40) != 0,
                        .markup = (options & 0x80) == 0};
  const TextLimits limits{.width = (options & 0x3) ? 20.0f * (options & 0x3) : TextLimits::UNLIMITED,
                          .height = (options & 0x4) ? 30.0f : TextLimits::UNLIMITED,
                          .lines = (options >> 3) & 0x3,
                          .excess = static_cast<TextLimits::Excess>((options >> 5) % 3)};
  const TextLayout layout(text, style, limits);
  int end = 0;
  for (const TextLayout::Line& line : layout.Lines()) {
    if (line.begin < end || line.end < line.begin || line.end > std::ssize(layout.Characters())) {
      FuzzFault("a line holds characters out of place");
    }
    end = line.end;
  }
  for (int offset = 0; offset <= std::ssize(text); offset += 7) layout.CaretPosition(offset, {0.5f, 0.5f});
  layout.OffsetAt({10, -10}, {0, 1});
}

}  // namespace olvane
