/*
 * Holds the component definition of DecorationItem, whose accessors are all inline.
 */
#include "social/decoration_item.h"

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace olvane {

DEFINE_COMPONENT(DecorationItem);

}  // namespace olvane
