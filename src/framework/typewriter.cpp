/*
 * Puts each prefix on the label in turn and holds it for KsConst::WORD_DURATION seconds, the last
 * one included.
 */
#include "framework/typewriter.h"

#include "engine/widgets/label.h"
#include "framework/ks_const.h"

namespace olvane {

Routine KsCommon::ShowCharImple(Host host, std::vector<std::string> prefixes, Ref<Label> label) {
  for (const std::string& prefix : prefixes) {
    label->SetText(prefix);
    co_await Seconds(KsConst::WORD_DURATION);
  }
}

}  // namespace olvane
