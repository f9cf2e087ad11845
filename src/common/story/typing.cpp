#include "common/story/typing.h"

#include <memory>

#include "base/per_run.h"
#include "base/text.h"
#include "engine/widgets/label.h"

namespace olvane {

namespace {

// Shared with each routine, so that one which is stopped after the run has ended counts down a counter of its own.
PerRun<std::shared_ptr<int>> typing;

std::shared_ptr<int> Counter() {
  if (!*typing) *typing = std::make_shared<int>(0);
  return *typing;
}

class Typing {
 public:
  Typing() : count(Counter()) { ++*count; }
  ~Typing() { --*count; }
  Typing(const Typing&) = delete;
  Typing& operator=(const Typing&) = delete;

 private:
  std::shared_ptr<int> count;
};

}  // namespace

int TextsBeingTyped() { return *Counter(); }

Routine TypeOut(Host host, Ref<Label> label, std::string text) {
  constexpr float SECONDS_PER_CHARACTER = 0.02f;
  const Typing counted;
  std::string typed;
  label->SetText(typed);
  for (const std::string& character : Characters(text)) {
    label->SetText(typed += character);
    co_await Seconds(SECONDS_PER_CHARACTER);
  }
}

}  // namespace olvane
