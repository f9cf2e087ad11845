/*
 * Draws a text as a row of sprites, one slot for each character, in slots that exist already.
 * `SetText` and `SetFontType` lead to `Show`, which picks a glyph for each slot, names the slot
 * after its place in the row and hides the slots left over. `RePosition` then has `SpriteAlign`
 * sort the slots by those names and set them side by side, and shifts the whole row by the width
 * that results. The slot names are thus the link between the two classes.
 */
#include "shell/labels/sprite_label.h"

#include <fmt/format.h>

#include <iterator>

#include "base/log.h"
#include "base/text.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"

namespace olvane {
namespace {

constexpr float WIDEST_ROW = 700;
// Sorts behind every slot that is in use.
constexpr char UNUSED_SLOT_NAME[] = "xxx";

// Characters that are not listed, such as digits, go into the sprite name as they are: 7 in
// `font_time` gives font_time_7, while a colon gives font_time_colon.
constexpr std::pair<std::string_view, std::string_view> CHARACTER_WORDS[] = {
    {":", "colon"},          {",", "comma"},  {"/", "slash"},   {".", "dot"},
    {"%", "percent"},        {"万", "man"},   {"億", "oku"},    {"#", "combo"},
    {"+", "plus"},           {"$", "medalp"}, {"'", "seconds"}, {"(", "extension_front"},
    {")", "extension_back"}, {"[", "prefix"}, {"]", "suffix"}};

// Whether the font has the glyph.
bool ShowGlyph(const Ref<SceneObject>& slot, const std::string& spriteName) {
  const Ref<Sprite> sprite = slot->Get<Sprite>();
  const Vec2 previousSize = sprite->Size();
  sprite->SetSprite(spriteName);
  // `SpriteAlign` adds up these sizes, so each glyph takes its own width. A missing glyph leaves a
  // gap as wide as the slot was before.
  sprite->SetSize(sprite->HasSprite() ? sprite->NaturalSize() : previousSize);
  return sprite->HasSprite();
}

}  // namespace

DEFINE_COMPONENT(SpriteAlign);
DEFINE_COMPONENT(SpriteLabel, FIELDS(fontType, alignment, IsSortAsc, text));

const std::vector<Ref<SceneObject>>& SpriteAlign::Children() {
  if (children.empty()) children = Object()->Children();
  return children;
}

void SpriteAlign::Reposition(bool asc) {
  // Kept from call to call, so that a label set in every frame allocates nothing; the slots are few, and an insertion
  // sort keeps equal names in their order.
  ordered.clear();
  for (const auto& child : Object()->OwnedChildren()) ordered.push_back(child.get());
  for (std::size_t i = 1; i < ordered.size(); ++i) {
    for (std::size_t at = i; at > 0 && ordered[at]->Name() < ordered[at - 1]->Name(); --at) {
      std::swap(ordered[at], ordered[at - 1]);
    }
  }
  if (!asc) std::ranges::reverse(ordered);

  currentX = 0;
  for (const Ref<SceneObject>& slot : ordered) {
    if (!slot->ActiveSelf()) continue;
    // Works in whole units, with positions at the slots' centres: a slot of 25 by 30 that begins
    // at 40 is put at 52, -15, and the next begins at 65.
    const glm::ivec2 size = slot->Size();
    const glm::ivec2 half = size / 2;
    slot->SetLocalPosition(static_cast<float>(currentX + half.x), static_cast<float>(-half.y));
    currentX += size.x;
  }
}

void SpriteLabel::SetText(std::string value) {
  // Before the first `Show`, even an equal text must go through, since the slots do not show it
  // yet.
  if (value == text && shown) return;
  text = std::move(value);
  Show();
}

void SpriteLabel::Show() {
  shown = true;
  const std::vector<Ref<SceneObject>>& slots = table->Children();
  const int length = Utf16Length(text);
  if (static_cast<std::size_t>(length) > slots.size())
    ReportUndrawable("it has " + std::to_string(slots.size()) + " slots");
  std::size_t position = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Both directions read from left to right. With 123 in five slots and `IsSortAsc` off, 1 takes
    // the last slot as 02, 2 the one before as 01 and 3 the middle one as 00; `Reposition`
    // reverses the sorted names, so 02 comes first.
    const Ref<SceneObject>& slot = slots[IsSortAsc ? i : slots.size() - 1 - i];
    const bool used = position < text.size();
    if (used) {
      const std::size_t start = position;
      NextCodePoint(text, position);
      WriteSpriteName(std::string_view(text).substr(start, position - start), spriteName);
      if (!ShowGlyph(slot, spriteName)) ReportUndrawable("its font has no " + spriteName);
    }
    const int order = IsSortAsc ? static_cast<int>(i) : length - 1 - static_cast<int>(i);
    if (used) {
      slotName.clear();
      // Names are compared as text, so without the leading zero 10 would sort before 9.
      fmt::format_to(std::back_inserter(slotName), "{:02}", order);
    }
    if (slot->Name() != (used ? std::string_view(slotName) : std::string_view(UNUSED_SLOT_NAME))) {
      slot->SetName(used ? slotName : UNUSED_SLOT_NAME);
    }
    slot->SetActive(used);
  }
  RePosition();
}

// A character cut off or drawn as a gap misreads the figure (12,000 read as 12 00), so it is told once a label.
void SpriteLabel::ReportUndrawable(const std::string& why) {
  if (reportedUndrawable) return;
  reportedUndrawable = true;
  Log::Warning(std::string(UNDRAWABLE) + Object()->Path() + " \"" + text + "\": " + why);
}

void SpriteLabel::SetFontType(FontType value) {
  fontType = value;
  Show();
}

std::string SpriteLabel::getSpriteName(std::string_view character) const {
  std::string name;
  WriteSpriteName(character, name);
  return name;
}

// The character must not be a view into `name`, which is cleared before the character is written.
void SpriteLabel::WriteSpriteName(std::string_view character, std::string& name) const {
  const auto word = std::ranges::find(CHARACTER_WORDS, character, [](const auto& entry) { return entry.first; });
  name.clear();
  fmt::format_to(std::back_inserter(name), "{}_{}", EnumName(fontType),
                 word == std::end(CHARACTER_WORDS) ? character : word->second);
}

void SpriteLabel::RePosition() {
  table->Reposition(IsSortAsc);
  // The slots are measured before scaling, so the shift needs the scale: 300 wide at a scale of
  // 0.5 is 150, and a centred row moves to -75.
  const float width = static_cast<float>(table->CurrentX()) * scale;
  switch (alignment) {
    case Align::Left: return table->Object()->SetLocalX(0);
    case Align::Center: return table->Object()->SetLocalX(-width / 2);
    case Align::Right: return table->Object()->SetLocalX(-width);
  }
}

void SpriteLabel::FitWidth(float maxWidth) {
  // The width is the unscaled one, so repeated calls do not add up. A later text keeps this scale
  // until the next call.
  scale = KsCommon::SpriteLabelWidthMatchScaleX(static_cast<float>(table->CurrentX()), maxWidth);
  Vec3 rowScale = table->Object()->LocalScale();
  rowScale.x = scale;
  table->Object()->SetLocalScale(rowScale);
  RePosition();
}

// The row hangs from its top, so it is lifted to have the digits' middle at the object's origin.
void SpriteLabel::OnLoaded() {
  // Needs at least one slot, as `at` throws without one. The zero is there only to be measured,
  // and `Show` replaces or hides it. A height of 45 lifts the row by 22; a later change of font
  // does not measure again.
  const Ref<SceneObject>& slot = table->Children().at(0);
  ShowGlyph(slot, getSpriteName("0"));
  table->Object()->SetLocalY(std::floor(slot->Size().y / 2));
  Show();
}

void KsCommon::ChangeLocalScaleAndReposition(const Ref<SpriteLabel>& label) { label->FitWidth(WIDEST_ROW); }

// For trying glyphs out: gives the sprite label beside it a text, a second after the start.
class SpriteLabelSetterForTest : public Component {
  COMPONENT(SpriteLabelSetterForTest, Component);

  void Start() override { SetLater(); }

  Routine SetLater() {
    co_await Seconds(1);
    Get<SpriteLabel>()->SetText(text);
  }

  std::string text;
};

DEFINE_COMPONENT(SpriteLabelSetterForTest, FIELDS(text));

}  // namespace olvane
