#pragma once

#include <memory>
#include <string>

#include "engine/widgets/image_widget.h"

namespace olvane {

// Shows a texture, or a part of it. Without one it shows nothing.
class Picture : public ImageWidget {
  COMPONENT(Picture, ImageWidget);

 public:
  // Null also once the texture has been destroyed.
  std::shared_ptr<Texture> GetTexture() const;
  void SetTexture(std::shared_ptr<Texture> value);
  // From (0, 0) at the texture's bottom left to (1, 1); beyond that it repeats.
  const Rect& UvRect() const { return uv; }
  void SetUvRect(const Rect& value) { uv = value; }

  Vec2 NaturalSize() const override;
  void Draw(Canvas& canvas) override;

 protected:
  void FitBox() override;
  void CopyFrom(const Component& original) override;

 private:
  Vec2 UvOffset() const { return uv.min; }
  void SetUvOffset(Vec2 offset) { uv = Rect::FromSize(offset, uv.Size()); }

  std::string picture;  // what the template names: a file that ships with the client
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
};

}  // namespace olvane
