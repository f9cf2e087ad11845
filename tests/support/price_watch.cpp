#include "tests/support/price_watch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/controls/button.h"
#include "engine/input/touch_area.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_sheet.h"
#include "engine/widgets/label.h"
#include "model/user/user.h"
#include "shell/dialogs/alert.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "tests/support/test_server.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

std::map<std::string, std::vector<PricedControl> (*)()>& Files() {
  static std::map<std::string, std::vector<PricedControl> (*)()> files;
  return files;
}

std::optional<std::string> TextOf(const SceneObject& object) {
  if (const Ref<Label> label = object.Get<Label>()) return label->PlainText();
  if (const Ref<SpriteLabel> label = object.Get<SpriteLabel>()) return label->Text();
  return std::nullopt;
}

// The active label of that name below `object`, the first from the top.
const SceneObject* LabelBelow(const SceneObject& object, std::string_view name) {
  if ((object.Name() == name || (name == kOwnText && object.Get<Label>())) && TextOf(object)) return &object;
  for (const std::shared_ptr<SceneObject>& child : object.OwnedChildren()) {
    if (!child->ActiveInHierarchy()) continue;
    if (const SceneObject* found = LabelBelow(*child, name)) return found;
  }
  return nullptr;
}

// A path told in a failure: a web page's link is named by its address, whose query says who the player is.
std::string Told(std::string path) {
  for (std::size_t at = path.find('?'); at != std::string::npos; at = path.find('?', at)) {
    path.erase(at, path.find('/', at) == std::string::npos ? std::string::npos : path.find('/', at) - at);
  }
  return path;
}

// The texts of the active labels below `object`, from the top of the hierarchy down, each on a line.
void TextsBelow(const SceneObject& object, std::string& texts) {
  if (const std::optional<std::string> text = TextOf(object)) texts += *text + "\n";
  for (const std::shared_ptr<SceneObject>& child : object.OwnedChildren()) {
    if (child->ActiveInHierarchy()) TextsBelow(*child, texts);
  }
}

// A control by the name of its object, or a button by its caption.
bool IsNamed(const SceneObject& object, std::string_view name) {
  if (object.Name() == name || object.Name() == fmt::format("{}(Clone)", name)) return true;
  if (!object.Get<Button>()) return false;
  const SceneObject* caption = LabelBelow(object, kOwnText);
  return caption && TextOf(*caption) == name;
}

// The declared controls that the touched object is, or lies in, nearest it first: each price that the control
// shows, as fangs and gil beside one button.
std::vector<std::pair<const PricedControl*, const SceneObject*>> ControlsAt(const SceneObject& touched) {
  std::vector<std::pair<const PricedControl*, const SceneObject*>> found;
  for (const SceneObject* at = &touched; at && found.empty(); at = at->ParentPointer()) {
    for (const PricedControl& control : AllPricedControls()) {
      // A control of no name is any that holds its price below it, as the items of a list made from one template.
      const bool isIt = *control.control ? IsNamed(*at, control.control)
                                         : at == &touched && *control.price && LabelBelow(*at, control.price);
      if (!isIt) continue;
      if (*control.within && at->Path().find(control.within) == std::string::npos) continue;
      found.emplace_back(&control, at);
    }
  }
  return found;
}

}  // namespace

bool AddPricedControls(const char* file, std::vector<PricedControl> (*controls)()) {
  return Files().emplace(file, controls).second;
}

const std::vector<PricedControl>& AllPricedControls() {
  static const std::vector<PricedControl> all = [] {
    std::vector<PricedControl> controls;
    for (const auto& [file, make] : Files()) std::ranges::move(make(), std::back_inserter(controls));
    return controls;
  }();
  return all;
}

PriceWatch::PriceWatch(TestServer& server) : server(server) {
  if (server.IsApart()) return;
  server.WatchServing({.taking = [this](const server::Call& call, server::World& world) { Taking(call, world); },
                       .answered = [this](const server::Call& call, server::World& world,
                                          const server::Row& answer) { Answered(call, world, answer); }});
}

PriceWatch::~PriceWatch() {
  if (!server.IsApart()) server.WatchServing({});
}

void PriceWatch::Touched(Vec2 point) {
  if (!PageManager::InstanceOrNull()) return;
  const Ref<TouchArea> area = TouchArea::At(point);
  const std::scoped_lock lock(mutex);
  if (!area) return;
  const auto controls = ControlsAt(*area->Object());
  if (controls.empty()) {
    // A window that the control opens (the question that asks first) goes on with its price; a touch on the page
    // outside it ends the watch, as the player has let the purchase go.
    const bool isInAWindow = area->Object()->GetInParent<BasePopup>() || area->Object()->GetInParent<Alert>();
    if (!isInAWindow) armed.clear();
    return;
  }
  armed.clear();
  const Rec<User> signedIn = User::Me();
  if (!signedIn) return;
  for (const auto& [control, object] : controls) {
    Armed next{
        .control = control, .path = Told(object->Path()), .page = PageManager::CurrentPageName(), .me = signedIn->Id};
    if (*control->priceAfter) {
      // The page's texts from the top, as the player reads them: the figure that follows the words.
      const SceneObject* page = object;
      if (const Ref<WebSheet> sheet = object->GetInParent<WebSheet>()) page = &*sheet->Object();
      while (!page->Get<WebSheet>() && page->ParentPointer()) page = page->ParentPointer();
      std::string texts;
      TextsBelow(*page, texts);
      const std::size_t at = texts.find(control->priceAfter);
      const std::string after = at == std::string::npos ? "" : texts.substr(at + std::strlen(control->priceAfter));
      const std::vector<std::int64_t> figures = FiguresOf(after);
      if (control->nth < 0 || control->nth >= std::ssize(figures)) {
        ADD_FAILURE() << next.path << " is declared to show its price after \"" << control->priceAfter
                      << "\", which the screen " << (at == std::string::npos ? "does not show" : "shows with no price");
        continue;
      }
      next.price = figures[control->nth];
      std::string shown = after.substr(0, after.find('\n', after.find('\n') + 1));
      std::ranges::replace(shown, '\n', ' ');
      next.priceSays = fmt::format("the screen's \"{}{}\"", control->priceAfter, shown);
    } else if (*control->price) {
      // The label that the player reads the price on: below the control, or the nearest beside it.
      const SceneObject* label = nullptr;
      for (const SceneObject* at = object; at && !label; at = at->ParentPointer()) {
        label = LabelBelow(*at, control->price);
      }
      const std::optional<std::string> text = label ? TextOf(*label) : std::nullopt;
      const std::vector<std::int64_t> figures = text ? FiguresOf(*text) : std::vector<std::int64_t>();
      const int nth = control->nth < 0 ? static_cast<int>(figures.size()) + control->nth : control->nth;
      if (nth < 0 || nth >= std::ssize(figures)) {
        ADD_FAILURE() << next.path << " is declared to show its price on " << control->price << ", which "
                      << (label ? fmt::format("reads \"{}\"", *text) : std::string("is not shown"));
        continue;
      }
      next.price = figures[nth];
      // Told from the control, where the label lies below it.
      std::string where = label->Path();
      if (where.starts_with(next.path + "/")) where = where.substr(next.path.size() + 1);
      next.priceSays = fmt::format("{} \"{}\"", where, *text);
    } else {
      next.priceSays = "its face, as free";
    }
    armed.push_back(std::move(next));
  }
}

void PriceWatch::Taking(const server::Call& call, server::World& world) {
  const std::scoped_lock lock(mutex);
  for (Armed& each : armed) {
    each.before.reset();
    if (call.path == each.control->path) each.before = each.control->held(world, each.me, call);
  }
}

void PriceWatch::Answered(const server::Call& call, server::World& world, const server::Row& answer) {
  const std::scoped_lock lock(mutex);
  const auto isTaken = [&](const Armed& each) { return call.path == each.control->path && each.before; };
  if (std::ranges::none_of(armed, isTaken)) return;
  const std::vector<Armed> paid = std::exchange(armed, {});
  // A request refused changes nothing, which the failures' own watch holds it to.
  if (!answer["_errors"].IsNull()) return;
  for (const Armed& each : paid) {
    if (!isTaken(each)) continue;
    const PricedControl& control = *each.control;
    const std::int64_t held = *each.before;
    Served done{.armed = each, .before = held, .after = control.held(world, each.me, call)};
    done.leaves = control.leaves ? control.leaves(Paid{world, each.me, call, answer, each.price, held})
                                 : std::optional(held - each.price);
    served.push_back(std::move(done));
  }
}

void PriceWatch::Look() {
  std::vector<Served> done;
  {
    const std::scoped_lock lock(mutex);
    done = std::exchange(served, {});
    // A page that the touch opened goes on with the price of a control whose request that page sends; the next
    // change ends it.
    if (!armed.empty() && PageManager::InstanceOrNull() && PageManager::CurrentPageName() != armed.front().page) {
      std::erase_if(armed, [](const Armed& each) { return !each.control->intoItsPage || each.hasCarriedOn; });
      for (Armed& each : armed) each.page = PageManager::CurrentPageName(), each.hasCarriedOn = true;
    }
  }
  for (const Served& paid : done) {
    if (!paid.leaves) continue;
    if (paid.after == paid.leaves) continue;
    ADD_FAILURE() << paid.armed.path << " showed a price of " << paid.armed.price << " on " << paid.armed.priceSays
                  << ", and " << paid.armed.control->path << " took "
                  << (paid.after ? std::to_string(paid.before - *paid.after) : std::string("what is no longer held"))
                  << " of what the player held (" << paid.before << " before, "
                  << (paid.after ? std::to_string(*paid.after) : std::string("none")) << " after, where "
                  << *paid.leaves << " was to be left"
                  << (*paid.armed.control->why ? fmt::format(": {}", paid.armed.control->why) : std::string()) << ")";
  }
}

}  // namespace olvane
