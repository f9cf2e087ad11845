/*
 * Copies values that clips animate onto a widget or a 3D surface. The work happens in LateUpdate,
 * so changes made in the frame's Update are already in. The widget components look up their target
 * once in Start, while the surface components fetch theirs whenever they write.
 */
#include "common/stage/material_sync.h"

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/surface.h"

namespace olvane {

DEFINE_COMPONENT(SyncAnimation, FIELDS(r, g, b, a, grayScale));
DEFINE_COMPONENT(SyncMaterialAnimation, FIELDS(r, g, b, a));
DEFINE_COMPONENT(SyncUVOffset, FIELDS(uOffset, vOffset));
DEFINE_COMPONENT(MaterialSyncMainColor, FIELDS(MainColor, IsUpdateOnlyChange));
DEFINE_COMPONENT(MaterialSyncTexST, FIELDS(Tex_ST, IsUpdateOnlyChange));

// The order decides which one is driven when an object carries several.
Ref<Widget> FindSyncedWidget(const SceneObject& object) {
  if (const Ref<Picture> picture = object.Get<Picture>()) return picture;
  if (const Ref<Sprite> sprite = object.Get<Sprite>()) return sprite;
  if (const Ref<Label> label = object.Get<Label>()) return label;
  return object.Get<Widget>();
}

void SyncAnimation::SetColor(float red, float green, float blue, float alpha, bool isAlphaSet) {
  r = red;
  g = green;
  b = blue;
  // Without isAlphaSet the present alpha stays, so a fade goes on while the tint changes.
  if (isAlphaSet) a = alpha;
}

void SyncAnimation::Start() { widget = FindSyncedWidget(*Object()); }

void SyncAnimation::LateUpdate() {
  if (!widget) return;
  widget->SetColor({r, g, b, a});
  widget->SetGrey(grayScale >= 0.5f);
}

void SyncMaterialAnimation::Start() { widget = FindSyncedWidget(*Object()); }

void SyncMaterialAnimation::LateUpdate() {
  if (widget) widget->SetColor({r, g, b, a});
}

void SyncUVOffset::Start() { widget = FindSyncedWidget(*Object()); }

void SyncUVOffset::LateUpdate() {
  const Ref<Picture> picture = widget ? widget->Get<Picture>() : nullptr;
  if (!picture) return;
  const Rect uv = picture->UvRect();
  // Keeping the size means that only the window onto the texture moves.
  picture->SetUvRect(Rect::FromSize({uOffset, vOffset}, uv.Size()));
}

void MaterialSyncMainColor::LateUpdate() {
  // Old starts at -1, unlike the default colour of 1, so the first pass writes even if nothing was
  // animated.
  if (IsUpdateOnlyChange && MainColor == Old) return;
  Old = MainColor;
  if (const Ref<Surface> surface = Get<Surface>())
    surface->SetColor({MainColor.x, MainColor.y, MainColor.z, MainColor.w});
}

void MaterialSyncTexST::LateUpdate() {
  if (IsUpdateOnlyChange && Tex_ST == Old) return;
  Old = Tex_ST;
  if (const Ref<Surface> surface = Get<Surface>()) {
    surface->SetTextureScale({Tex_ST.x, Tex_ST.y});
    surface->SetTextureOffset({Tex_ST.z, Tex_ST.w});
  }
}

}  // namespace olvane
