#pragma once

#include <array>
#include <utility>

#include "base/color.h"
#include "base/enum.h"
#include "base/geometry.h"
#include "platform/draw_list.h"

namespace olvane {

class Camera;
class Texture;

NAMED_ENUM(Blend, Normal, Additive);

// Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
inline constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
};

// What a Drawable draws on. It projects through the current camera, applies the inherited alpha and clipping, and
// batches. Both faces of a triangle show.
class Canvas {
 public:
  const Camera& GetCamera() const { return *camera; }

  // Sets how what follows is painted; every Draw begins with it. A null texture is plain colour. `level` picks a
  // reduced copy of the texture (see LevelFor).
  void Use(const Texture* texture, Blend blend = Blend::Normal, bool grey = false, int level = 0);
  // Another image under the same blend and greyness.
  void UseImage(const DrawImage* newImage, int level = 0);

  // In world space. Under a perspective camera they are cut at the near plane, and into cells small enough for the
  // texture not to warp. A triangle's texture coordinates stay within [0, 1].
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  // Corners: bottom left, bottom right, top right, top left. The texture repeats where `uv` leaves [0, 1].
  void Quad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color);

  // In the local space of the object being drawn. `uv` stays within [0, 1].
  void Rectangle(const Rect& area, const Rect& uv, Color bottom, Color top);
  void Rectangle(const Rect& area, const Rect& uv, Color color) { Rectangle(area, uv, color, color); }
  const Rect& Box() const { return box; }
  // The object's size and pivot, which make its box.
  Vec2 Size() const { return size; }
  Vec2 Pivot() const { return pivot; }
  Vec3 ToWorld(Vec2 local) const { return *localToWorld * Vec4(local, 0, 1); }
  // Window pixels for one local unit.
  float PixelsPerUnit() const { return pixelsPerUnit; }
  // Window pixels for one unit of the screen.
  float PixelsPerScreenUnit() const { return pixelsPerScreenUnit; }
  // Moves a local point onto a pixel's corner, so that edges and text stay sharp. A scaled or turned object is left
  // alone, since it would tremble.
  Vec2 Snap(Vec2 local) const { return snaps ? SnapAtAnyScale(local) : local; }
  Vec2 SnapAtAnyScale(Vec2 local) const;
  Rect Snap(const Rect& area) const { return {Snap(area.min), Snap(area.max)}; }
  bool Snaps() const { return snaps; }
  // False when nothing of a local area can show.
  bool MayShow(const Rect& area) const;
  // Whether a local area that does not show lies within `AHEAD_SCREEN_UNITS` of where it would: a card that a strip
  // slides in, or a row that a list scrolls in, is that near a frame or two before it shows.
  bool ShowsSoon(const Rect& area) const;
  // Asks for the pixels of the reduced copy that `Quad` would draw of the texture over these corners, and draws
  // nothing: a picture about to come into sight then shows whole on its first frame, as its pixels are made on threads
  // of their own and drawn only from the frame after.
  // The texture goes into the drawing's list of what was made ahead, so that the window lets go of those pixels too.
  void MakeAhead(const Texture& texture, bool grey, const std::array<Vec3, 4>& corners, const Rect& uv);
  void MakeAhead(const Texture& texture, bool grey, int level);
  // How far, in units of the screen, beyond what shows `ShowsSoon` looks: more than a running strip or a flicked list
  // moves in the few frames that a picture's pixels take to make.
  static constexpr float AHEAD_SCREEN_UNITS = 180;
  // The reduced copy that keeps a texture from glittering when one of its texels covers this many pixels.
  static int LevelFor(float pixelsPerTexel);
  // Memory apart from the component that this drawing reads and the next frame's will read again, such as a text's
  // quads. In a large scene it leaves the processor's cache in between, so the next frame asks for it a few objects
  // ahead. The first three of an object count.
  void Expect(const void* address, std::size_t bytes) {
    if (expectedCount < EXPECTED) expected[expectedCount++] = {address, bytes};
  }

 private:
  friend class Renderer;

  struct Span {
    const void* address = nullptr;
    std::size_t bytes = 0;
  };
  static constexpr int EXPECTED = 3;

  // A vertex after projection: (x / w, y / w) is its pixel.
  struct Projected {
    Vec4 position;
    Vec2 uv;
    Color color;

    Vec2 OnWindow() const { return Vec2(position) / position.w; }
    Projected Toward(const Projected& other, float share) const;
  };

  void BeginFrame(PixelSize windowSize);
  void BeginCamera(const Camera& newCamera);
  // `clipOnScreen` is null when only the viewport clips.
  void BeginObject(const Mat4& transform, Vec2 objectSize, Vec2 objectPivot, float inheritedAlpha,
                   const Rect* clipOnScreen);

  Pixel Pack(Color color);
  Pixel Packed(Color color) const;
  void SetAlpha(float value);
  void SetClip(const PixelRect& value);
  void OpenBatch(bool quads);
  int AddToBatch(int vertexCount, int indexCount, bool quads);
  void RectangleInScene(const Rect& area, const Rect& uv, Color bottom, Color top);
  void FlatQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Pixel bottom, Pixel top);
  void WorldQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color bottom, Color top);
  int LevelOfQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Vec2 ofTexture) const;
  void CutAtNearPlane(const std::array<Projected, 3>& corners);
  void Subdivide(const Projected& a, const Projected& b, const Projected& c, int cutsLeft);
  bool OutsideClip(Vec2 min, Vec2 max) const;
  static bool Outside(const PixelRect& rect, Vec2 min, Vec2 max, float grownBy);
  // The area's reach on the window, as a centre and a half size in pixels.
  std::pair<Vec2, Vec2> Reach(const Rect& area) const;

  DrawList list;
  PixelSize window;
  float pixelsPerScreenUnit = 1;

  const Camera* camera = nullptr;
  Mat4 worldToWindow{1};
  PixelRect viewport;
  bool perspective = false;

  const Mat4* localToWorld = nullptr;
  Rect box;
  Vec2 size{0}, pivot{0};
  Vec2 origin{0}, right{0}, up{0};  // the local axes in window pixels, under a flat camera
  float pixelsPerUnit = 1;
  bool upright = false;
  bool snaps = false;
  float alpha = 1;

  const DrawImage* image = nullptr;
  int imageLevel = 0;
  Vec2 textureSize{0};
  PixelRect clip;
  bool additive = false;
  bool greyed = false;
  bool hidden = false;      // the texture in use was destroyed
  bool batchOpen = false;   // the last batch has the image, level and clip above
  bool batchQuads = false;  // and holds quads
  std::array<Span, EXPECTED> expected;
  int expectedCount = 0;
  // The colour last packed under the alpha, greyness and blend above, and what it gave.
  bool packedKnown = false;
  Color packedFrom;
  Pixel packed;
};

}  // namespace olvane
