/*
 * Turns local rectangles and world-space quads and triangles into window-pixel vertices in one
 * draw list. State builds in layers: BeginFrame sets the window and clears the list, BeginCamera
 * needs that window for its matrix and viewport, BeginObject needs both for the local axes and the
 * clip, and Use picks the image and colouring. Flat rectangles go straight to FlatQuad; other
 * shapes pass through Triangle, which in perspective cuts them at the near plane, and then
 * Subdivide. Setters clear batchOpen or packedKnown when a change makes the open batch or the
 * remembered colour stale, and a new setting that affects either must do the same.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace olvane {
namespace {

constexpr int MAX_LEVEL = 3;
// SDL maps textures without perspective. Triangles are halved until that misplaces nothing by more than this.
constexpr float MAX_WARP_PIXELS = 0.75f;
// The depth of the recursion in Subdivide, so one triangle can become at most 2^16.
constexpr int MAX_CUTS = 16;
// Counted along one axis; stretches past this many repeats are not drawn.
constexpr int MAX_REPEATS = 256;

// Equal colours give equal pixels, and so do colours of equal bits, which are quicker to compare.
bool SameBits(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

bool Near(float value, float wanted) { return std::abs(value - wanted) < 0.003f; }

// Calls `visit(from, to, uvFrom, uvTo)` for each stretch of a side, as fractions of it, that one repeat covers.
void ForEachRepeat(float start, float end, const auto& visit) {
  const float low = std::min(start, end), high = std::max(start, end);
  if (low >= 0 && high <= 1) return visit(0.f, 1.f, start, end);
  // A side with no extent outside [0, 1] takes one texel line, 2.25 becoming 0.25. It would divide
  // by zero below.
  if (low == high) return visit(0.f, 1.f, glm::fract(low), glm::fract(low));
  for (int count = 0; count < MAX_REPEATS && std::floor(low) + count < high; ++count) {
    const float repeat = std::floor(low) + count;
    const float from = std::max(low, repeat), to = std::min(high, repeat + 1);
    // From 0.5 to 2.5 the stretches are 0 to 0.25, 0.25 to 0.75 and 0.75 to 1, with coordinates
    // 0.5 to 1, 0 to 1 and 0 to 0.5. For a reversed side the fractions fall instead of rising,
    // which keeps the picture mirrored.
    visit((from - start) / (end - start), (to - start) / (end - start), from - repeat, to - repeat);
  }
}

}  // namespace

void Canvas::BeginFrame(PixelSize windowSize) {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.madeAhead.clear();
  // AddToBatch goes straight to the last batch while this is set, and the list has none now.
  batchOpen = false;
  window = windowSize;
  pixelsPerScreenUnit = Screen::AreaIn(window).height / Screen::SIZE.y;
}

void Canvas::BeginCamera(const Camera& newCamera) {
  camera = &newCamera;
  perspective = camera->IsPerspective();
  viewport = Screen::ToWindow(camera->ScreenArea(), window);
  // One scale for both axes keeps glyphs square on the pixel grid; the width is off by half a pixel at most.
  const Vec2 centre = Screen::ToWindow(Screen::SIZE / 2.f, window);
  Mat4 screenToWindow = glm::translate(Mat4(1), Vec3(centre, 0));
  // Screen y runs up and window y runs down, hence the minus. The shifts around it make the
  // scaling go about the middle of the screen.
  screenToWindow = glm::scale(screenToWindow, Vec3(pixelsPerScreenUnit, -pixelsPerScreenUnit, 1));
  screenToWindow = glm::translate(screenToWindow, Vec3(-Screen::SIZE / 2.f, 0));
  worldToWindow = screenToWindow * camera->WorldToScreenMatrix();

  // The quad covers the whole window and the clip trims it to the viewport. Alpha is reset first
  // because the last object of the camera before may have left its own.
  if (const Color clear = camera->ClearColor(); clear.a > 0) {
    SetClip(viewport);
    SetAlpha(1);
    Use(nullptr);
    const Vec2 corner(window.width, window.height);
    FlatQuad({Vec2(0), Vec2(corner.x, 0), corner, Vec2(0, corner.y)}, WHOLE_TEXTURE, Pack(clear), Pack(clear));
  }
}

void Canvas::BeginObject(const Mat4& transform, Vec2 objectSize, Vec2 objectPivot, float inheritedAlpha,
                         const Rect* clipOnScreen) {
  // Only the address is kept, so the matrix must outlive the drawing of this object.
  localToWorld = &transform;
  size = objectSize;
  pivot = objectPivot;
  box = Rect::FromSize(-pivot * size, size);
  SetAlpha(inheritedAlpha);
  SetClip(clipOnScreen ? viewport.Intersection(Screen::ToWindow(*clipOnScreen, window)) : viewport);

  const Vec4 centre = worldToWindow * transform[3];
  origin = centre;
  // An axis has w = 0, so the translation drops out and a length and direction in pixels remain.
  right = worldToWindow * transform[0];
  up = worldToWindow * transform[1];
  pixelsPerUnit = std::sqrt(std::max(glm::dot(right, right), glm::dot(up, up)));
  // Size falls with the distance w. A positive near plane as the least divisor keeps an object at
  // or behind the camera from dividing by zero or a negative number.
  if (perspective) pixelsPerUnit /= std::max(centre.w, camera->NearPlane());
  // Sides must run along the pixel grid and have some length, since SnapAtAnyScale divides by
  // them. A mirrored object still counts.
  upright = !perspective && Near(right.y, 0) && Near(up.x, 0) && !Near(right.x, 0) && !Near(up.y, 0);
  snaps = upright && Near(std::abs(right.x) / pixelsPerScreenUnit, 1) && Near(std::abs(up.y) / pixelsPerScreenUnit, 1);
}

void Canvas::Use(const Texture* texture, Blend blend, bool grey, int level) {
  // Goes first, because UseImage resets hidden and textureSize, which are set again below.
  UseImage(texture && grey ? texture->Grey().get() : texture, level);
  // Blend and greyness change only the packed colour, not the batch, so normal and additive quads
  // of one image can share a batch.
  if (additive != (blend == Blend::Additive) || greyed != grey) packedKnown = false;
  additive = blend == Blend::Additive;
  greyed = grey;
  hidden = texture && texture->IsDestroyed();
  if (texture) textureSize = texture->Size();
}

void Canvas::UseImage(const DrawImage* newImage, int level) {
  if (newImage != image || level != imageLevel) batchOpen = false;
  image = newImage;
  imageLevel = level;
  textureSize = Vec2(0);
  hidden = false;
}

int Canvas::LevelFor(float pixelsPerTexel) {
  int level = 0;
  // Each level doubles the pixels that a texel covers: 0.2 becomes 0.4, then 0.8, which gives
  // level 2.
  for (; pixelsPerTexel < 0.48f && level < MAX_LEVEL; pixelsPerTexel *= 2) ++level;
  return level;
}

Vec2 Canvas::SnapAtAnyScale(Vec2 local) const {
  if (!upright) return local;
  // A little past one half, so that the common tie (an odd size, centred) always falls the same way.
  constexpr float ROUNDING = 0.51f;
  const Vec2 scale(right.x, up.y);
  // With the origin at 10.3 and a scale of 1, local 5 lies at 15.3, goes to pixel 15 and comes
  // back as 4.7.
  return (glm::floor(origin + local * scale + ROUNDING) - origin) / scale;
}

bool Canvas::OutsideClip(Vec2 min, Vec2 max) const { return Outside(clip, min, max, 0); }

bool Canvas::Outside(const PixelRect& rect, Vec2 min, Vec2 max, float grownBy) {
  // Areas that merely touch the edge count as outside, and everything is outside an empty
  // rectangle.
  return rect.Empty() || max.x <= rect.x - grownBy || min.x >= rect.x + rect.width + grownBy ||
         max.y <= rect.y - grownBy || min.y >= rect.y + rect.height + grownBy;
}

std::pair<Vec2, Vec2> Canvas::Reach(const Rect& area) const {
  const Vec2 middle = area.Center(), half = glm::abs(area.Size()) / 2.f;
  // Adding the absolute axes gives the upright box around a turned area: a 2 by 2 square turned by
  // 45 degrees reaches 1.41 each way.
  return {origin + right * middle.x + up * middle.y, glm::abs(right) * half.x + glm::abs(up) * half.y};
}

bool Canvas::MayShow(const Rect& area) const {
  // Reach works on axes that are not divided by w, so it says nothing under perspective. Subdivide
  // drops what lies outside the clip instead.
  if (perspective) return true;
  const auto [centre, reach] = Reach(area);
  return !OutsideClip(centre - reach, centre + reach);
}

// Panels within panels clip to what they share, which is nothing once a card's own panel has slid out of its strip's:
// then it goes by the viewport.
bool Canvas::ShowsSoon(const Rect& area) const {
  if (perspective) return false;
  const auto [centre, reach] = Reach(area);
  return !Outside(clip.Empty() ? viewport : clip, centre - reach, centre + reach,
                  AHEAD_SCREEN_UNITS * pixelsPerScreenUnit);
}

void Canvas::MakeAhead(const Texture& texture, bool grey, const std::array<Vec3, 4>& corners, const Rect& uv) {
  MakeAhead(texture, grey, LevelOfQuad(corners, uv, texture.Size()));
}

void Canvas::MakeAhead(const Texture& texture, bool grey, int level) {
  if (texture.IsDestroyed()) return;
  const Texture& asked = grey ? *texture.Grey() : texture;
  if (!asked.MakeAhead(level)) return;
  // The list shares ownership of the image from here. An image that no shared pointer owns gives
  // null and is left out.
  if (std::shared_ptr<const DrawImage> image = asked.weak_from_this().lock())
    list.madeAhead.push_back(std::move(image));
}

void Canvas::SetAlpha(float value) {
  if (value != alpha) packedKnown = false;
  alpha = value;
}

// Most quads in a row share their colour, and packing it is much of the cost of a quad.
Pixel Canvas::Pack(Color color) {
  if (packedKnown && SameBits(packedFrom, color)) return packed;
  packedKnown = true;
  packedFrom = color;
  packed = Packed(color);
  return packed;
}

Pixel Canvas::Packed(Color color) const {
  // The weights add up to 1, so white stays white.
  if (greyed) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // Written so that NaN fails the comparison and becomes 0, since converting it to a byte would be
  // undefined.
  const auto limit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const float opacity = limit(color.a * alpha) * 255;
  // Colour is multiplied by opacity here: a channel of 0.5 at alpha 0.5 and inherited alpha 0.5
  // gives 0.5 * 63.75, stored as 32. Additive colour differs only in storing 0 as its alpha.
  const auto channel = [&](float value) { return static_cast<std::uint8_t>(limit(value) * opacity + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

void Canvas::SetClip(const PixelRect& value) {
  if (value != clip) batchOpen = false;
  clip = value;
}

// Nearly every quad goes on in the batch before it, which the setters above tell without comparing anything here.
// Quads and other triangles go in batches of their own.
void Canvas::OpenBatch(bool quads) {
  const DrawBatch* last = list.batches.empty() ? nullptr : &list.batches.back();
  // A closed batch may still fit, as when the clip changed and changed back with nothing drawn
  // between, so the settings are compared before a new one starts.
  if (!last || last->image.get() != image || last->level != imageLevel || last->clip != clip || last->quads != quads) {
    // The shared pointer keeps the image alive for as long as the batch is in the list. The sizes
    // taken here mark where the batch starts.
    list.batches.push_back({image ? image->shared_from_this() : nullptr, imageLevel, clip,
                            static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size()), 0, 0,
                            quads});
  }
  batchOpen = true;
  batchQuads = quads;
}

// Returns the index, within its batch, of the first of the vertices that the caller is about to append.
[[gnu::always_inline]] inline int Canvas::AddToBatch(int vertexCount, int indexCount, bool quads) {
  // The counts rise before anything is appended, so the caller must then add exactly that many
  // vertices, and do so before another batch opens.
  if (!batchOpen || batchQuads != quads) OpenBatch(quads);
  DrawBatch& batch = list.batches.back();
  batch.vertexCount += vertexCount;
  batch.indexCount += indexCount;
  return batch.vertexCount - vertexCount;
}

[[gnu::always_inline]] inline void Canvas::FlatQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Pixel bottom,
                                                    Pixel top) {
  // Six indices are counted but none is written; only Subdivide writes indices. That is why quads
  // and loose triangles cannot share a batch.
  AddToBatch(4, 6, true);
  const Vec2 min = glm::clamp(uv.min, 0.f, 1.f), max = glm::clamp(uv.max, 0.f, 1.f);
  DrawVertex* vertex = list.vertices.Grow(4);
  // Texture coordinates have v rising from the bottom, while the stored vertex counts it from the
  // top.
  vertex[0] = {pixels[0].x, pixels[0].y, bottom, min.x, 1 - min.y};
  vertex[1] = {pixels[1].x, pixels[1].y, bottom, max.x, 1 - min.y};
  vertex[2] = {pixels[2].x, pixels[2].y, top, max.x, 1 - max.y};
  vertex[3] = {pixels[3].x, pixels[3].y, top, min.x, 1 - max.y};
}

void Canvas::Rectangle(const Rect& area, const Rect& uv, Color bottom, Color top) {
  if (hidden) return;
  if (perspective) return RectangleInScene(area, uv, bottom, top);
  const Vec2 corner = origin + right * area.min.x + up * area.min.y;
  const Vec2 across = right * (area.max.x - area.min.x), rise = up * (area.max.y - area.min.y);
  // Pack remembers a single colour, so an even fill reuses this pixel and only a gradient packs
  // twice.
  const Pixel bottomPixel = Pack(bottom);
  FlatQuad({corner, corner + across, corner + across + rise, corner + rise}, uv, bottomPixel,
           SameBits(top, bottom) ? bottomPixel : Pack(top));
}

// Kept apart, so that the flat case above, which nearly every quad takes, has its registers to itself.
[[gnu::noinline]] void Canvas::RectangleInScene(const Rect& area, const Rect& uv, Color bottom, Color top) {
  WorldQuad(
      {ToWorld(area.min), ToWorld({area.max.x, area.min.y}), ToWorld(area.max), ToWorld({area.min.x, area.max.y})}, uv,
      bottom, top);
}

void Canvas::Quad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color) {
  // Replaces the level given to Use, and stays in force for later shapes until Use or UseImage is
  // called again.
  if (const int level = LevelOfQuad(corners, uv, textureSize); level != imageLevel) {
    imageLevel = level;
    batchOpen = false;
  }
  const auto at = [&](float x, float y) {
    // Corners run around the quad, so the top edge goes from 3 to 2 to match the bottom one from 0
    // to 1.
    return glm::mix(glm::mix(corners[0], corners[1], x), glm::mix(corners[3], corners[2], x), y);
  };
  ForEachRepeat(uv.min.y, uv.max.y, [&](float bottom, float top, float vBottom, float vTop) {
    // Repeats on both axes multiply: coordinates from 0 to 2 each way give four quads.
    ForEachRepeat(uv.min.x, uv.max.x, [&](float left, float right, float uLeft, float uRight) {
      WorldQuad({at(left, bottom), at(right, bottom), at(right, top), at(left, top)},
                {{uLeft, vBottom}, {uRight, vTop}}, color, color);
    });
  });
}

// Goes by the side that shows largest, so that nothing blurs.
int Canvas::LevelOfQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Vec2 ofTexture) const {
  const Vec2 texels = glm::abs(uv.Size()) * ofTexture;
  if (texels.x <= 0 || texels.y <= 0) return 0;
  float pixelsPerTexel = 0;
  for (int side = 0; side < 4; ++side) {
    const Vec4 from = worldToWindow * Vec4(corners[side], 1), to = worldToWindow * Vec4(corners[(side + 1) % 4], 1);
    // A corner level with the camera or behind it has no place on the window to measure, so the
    // full-size texture is used.
    if (from.w <= 0 || to.w <= 0) return 0;
    // Even sides run along u and odd ones along v. A side of 256 texels shown 64 pixels long gives
    // 0.25, and so level 1 if no side shows larger.
    pixelsPerTexel = std::max(pixelsPerTexel, glm::distance(Vec2(from) / from.w, Vec2(to) / to.w) / texels[side % 2]);
  }
  // A part of a texture may be a sprite, whose neighbours would bleed into a much reduced copy.
  const bool whole = texels.x >= ofTexture.x && texels.y >= ofTexture.y;
  return std::min(LevelFor(pixelsPerTexel), whole ? MAX_LEVEL : 1);
}

void Canvas::WorldQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color bottom, Color top) {
  const Vertex bottomLeft{corners[0], uv.min, bottom}, topRight{corners[2], uv.max, top};
  Triangle(bottomLeft, {corners[1], {uv.max.x, uv.min.y}, bottom}, topRight);
  Triangle(bottomLeft, topRight, {corners[3], {uv.min.x, uv.max.y}, top});
}

void Canvas::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (hidden) return;
  const auto project = [this](const Vertex& vertex) {
    return Projected{worldToWindow * Vec4(vertex.position, 1), vertex.uv, vertex.color};
  };
  if (perspective) return CutAtNearPlane({project(a), project(b), project(c)});
  // A flat camera leaves w at 1, so textures map exactly and no cuts are needed.
  Subdivide(project(a), project(b), project(c), 0);
}

Canvas::Projected Canvas::Projected::Toward(const Projected& other, float share) const {
  // Mixes before the division by w, so the new point, its coordinates and its colour match the
  // true place on the triangle.
  return {glm::mix(position, other.position, share), glm::mix(uv, other.uv, share), Lerp(color, other.color, share)};
}

void Canvas::CutAtNearPlane(const std::array<Projected, 3>& corners) {
  const float near = camera->NearPlane();
  // Cutting a triangle with one plane leaves four corners at most.
  std::array<Projected, 4> kept;
  int count = 0;
  for (int index = 0; index < 3; ++index) {
    const Projected &from = corners[index], &to = corners[(index + 1) % 3];
    const bool fromShows = from.position.w >= near, toShows = to.position.w >= near;
    if (fromShows) kept[count++] = from;
    if (fromShows != toShows) {
      // The two depths lie on different sides of the plane, so the divisor is not zero. With near
      // at 0.1, an edge from 0.05 to 0.3 is cut at a share of 0.2.
      kept[count++] = from.Toward(to, (near - from.position.w) / (to.position.w - from.position.w));
    }
  }
  // Fans out from the first corner. With nothing in front of the plane, count is 0 and nothing is
  // drawn.
  for (int last = 2; last < count; ++last) Subdivide(kept[0], kept[last - 1], kept[last], MAX_CUTS);
}

void Canvas::Subdivide(const Projected& a, const Projected& b, const Projected& c, int cutsLeft) {
  const Vec2 pa = a.OnWindow(), pb = b.OnWindow(), pc = c.OnWindow();
  // Tested at each level, so halves that fall outside the clip are not cut further.
  if (OutsideClip(glm::min(pa, glm::min(pb, pc)), glm::max(pa, glm::max(pb, pc)))) return;

  if (cutsLeft > 0) {
    // How far from its true place the middle of an edge would be drawn. Neighbours agree on the edge they share.
    const auto warp = [](float length, float from, float to) { return length * std::abs(from - to) / (from + to) / 2; };
    // An edge 100 pixels long between depths 1 and 3 has its true middle 25 pixels from the drawn
    // one.
    const float ab = warp(glm::distance(pa, pb), a.position.w, b.position.w);
    const float bc = warp(glm::distance(pb, pc), b.position.w, c.position.w);
    const float ca = warp(glm::distance(pc, pa), c.position.w, a.position.w);
    const auto halve = [&](const Projected& from, const Projected& to, const Projected& opposite) {
      const Projected middle = from.Toward(to, 0.5f);
      Subdivide(from, middle, opposite, cutsLeft - 1);
      Subdivide(middle, to, opposite, cutsLeft - 1);
    };
    if (const float worst = std::max({ab, bc, ca}); worst > MAX_WARP_PIXELS) {
      // Corners are passed in rotated order, so halve cuts the worst edge and leaves the opposite
      // corner whole.
      return worst == ab ? halve(a, b, c) : worst == bc ? halve(b, c, a) : halve(c, a, b);
    }
  }

  // Must precede the appends, since a new batch takes its start from the sizes of the lists.
  int index = AddToBatch(3, 3, false);
  for (const auto& [pixel, corner] : {std::pair(pa, &a), std::pair(pb, &b), std::pair(pc, &c)}) {
    const Vec2 uv = glm::clamp(corner->uv, 0.f, 1.f);
    list.vertices.push_back({pixel.x, pixel.y, Pack(corner->color), uv.x, 1 - uv.y});
    list.indices.push_back(index++);
  }
}

}  // namespace olvane
