/*
 * Turns a finished page layout into scene objects and reports where its links lead. Create sets up
 * the frame and keeps the layout, then repeated BuildMore calls work through pieces, links and
 * fields with one running counter. Pieces may ask for a link's button before the links' turn
 * comes, so buttons are made on demand and shared. A tap goes through Follow, which reads the
 * controls when the link sends a form, so building must have finished by then.
 */
#include "engine/web/web_sheet.h"

#include <fmt/format.h>

#include "base/text.h"
#include "base/url.h"
#include "engine/content/template.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/render/screen.h"
#include "engine/web/rounded_box.h"
#include "engine/widgets/color_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

using FieldKind = PageLayout::Field::Kind;

// How far a piece may stick out of a link's area on each side and still go on its button.
constexpr float PRESSED_AREA_SLACK = 4;

// Layout runs once, so an element gets its size as it is made.
Ref<SceneObject> MakeElement(std::string_view element, Vec2 size, const Ref<SceneObject>& parent) {
  const std::string xml = fmt::format(R"(<{} size="{} {}"/>)", element, std::max(size.x, 1.f), std::max(size.y, 1.f));
  return Template::FromText(xml, element).Instantiate(parent);
}

void Dress(SceneObject& object, const PageLayout::Box& box) {
  const Ref<RoundedBox> widget = object.AddComponent<RoundedBox>();
  widget->SetColor(box.color);
  widget->SetShape(box.radius, box.thickness);
}

void Dress(SceneObject& object, const PageLayout::Text& text) {
  const Ref<Label> label = object.AddComponent<Label>();
  label->SetUsesMarkup(false);
  label->SetOverflow(Label::Overflow::Grow);
  label->SetFontSize(text.size);
  label->SetBold(text.bold);
  label->SetColor(text.color);
  label->SetText(TrimEnd(text.text));
}

void Dress(SceneObject& object, const PageLayout::Image& image) {
  const Ref<Picture> picture = object.AddComponent<Picture>();
  picture->SetTexture(image.texture);
  picture->SetUvRect(image.uv);
}

void Dress(SceneObject& object, const PageLayout::Skin& skin) { object.AddComponent<Sprite>()->SetSprite(skin.sprite); }

}  // namespace

DEFINE_COMPONENT(WebSheet);

Ref<WebSheet> WebSheet::Create(PageLayout layout, const Rect& screenArea) {
  const Ref<WebSheet> sheet = MakeElement("WebFrame", screenArea.Size(), nullptr)->Get<WebSheet>();
  // An offset from the middle of the screen: an area that leaves out 100 at the top only gives a y
  // of -50.
  const Vec2 centre = screenArea.Center() - Screen::SIZE / 2.f;
  sheet->Object()->FindById("webWindow")->SetLocalPosition(centre.x, centre.y);
  sheet->page = std::move(layout);
  sheet->background->SetColor(sheet->page.background);
  // Place measures from the paper's box, so this size must be set before anything is put on it.
  sheet->paper->SetSize({screenArea.Size().x, sheet->page.height});
  sheet->buttons.resize(sheet->page.links.size());
  return sheet;
}

bool WebSheet::BuildMore(std::size_t count) {
  const std::size_t pieces = page.pieces.size(), links = page.links.size(), all = pieces + links + page.fields.size();
  // With 250 pieces, 10 links, 3 fields and a count of 100, three calls make 100, 100 and 63, and
  // the last returns true. An empty page is done at the first call.
  for (const std::size_t last = std::min(made + count, all); made < last; ++made) {
    if (made < pieces) {
      AddPiece(page.pieces[made]);
    } else if (made < pieces + links) {
      // Makes the buttons that no piece has asked for; one that exists is left as it is.
      ButtonOf(made - pieces);
    } else {
      controls.push_back(AddField(page.fields[made - pieces - links]));
    }
  }
  if (made < all) return false;
  scrollView->ResetPosition();
  return true;
}

void WebSheet::AddPiece(const PageLayout::Piece& piece) {
  if (piece.area.Empty()) return;
  const Ref<SceneObject> object = SceneObject::Create("piece", HolderOf(piece.area));
  std::visit([&](const auto& look) { Dress(*object, look); }, piece.look);
  // A label grows to its text instead, so it gets no size here.
  if (!object->Get<Label>()) object->Get<Widget>()->SetSize(piece.area.Size());
  Place(object, piece.area);
}

Ref<SceneObject> WebSheet::AddField(const PageLayout::Field& field) {
  // The null still takes a place in `controls`, which keeps its indexes in step with the page's
  // fields.
  if (field.kind == FieldKind::Hidden) return nullptr;
  const bool isText = field.kind == FieldKind::Text;
  const Ref<SceneObject> control = MakeElement(isText ? "Input" : "Checkbox", field.area.Size(), paper);
  control->SetName(field.name);
  Place(control, field.area);
  if (isText) {
    control->FindById("placeholder")->Get<Label>()->SetText(field.placeholder);
    control->Get<Input>()->SetLimit(field.maxLength);
    control->Get<Input>()->SetValue(field.value);
  } else {
    control->Get<Toggle>()->SetOn(field.checked);
  }
  return control;
}

Ref<SceneObject> WebSheet::HolderOf(const Rect& area) {
  // Where the reaches of several links hold the area, the first in page order gets it.
  for (std::size_t link = 0; link < page.links.size(); ++link) {
    const Rect& own = page.links[link].area;
    const Rect reach{own.min - PRESSED_AREA_SLACK, own.max + PRESSED_AREA_SLACK};
    if (reach.Contains(area.min) && reach.Contains(area.max)) return ButtonOf(link);
  }
  return paper;
}

Ref<SceneObject> WebSheet::ButtonOf(std::size_t link) {
  // A reference into the list, so the assignment below also stores the button for later calls.
  Ref<SceneObject>& button = buttons.at(link);
  if (button) return button;
  // Named by where it leads, so that a touch on it says which link it was.
  constexpr int MOST_NAMED = 80;
  button = SceneObject::Create("link " + Utf16Substring(page.links[link].url, 0, MOST_NAMED), paper);
  button->SetSize(page.links[link].area.Size());
  Place(button, page.links[link].area);
  button->AddComponent<Button>()->onClick.Add(this, [this, link] { Follow(link); });
  return button;
}

void WebSheet::Place(const Ref<SceneObject>& object, const Rect& area) const {
  // Page areas count y downwards from the top, the paper upwards: on a box from x -300 and up to y
  // 1000, a centre at (100, 50) lands at (-200, 950).
  const Vec2 onPaper(paper->Box().min.x + area.Center().x, paper->Box().max.y - area.Center().y);
  object->SetPosition(paper->LocalToWorld({onPaper, 0}));
}

void WebSheet::ScrollTo(const std::string& anchor) {
  const auto found = page.anchors.find(anchor);
  if (found != page.anchors.end()) scrollView->SetPosition({0, found->second});
  if (anchor.empty()) scrollView->ResetPosition();
}

Vec2 WebSheet::ScrollPosition() const { return scrollView->Position(); }

void WebSheet::SetScrollPosition(Vec2 position) { scrollView->SetPosition(position); }

void WebSheet::Follow(std::size_t link) {
  const PageLayout::Link& target = page.links.at(link);
  // A form's answers replace any query that its address already had.
  onNavigate(target.submitsForm ? Url::WithoutQuery(target.url) + "?" + QueryOf(*target.submitsForm) : target.url);
}

std::string WebSheet::QueryOf(int form) const {
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < page.fields.size(); ++i) {
    const PageLayout::Field& field = page.fields[i];
    if (field.form != form || field.name.empty()) continue;
    if (field.kind == FieldKind::Checkbox && !controls[i]->Get<Toggle>()->IsOn()) continue;
    // Only what a player can change is read from the control; hidden fields, which have none, and
    // ticked checkboxes send the page's own value.
    const std::string value = field.kind == FieldKind::Text ? controls[i]->Get<Input>()->Value().Typed() : field.value;
    pairs.push_back(PercentEncode(field.name) + "=" + PercentEncode(value));
  }
  return Join("&", pairs);
}

}  // namespace olvane
