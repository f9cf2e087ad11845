// Uses of a player's text that must not compile: each would let what a player typed be read as mark-up of ours, or
// send and compare a text that is not what was typed. The build compiles this file once for each case, and once with
// REFUSED=0 to show that the rest of it is sound.
#include <string>

#include "base/format.h"
#include "base/player_text.h"
#include "engine/widgets/label.h"

namespace olvane {

inline void Uses(Label& label, const PlayerText& name) {
  label.SetText(name);
  label.SetText(Format("[FF0000]{0}[-]", name));
  const std::string typed = name.Typed();
#if REFUSED == 1
  const std::string text = name;
#elif REFUSED == 2
  label.SetText("[FF0000]" + name);
#elif REFUSED == 3
  label.SetText(std::string_view(name));
#elif REFUSED == 4
  const PlayerText fromOurs = std::string("[FF0000]");
#elif REFUSED == 5
  const bool same = name == typed;
#endif
}

}  // namespace olvane
