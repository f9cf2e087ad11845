/*
 * Registers the `BitmapFont` component with `font` as its listed field.
 */
#include "social/bitmap_font.h"

namespace olvane {

DEFINE_COMPONENT(BitmapFont, FIELDS(font));

}  // namespace olvane
