#include "common/story/typing.h"

#include "base/text.h"
#include "engine/widgets/label.h"

namespace olvane {

Routine TypeOut(Host host, Ref<Label> label, std::string text) {
  constexpr float SECONDS_PER_CHARACTER = 0.02f;
  std::string typed;
  label->SetText(typed);
  for (const std::string& character : Characters(text)) {
    label->SetText(typed += character);
    co_await Seconds(SECONDS_PER_CHARACTER);
  }
}

}  // namespace olvane
