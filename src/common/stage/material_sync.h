#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

// Fields that clips animate and these components hand on, each frame, to a widget or a 3D surface.
namespace olvane {

class Surface;
class Widget;

// Tints a widget, and greys it from a grey scale of one half up.
class SyncAnimation : public Component {
  COMPONENT(SyncAnimation, Component);

 public:
  void SetColor(float red, float green, float blue, float alpha, bool isAlphaSet);

  float r = 1, g = 1, b = 1, a = 1;
  float grayScale = 0;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Widget> widget;
};

// Tints a widget's own drawing, leaving what lies below it as it is.
class SyncMaterialAnimation : public Component {
  COMPONENT(SyncMaterialAnimation, Component);

 public:
  float r = 1, g = 1, b = 1, a = 1;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Widget> widget;
};

// Scrolls the picture of a widget.
class SyncUVOffset : public Component {
  COMPONENT(SyncUVOffset, Component);

 public:
  float uOffset = 0, vOffset = 0;

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<Widget> widget;
};

// The colour of a 3D surface's material; by default only written when it changes.
class MaterialSyncMainColor : public Component {
  COMPONENT(MaterialSyncMainColor, Component);

 public:
  Vec4 MainColor{1};
  Vec4 Old{-1};
  bool IsUpdateOnlyChange = true;

 private:
  void LateUpdate() override;
};

// The texture scale (x, y) and offset (z, w) of a 3D surface's material.
class MaterialSyncTexST : public Component {
  COMPONENT(MaterialSyncTexST, Component);

 public:
  Vec4 Tex_ST{1, 1, 0, 0};
  Vec4 Old{-1};
  bool IsUpdateOnlyChange = true;

 private:
  void LateUpdate() override;
};

// A texture widget, else a sprite, else a label, else any widget of the object.
Ref<Widget> FindSyncedWidget(const SceneObject& object);

}  // namespace olvane
