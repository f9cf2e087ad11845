/*
 * Keeps the sides of a widget's box that nobody has set in step with its content. FitBox marks the
 * sides that are zero as free, and Refit then fills in only those; a size set by hand or from
 * outside ends that freedom.
 */
#include "engine/widgets/widget.h"

#include "engine/render/canvas.h"

namespace olvane {

DEFINE_COMPONENT(Widget, FIELDS(color, grey, additive));

void Widget::SetSize(Vec2 size) {
  free = glm::bvec2(false);
  Object()->SetSize(size);
  Refit();
}

void Widget::SetWidth(float width) {
  free.x = false;
  Object()->SetWidth(width);
  Refit();
}

void Widget::SetHeight(float height) {
  free.y = false;
  Object()->SetHeight(height);
  Refit();
}

void Widget::UseNaturalSize() {
  free = glm::bvec2(true);
  Refit();
}

void Widget::FitBox() {
  loaded = true;
  free = glm::equal(Size(), Vec2(0));
  Refit();
}

void Widget::Refit() {
  if (!loaded) return;
  const glm::bvec2 sides = FreeSides();
  fitted = Size();
  if (!glm::any(sides)) return;
  // A box of 200 by 0 asks SizeFor with (200, 0) and takes only the height from the answer.
  // Storing it before SetSize lets OnResized tell this change from one made elsewhere.
  fitted = glm::mix(fitted, SizeFor(glm::mix(fitted, Vec2(0), sides)), sides);
  Object()->SetSize(fitted);
}

void Widget::OnResized() {
  if (!loaded || Size() == fitted) return;
  free = free && glm::equal(Size(), fitted);
  Refit();
}

void Widget::CopyFrom(const Component& original) {
  const auto& widget = static_cast<const Widget&>(original);
  loaded = widget.loaded;
  free = widget.free;
  fitted = widget.fitted;
}

void Widget::UsePaint(Canvas& canvas, const Texture* texture, int level) const {
  canvas.Use(texture, additive ? Blend::Additive : Blend::Normal, grey, level);
}

}  // namespace olvane
