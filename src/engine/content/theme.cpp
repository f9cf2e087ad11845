/*
 * Gathers the colours and styles of the theme files into two maps that the look-ups read. The
 * pointers FindStyle hands out belong to these maps, so they must not outlive them.
 */
#include "engine/content/theme.h"

#include <map>

#include "base/per_run.h"

namespace olvane::Theme {
namespace {

// A bad or repeated entry throws out of the constructor, so a theme is loaded whole or not at all.
struct Loaded {
  Loaded() {
    for (const std::filesystem::path& file : ContentFiles("theme")) {
      const TemplateNode::Pointer root = TemplateNode::Load(file);
      for (const TemplateNode::Pointer& entry : root->children) {
        if (!Add(entry)) throw ContentError(entry->place, "\"" + entry->Value("name") + "\" is defined twice");
      }
    }
  }

  // False for a name already taken, in which case the first entry stays. A style "big" for Panel
  // is filed as "Panel.big", and one for any element as ".big".
  bool Add(const TemplateNode::Pointer& entry) {
    const std::string name = entry->Value("name");
    if (entry->name == "Style") {
      return styles.emplace(entry->ValueOr<std::string>("for", "") + "." + name, entry).second;
    }
    const std::optional<Color> color = Color::FromHex(entry->Value("value"));
    if (entry->name != "Color" || !color) throw ContentError(entry->place, "expected a <Style>, or a <Color> in hex");
    return colors.emplace(name, *color).second;
  }

  // The transparent comparison allows a look-up by string_view without making a string.
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, TemplateNode::Pointer> styles;
};
PerRun<Loaded> loaded;

}  // namespace

std::optional<Color> FindColor(std::string_view name) {
  const auto found = loaded->colors.find(name);
  return found != loaded->colors.end() ? std::optional(found->second) : std::nullopt;
}

// Takes all that a colour attribute may hold, so hex works here too.
Color ColorOf(std::string_view name) { return ParseValue<Color>(name); }

const TemplateNode* FindStyle(std::string_view element, std::string_view name) {
  // For Panel and "big" this tries "Panel.big" and then ".big".
  for (const std::string_view madeFor : {element, std::string_view()}) {
    const auto found = loaded->styles.find(std::string(madeFor) + "." + std::string(name));
    if (found != loaded->styles.end()) return found->second.get();
  }
  return nullptr;
}

}  // namespace olvane::Theme
