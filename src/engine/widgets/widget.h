#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/drawable.h"

namespace olvane {

class Texture;

// Something in the interface that fills its object's box. On its own it draws nothing, but can fade and order a group.
//
// A side of the box that nobody has set follows what the widget shows.
class Widget : public Drawable {
  COMPONENT(Widget, Drawable);

 public:
  Role GetRole() const final { return Role::Widget; }

  // Tints this widget alone. To fade it together with its children, use SetAlpha.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }
  bool IsAdditive() const { return additive; }
  void SetAdditive(bool value) { additive = value; }

  Vec2 Size() const { return Object()->Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  // Makes both sides follow what it shows again.
  void UseNaturalSize();

 protected:
  // The size that it wants, given the sides that are set; a side that is free is 0 in `given`.
  virtual Vec2 SizeFor(Vec2 given) const { return given; }
  // Which sides follow the content.
  virtual glm::bvec2 FreeSides() const { return free; }
  // To be called when SizeFor would answer differently.
  void Refit();
  void UsePaint(Canvas& canvas, const Texture* texture, int level = 0) const;

  void FitBox() override;
  void OnResized() override;
  void CopyFrom(const Component& original) override;

 private:
  Color color;
  bool grey = false;
  bool additive = false;

  bool loaded = false;
  glm::bvec2 free{false};
  Vec2 fitted{0};  // the size that Refit last saw or set
};

}  // namespace olvane
