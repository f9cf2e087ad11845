#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/world3d/material.h"

namespace olvane {

// What quads, particles and trails share: a material, which is their own unless they are handed one to share.
class Surface : public Drawable {
  COMPONENT(Surface, Drawable);

 public:
  const MaterialPtr& GetMaterial() const { return material; }
  // Null gives it a plain one of its own.
  void SetMaterial(MaterialPtr value) { material = value ? std::move(value) : std::make_shared<Material>(); }

  // These are of its material.
  TexturePtr GetTexture() const { return material->GetTexture(); }
  void SetTexture(TexturePtr value) { material->SetTexture(std::move(value)); }
  const std::string& SpriteName() const { return material->SpriteName(); }
  void SetSprite(const std::string& value) { material->SetSprite(value); }
  Color GetColor() const { return material->color; }
  void SetColor(Color value) { material->color = value; }
  Vec2 TextureOffset() const { return material->textureOffset; }
  void SetTextureOffset(Vec2 value) { material->textureOffset = value; }
  Vec2 TextureScale() const { return material->textureScale; }
  void SetTextureScale(Vec2 value) { material->textureScale = value; }
  bool IsGrey() const { return material->grey; }
  void SetGrey(bool value) { material->grey = value; }
  bool IsAdditive() const { return material->additive; }
  void SetAdditive(bool value) { material->additive = value; }

 protected:
  void CopyFrom(const Component& original) override;

 private:
  const std::string& MaterialName() const { return material->name; }
  void SetMaterialName(std::string value) { material->name = std::move(value); }
  // A file that ships with the client.
  const std::string& PictureName() const { return picture; }
  void SetPicture(const std::string& value);

  MaterialPtr material = std::make_shared<Material>();
  std::string picture;
};

}  // namespace olvane
