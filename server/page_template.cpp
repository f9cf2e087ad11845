/*
 * Renders a page in one pass from left to right, copying plain text as it is and replacing each
 * tag. Render calls itself for included pages and for section bodies, all appending to the same
 * html. Sections push the value they show onto a stack of scopes, which Lookup searches for names.
 * The scopes are pointers, so the values must outlive the rendering.
 */
#include "server/page_template.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "server/text.h"

namespace olvane::server {
namespace {

std::string Escaped(std::string_view text) {
  std::string html;
  for (const char letter : text) {
    const bool isSpecial = std::string_view("&<>\"'").find(letter) != text.npos;
    // Written as a numeric character reference, so < becomes &#60; and a value can't open a tag or
    // close a quoted attribute.
    html += isSpecial ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
  }
  return html;
}

bool IsBlank(const Value& value) {
  return value.IsNull() || value == false || value == 0 || value == "" || value == List();
}

class Renderer {
 public:
  Renderer(const Value& values, const std::function<std::string(std::string_view)>& load)
      : scopes{&values}, load(load) {}

  void Render(std::string_view source) {
    for (std::size_t open; (open = source.find("{{")) != source.npos;) {
      html += TakeUntil(source, "{{");
      const std::string_view tag = TakeUntil(source, "}}");
      if (tag.starts_with('>')) {
        Render(load(tag.substr(1)));
      } else if (tag.starts_with('#') || tag.starts_with('^')) {
        // For the tag #items the closing mark is {{/items}}, spelled exactly alike. The first one
        // found ends the section, so a section can't hold another of the same name.
        RenderSection(tag, TakeUntil(source, fmt::format("{{{{/{}}}}}", tag.substr(1))));
      } else {
        html += Escaped(Lookup(tag).Text());
      }
    }
    html += source;
  }

  std::string html;

 private:
  // Returns the text before the mark and moves the caller's view past it; a mark that is absent,
  // as in an unclosed tag, throws.
  static std::string_view TakeUntil(std::string_view& source, std::string_view mark) {
    const std::size_t at = source.find(mark);
    if (at == source.npos) throw std::runtime_error(fmt::format("a page lacks its {}", mark));
    const std::string_view before = source.substr(0, at);
    source.remove_prefix(at + mark.size());
    return before;
  }

  void RenderSection(std::string_view tag, std::string_view body) {
    const Value& value = Lookup(tag.substr(1));
    // Leaves when a # section is blank or a ^ section is not.
    if (IsBlank(value) != tag.starts_with('^')) return;
    const List* items = std::get_if<List>(&value.Variant());
    // An empty list gets here only from a ^ section, whose body is shown once.
    if (!items || items->empty()) return RenderWith(value, body);
    for (const Value& item : *items) RenderWith(item, body);
  }

  void RenderWith(const Value& scope, std::string_view body) {
    scopes.push_back(&scope);
    Render(body);
    scopes.pop_back();
  }

  const Value& Lookup(std::string_view name) const {
    // Handled before the split, since a lone dot holds no name to look up.
    if (name == ".") return *scopes.back();
    const auto steps = Split(name, '.');
    const Value* value = scopes.front();
    for (const Value* scope : scopes) {
      const Row* row = std::get_if<Row>(&scope->Variant());
      // The last match wins, so an inner scope hides an outer one. Only the first step chooses:
      // a.b stays with the innermost row that has a, even if b is found only further out.
      if (row && row->Columns().contains(steps.front())) value = scope;
    }
    for (std::string_view step : steps) value = &(*value)[step];
    return *value;
  }

  std::vector<const Value*> scopes;
  const std::function<std::string(std::string_view)>& load;
};

}  // namespace

std::string RenderPage(std::string_view source, const Value& values,
                       const std::function<std::string(std::string_view)>& load) {
  Renderer renderer(values, load);
  renderer.Render(source);
  // A member of a local object isn't moved on return by itself, so without the move the whole page
  // would be copied.
  return std::move(renderer.html);
}

}  // namespace olvane::server
