/*
 * Draws an atlas sprite in its box, whole, nine-sliced or cut by a fill, and prepares atlases
 * before they are needed. LookUp sets the atlas and the sprite pointer together, and Draw relies
 * on the pair: a sprite that is not null has an atlas. Draw picks a scale and a texture level,
 * then hands over to DrawRadial, DrawSlices or a single DrawCell. The two routines at the end
 * gather the atlases under a root first, then read them.
 */
#include "engine/widgets/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/scene/clock.h"

namespace olvane {
namespace {

// Beyond this the gap between an atlas's sprites is less than a texel.
constexpr int MAX_ATLAS_LEVEL = 2;

// A stretch along one axis, and the texture coordinates at its ends.
struct Span {
  float from = 0, to = 0, uvFrom = 0, uvTo = 0;

  bool Empty() const { return to <= from; }
  float UvAt(float at) const { return uvFrom + (uvTo - uvFrom) * (at - from) / (to - from); }
  // Moves the texture coordinates by the same share as the ends, so the image is cropped, not
  // squeezed: 0 to 100 with coordinates 0.2 to 0.6, cut to 0 to 25, ends at 0.3. A window that
  // misses the stretch leaves it empty. The early return also keeps UvAt from dividing by zero.
  Span Within(float low, float high) const {
    if (Empty() || (low <= from && high >= to)) return *this;
    const float start = std::max(from, low), end = std::min(to, high);
    return {start, end, UvAt(start), UvAt(end)};
  }
};

// The lines of a nine-slice along one axis: both edges, and where both borders end.
struct Cuts {
  std::array<float, 4> at, uv;

  Span Slice(int index) const { return {at[index], at[index + 1], uv[index], uv[index + 1]}; }
};

void DrawCell(Canvas& canvas, const Span& x, const Span& y, Color color) {
  if (x.Empty() || y.Empty()) return;
  canvas.Rectangle({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, color);
}

}  // namespace

DEFINE_COMPONENT(Sprite, PROPERTY("sprite", SpriteName, SetSprite), FIELDS(sliced, fill, fillReverse),
                 PROPERTY("fillAmount", FillAmount, SetFillAmount));

void Sprite::SetSprite(std::string value) {
  // A name that was not found is looked up again even when unchanged, since an atlas that has it
  // may have come meanwhile.
  if (sprite && value == name) return;
  name = std::move(value);
  LookUp();
}

void Sprite::SetAtlas(AtlasPtr value) {
  ownAtlas = std::move(value);
  LookUp();
}

void Sprite::LookUp() {
  // The own atlas counts only if it has the name; otherwise the registered ones are asked. When no
  // sprite is found the box keeps its size.
  atlas = ownAtlas && ownAtlas->Find(name) ? ownAtlas : Atlases::Holding(name);
  sprite = atlas ? atlas->Find(name) : nullptr;
  if (sprite) Refit();
}

// The comparison is false for a NaN too, so that also becomes 0.
void Sprite::SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.f) : 0; }

void Sprite::SetFill(Fill direction, bool reverse) {
  fill = direction;
  fillReverse = reverse;
}

bool Sprite::IsSliced() const { return sliced && sprite && sprite->HasBorder() && fill != Fill::Radial; }

Vec2 Sprite::NaturalSize() const { return sprite ? sprite->Size() : Vec2(0); }

Vec2 Sprite::SizeFor(Vec2 given) const { return IsSliced() ? NaturalSize() : Base::SizeFor(given); }

void Sprite::FitBox() {
  if (!sprite && !name.empty()) Log::Error(fmt::format("{}: unknown sprite \"{}\"", Object()->Place(), name));
  Base::FitBox();
}

void Sprite::CopyFrom(const Component& original) {
  SetAtlas(static_cast<const Sprite&>(original).ownAtlas);
  Base::CopyFrom(original);
}

void Sprite::Draw(Canvas& canvas) {
  if (!sprite || fillAmount == 0) return;
  const Rect area = CoveredArea(canvas);
  if (area.Empty()) return;
  const bool shows = canvas.MayShow(area);
  // A sheet that nothing has shown yet is read only once it shows.
  if (!shows && !(canvas.ShowsSoon(area) && atlas->HasTexture())) return;
  const Texture* texture = atlas->GetTexture().get();
  if (!texture) return;

  // A box too small for the borders shrinks them all alike, so that round corners stay round.
  const Vec2 borders(sprite->left + sprite->right, sprite->top + sprite->bottom);
  const Vec2 stretch = area.Size() / (IsSliced() ? glm::max(borders, 1.f) : sprite->Size());
  // Sliced, a texel is at most one unit: borders of 20 and 20 in a box 30 wide, with height to
  // spare, give 0.75, so each is drawn 15 wide; a box 100 wide gives 2.5 and is held at 1.
  // Unsliced, the larger stretch sets the level, for the axis that needs more detail.
  const float unitsPerTexel = IsSliced() ? std::min({1.f, stretch.x, stretch.y}) : std::max(stretch.x, stretch.y);
  const float pixelsPerTexel = unitsPerTexel * canvas.PixelsPerUnit();
  const int level = std::min(Canvas::LevelFor(pixelsPerTexel), MAX_ATLAS_LEVEL);
  // About to slide into sight, its sheet's pixels are made at that size now.
  if (!shows) return canvas.MakeAhead(*texture, IsGrey(), level);
  UsePaint(canvas, texture, level);

  const bool texelsArePixels = canvas.Snaps() && std::abs(pixelsPerTexel - 1) < 1e-3f;
  const Rect uv = Mirrored(texelsArePixels ? atlas->UvOf(*sprite) : atlas->FilteredUvOf(*sprite, level));
  if (fill == Fill::Radial && fillAmount < 1) return DrawRadial(canvas, area, uv);
  if (IsSliced()) return DrawSlices(canvas, area, uv, unitsPerTexel);
  const Rect shown = FilledPart(area);
  DrawCell(canvas, Span{area.min.x, area.max.x, uv.min.x, uv.max.x}.Within(shown.min.x, shown.max.x),
           Span{area.min.y, area.max.y, uv.min.y, uv.max.y}.Within(shown.min.y, shown.max.y), GetColor());
}

// At 0.25 a box 200 wide hides 150: the right edge moves in by that much, or the left edge when
// reversed.
Rect Sprite::FilledPart(Rect area) const {
  const int axis = fill == Fill::Vertical ? 1 : 0;
  const float hidden = area.Size()[axis] * (1 - fillAmount);
  if (fillReverse) {
    area.min[axis] += hidden;
  } else {
    area.max[axis] -= hidden;
  }
  return area;
}

void Sprite::DrawSlices(Canvas& canvas, const Rect& area, const Rect& uv, float borderScale) const {
  Vec2 low(sprite->left, sprite->bottom), high(sprite->right, sprite->top);
  // Flipped, the sprite's right border stands at the left of the box, so the border widths swap
  // along with the mirrored coordinates.
  if (FlipX()) std::swap(low.x, high.x);
  if (FlipY()) std::swap(low.y, high.y);
  const Rect whole = Mirrored(atlas->UvOf(*sprite));
  const Vec2 texel = whole.Size() / sprite->Size();
  const Rect innerUv{whole.min + low * texel, whole.max - high * texel};
  Rect inner = canvas.Snap(Rect{area.min + low * borderScale, area.max - high * borderScale});
  // Shrinking and snapping can leave the inner edges crossed. Closing them up makes the middle
  // slice empty, which DrawCell skips, instead of turned inside out.
  inner.max = glm::max(inner.min, inner.max);

  const auto cutsOf = [&](int axis) {
    return Cuts{{area.min[axis], inner.min[axis], inner.max[axis], area.max[axis]},
                {uv.min[axis], innerUv.min[axis], innerUv.max[axis], uv.max[axis]}};
  };
  const Cuts columns = cutsOf(0), rows = cutsOf(1);
  const Rect shown = FilledPart(area);
  for (int row = 0; row < 3; ++row) {
    const Span y = rows.Slice(row).Within(shown.min.y, shown.max.y);
    for (int column = 0; column < 3; ++column) {
      DrawCell(canvas, columns.Slice(column).Within(shown.min.x, shown.max.x), y, GetColor());
    }
  }
}

void Sprite::DrawRadial(Canvas& canvas, const Rect& area, const Rect& uv) const {
  const auto vertexAt = [&](Vec2 share) {
    return Vertex{canvas.ToWorld(glm::mix(area.min, area.max, share)), glm::mix(uv.min, uv.max, share), GetColor()};
  };
  const auto onEdge = [&](float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * (fillReverse ? -turns : turns);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger part pushes the direction out to the edge of a square, which vertexAt
    // stretches to the box: an eighth of a turn gives (1, 1), the top right corner.
    return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Each eighth of a turn lies along one edge of the box.
  constexpr float EIGHTH = 0.125f;
  // At 0.3 this draws three triangles, the last ending at 0.3 instead of 0.375. Going by eighths
  // puts a vertex on each corner passed, which a longer step could cut off.
  for (int step = 0; step * EIGHTH < fillAmount; ++step) {
    canvas.Triangle(vertexAt(Vec2(0.5f)), onEdge(step * EIGHTH), onEdge(std::min((step + 1) * EIGHTH, fillAmount)));
  }
}

Routine ReadAtlasesAhead(Ref<SceneObject> root, Inactive inactive) {
  if (!root) co_return;
  std::vector<std::shared_ptr<Atlas>> unread;
  for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(inactive)) {
    const std::shared_ptr<Atlas>& atlas = sprite->GetAtlas();
    if (atlas && !atlas->HasTexture() && std::ranges::find(unread, atlas) == unread.end()) unread.push_back(atlas);
  }
  for (const std::shared_ptr<Atlas>& atlas : unread) {
    co_await NextFrame();
    // Something else may have read it during the frames waited, so it is asked again.
    if (!atlas->HasTexture()) atlas->GetTexture();
  }
}

Routine MakeAtlasPicturesAhead(Ref<SceneObject> root, Inactive inactive, Ref<SceneObject> shownLater) {
  // A picture that takes longer shows when it is made, as any would.
  constexpr double WAIT_LIMIT_SECONDS = 1;
  if (!root) co_return;
  const auto shown = [&](const SceneObject& object) {
    if (inactive == Inactive::Include) return true;
    for (const SceneObject* at = &object; at && at != root.Get(); at = at->ParentPointer()) {
      if (!at->ActiveSelf() && at != shownLater.Get()) return false;
    }
    return true;
  };
  std::vector<std::shared_ptr<Atlas>> atlases;
  // Inactive ones are gathered too and then sifted by `shown`, since skipping them here would lose
  // those under a `shownLater` that is still inactive.
  for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(Inactive::Include)) {
    const std::shared_ptr<Atlas>& atlas = sprite->GetAtlas();
    if (atlas && shown(*sprite->Object()) && std::ranges::find(atlases, atlas) == atlases.end())
      atlases.push_back(atlas);
  }
  std::vector<TexturePtr> pictures;
  for (const std::shared_ptr<Atlas>& atlas : atlases) {
    if (!atlas->HasTexture()) {
      co_await NextFrame();
      atlas->GetTexture();
    }
    if (!atlas->HasTexture()) continue;
    const TexturePtr& picture = atlas->GetTexture();
    picture->DrawPixels(0);
    pictures.push_back(picture);
  }
  const double from = Clock::Time();
  co_await Until([&] {
    return Clock::Time() - from > WAIT_LIMIT_SECONDS || std::ranges::all_of(pictures, [](const TexturePtr& picture) {
             // One let go of meanwhile is read again when it shows.
             return picture->IsDestroyed() || picture->HasPixels();
           });
  });
}

}  // namespace olvane
