/*
 * Lays out a text on demand and draws it. A changed text or layout setting marks the cached layout
 * stale and asks for a refit; whatever needs the layout next, a measurement or a drawing, goes
 * through LayoutWithin, which rebuilds it for the limits of the moment. Draw then updates the mesh
 * from that layout and paints from back to front. Colours and alignment stay outside the cached
 * layout, so changing them lays nothing out again.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/markup.h"
#include "engine/text/sprite_font.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace olvane {
namespace {

// About a millisecond's rasterising, and the characters of a text taken at a time.
constexpr std::int64_t GLYPHS_PER_FRAME = 8;
constexpr int CHARACTERS_PER_TURN = 2;

}  // namespace

DEFINE_COMPONENT(Label, PROPERTY("text", Text, SetTemplateText), PROPERTY("markup", UsesMarkup, SetUsesMarkup),
                 PROPERTY("fontSize", FontSize, SetFontSize), PROPERTY("bold", IsBold, SetBold),
                 PROPERTY("font", FontName, SetFont), PROPERTY("letterSpacing", LetterSpacing, SetLetterSpacing),
                 PROPERTY("lineSpacing", OwnLineSpacing, SetOwnLineSpacing),
                 PROPERTY("overflow", GetOverflow, SetOverflow), PROPERTY("lines", MaxLines, SetMaxLines),
                 PROPERTY("maxWidth", MaxWidth, SetMaxWidth),
                 FIELDS(align, valign, outline, outlineWidth, shadow, shadowOffset, gradientTop, gradientBottom));

Label::Label() = default;

// Defined here because the header only declares SpriteFont, and destroying the unique_ptr needs
// the whole type.
Label::~Label() = default;

void Label::Show(std::string value) {
  SetText(std::move(value));
  SetActive(true);
}

void Label::Show(const PlayerText& value) {
  SetText(value);
  SetActive(true);
}

void Label::AssignText(std::string_view value) {
  if (text == value) return;
  text.assign(value);
  Invalidate();
}

void Label::PrepareGlyphs(std::string_view upcoming) {
  // With a scale known from a drawing, the glyphs are made at once; before that, the texts queue
  // up, one to a line, until Draw has a scale for them.
  if (const std::optional<float> scale = cache.mesh.Scale()) {
    TextMesh::MakeGlyphs(TextLayout(upcoming, Style(), {}), OutlineWidth(), *scale);
    return;
  }
  cache.upcoming.append(upcoming).push_back('\n');
}

bool Label::MakeGlyphs(float pixelsPerScreenUnit, int first, int count) const {
  if (text.empty()) return false;
  const TextLayout& layout = Layout();
  // The larger axis decides, and a mirrored object counts by its magnitude: a world scale of (-2,
  // 1) doubles the size.
  const Vec3 grown = glm::abs(Object()->WorldScale());
  const float shown = pixelsPerScreenUnit * std::max(grown.x, grown.y);
  return TextMesh::MakeGlyphs(layout, OutlineWidth(), TextMesh::ScaleAt(shown, pixelsPerScreenUnit, layout.FontSize()),
                              first, count);
}

void Label::SetText(const PlayerText& value) { SetText(markup ? value.Escaped() : value.Shown()); }

std::string Label::PlainText() const { return markup ? StripMarkup(text) : text; }

std::string Label::FontName() const { return spriteFont ? spriteFont->Name() : ""; }

void Label::SetFont(const std::string& name) {
  if (name == FontName()) return;
  // The new font is made before the old one is let go, so an unknown name throws with the label
  // unchanged.
  spriteFont = name.empty() ? nullptr : std::make_unique<SpriteFont>(name);
  Invalidate();
}

void Label::SetShadow(Color value, Vec2 offset) {
  shadow = value;
  shadowOffset = offset;
}

void Label::SetGradient(Color top, Color bottom) {
  gradientTop = top;
  gradientBottom = bottom;
}

void Label::Invalidate() {
  // Must come before the refit, which would otherwise measure the layout of the former text.
  cache.stale = true;
  Refit();
}

TextStyle Label::Style() const {
  return {
      static_cast<float>(fontSize), letterSpacing, static_cast<float>(LineSpacing()), bold, markup, spriteFont.get()};
}

glm::bvec2 Label::FreeSides() const {
  if (overflow == Overflow::Grow) return glm::bvec2(true);
  return {Base::FreeSides().x, Base::FreeSides().y || overflow == Overflow::Wrap};
}

TextLimits Label::LimitsFor(Vec2 size) const {
  const glm::bvec2 freeSides = FreeSides();
  TextLimits limits{.lines = lines, .excess = TextLimits::Excess::Shrink};
  // A fixed width wins over maxWidth: a box 300 wide wraps at 300 even when maxWidth is 200. With
  // a free width and no maxWidth, the text has no width limit.
  if (!freeSides.x || maxWidth > 0) limits.width = freeSides.x ? maxWidth : size.x;
  if (!freeSides.y) limits.height = size.y;
  if (overflow == Overflow::Ellipsis) limits.excess = TextLimits::Excess::Ellipsis;
  if (overflow == Overflow::Clip) limits.excess = TextLimits::Excess::Cut;
  // These three ask for a limit; with no height and no number of lines, that is one line.
  const bool limited = overflow == Overflow::Shrink || overflow == Overflow::Ellipsis || overflow == Overflow::Clip;
  // A text with line breaks of its own is exempt, as one line could not hold it.
  if (limited && freeSides.y && lines == 0 && text.find('\n') == std::string::npos) limits.lines = 1;
  return limits;
}

const TextLayout& Label::LayoutWithin(const TextLimits& limits) const {
  // The layout, once made, stays: only a label that has none yet is stale without being laid out.
  if (cache.stale || limits != cache.limits) {
    if (cache.layout) {
      cache.layout->Rebuild(text, Style(), limits);
    } else {
      cache.layout.emplace(text, Style(), limits);
    }
    cache.stale = false;
    cache.limits = limits;
    // The mesh holds quads of the former layout, so it goes whenever the layout is rebuilt.
    cache.mesh.Clear();
  }
  return *cache.layout;
}

// A text that shrinks keeps the height of its lines, so that it does not move in its row.
Vec2 Label::SizeFor(Vec2) const { return {PrintedSize().x, LineCount() * (fontSize + LineSpacing())}; }

// Rounds up to whole units but forgives a tiny excess: 120.005 gives 120, while 120.3 gives 121.
Vec2 Label::PrintedSize() const { return glm::ceil(Layout().Size() - 0.01f); }

int Label::LineCount() const { return static_cast<int>(Layout().Lines().size()); }

float Label::PrintedFontSize() const { return Layout().FontSize(); }

bool Label::IsCut() const { return Layout().IsCut(); }

Vec2 Label::Measure(std::string_view otherText) const {
  // Takes over the width limit alone, so neither the number of lines nor the height shrinks or
  // cuts the other text.
  return glm::ceil(TextLayout(otherText, Style(), {.width = Limits().width}).Size() - 0.01f);
}

Vec2 Label::AlignmentFor(Vec2 pivot) const {
  // Indexed by the enums' values, so the entries must keep the order of Align and VerticalAlign,
  // with the pivot first for Auto.
  const float across[] = {pivot.x, 0, 0.5f, 1}, up[] = {pivot.y, 1, 0.5f, 0};
  return {across[static_cast<int>(align)], up[static_cast<int>(valign)]};
}

Vec2 Label::CaretPosition(std::size_t offset) const {
  // An offset past the end gives the place after the last character.
  return Anchor() + Layout().CaretPosition(static_cast<int>(std::min(offset, text.size())), Alignment());
}

std::size_t Label::OffsetAt(Vec2 local) const { return Layout().OffsetAt(local - Anchor(), Alignment()); }

// Reads the object's box from the canvas, which has it at hand.
void Label::Draw(Canvas& canvas) {
  // Glyphs wait for a size only until the first drawing gives one.
  if (!cache.mesh.Scale() && !cache.upcoming.empty()) {
    // Comes before the check for an empty text, so that a label still waiting for its text
    // prepares the glyphs too.
    const TextLayout upcoming(cache.upcoming, Style(), {});
    TextMesh::MakeGlyphs(upcoming, OutlineWidth(), TextMesh::ScaleOn(canvas, upcoming.FontSize()));
    cache.upcoming.clear();
  }
  if (text.empty()) return;
  const Rect box = canvas.Box();
  // Outlines, shadows and glyphs can reach beyond the box, so a margin of one font size is added
  // on each side before the label is skipped as out of view.
  const float overhang = static_cast<float>(fontSize);
  if (!canvas.MayShow({box.min - overhang, box.max + overhang})) return;

  TextMesh& mesh = cache.mesh;
  // The canvas's size has to agree with the object's, which Limits uses: if the two differed,
  // measuring and drawing would keep replacing each other's layout.
  const TextLayout& layout = LayoutWithin(LimitsFor(canvas.Size()));
  const Vec2 alignment = AlignmentFor(canvas.Pivot());
  mesh.Update(layout, alignment, OutlineWidth(), canvas);
  mesh.Expect(canvas);
  const auto* own = reinterpret_cast<const char*>(&text);
  canvas.Expect(own, mesh.EndOfDrawn() - own);
  const Vec2 anchor = mesh.Snap(canvas, AnchorIn(box, alignment));
  // Shadow and outline follow the label's opacity but not its hue: at a label alpha of 0.5, a
  // shadow of alpha 0.8 is drawn at 0.4.
  const Color fade = Color::White().WithAlpha(GetColor().a);
  UsePaint(canvas, nullptr);
  if (shadow.a > 0) mesh.DrawSilhouette(canvas, mesh.Snap(canvas, anchor + shadowOffset), shadow * fade);
  if (outline.a > 0) mesh.DrawSilhouette(canvas, anchor, outline * fade);
  mesh.DrawFaces(canvas, anchor, GetColor(), gradientTop, gradientBottom);
  if (!spriteFont) return;
  if (const Texture* texture = spriteFont->GetAtlas().GetTexture().get()) {
    // Sprites come from the font's atlas, unlike the faces, so they need a paint of their own.
    UsePaint(canvas, texture, mesh.SpriteLevel());
    mesh.DrawSprites(canvas, anchor, GetColor());
  }
}

Routine MakeGlyphsAhead(Ref<SceneObject> root, float pixelsPerScreenUnit, Inactive inactive) {
  if (!root) co_return;
  std::int64_t madeBefore = Font::RasterizedGlyphs();
  for (const Ref<Label>& label : root->GetAllInChildren<Label>(inactive)) {
    // The label is tested on each turn because it may be destroyed during the wait for a frame.
    for (int first = 0; label && label->MakeGlyphs(pixelsPerScreenUnit, first, CHARACTERS_PER_TURN);
         first += CHARACTERS_PER_TURN) {
      // Counts new glyphs only, and across labels: three from one label and five from the next use
      // up a frame together, while a text whose glyphs all exist costs no wait.
      if (Font::RasterizedGlyphs() - madeBefore < GLYPHS_PER_FRAME) continue;
      co_await NextFrame();
      // Read again after the wait, so that glyphs made elsewhere in the meantime do not count
      // against this frame.
      madeBefore = Font::RasterizedGlyphs();
    }
  }
}

}  // namespace olvane
