/*
 * Loads every sheet of drawings and expands them into plain SVG on request. The constructor reads
 * all files first, because expansion looks up shapes across sheets through FindShape and uses the
 * palette gathered from the shared ones. Load records each shape twice, under its own sheet and in
 * an index over all sheets.
 */
#include "tools/bake/sheets.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/expander.h"

namespace olvane::bake {

std::string Sheet::PlaceOf(std::ptrdiff_t offset) const {
  const auto end = Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(Text));
  return fmt::format("{}:{}", File.string(), 1 + std::count(Text.begin(), end, '\n'));
}

Sheets::Sheets(const fs::path& content, const fs::path& worldFolder) : world(worldFolder) {
  std::vector<fs::path> files = FilesUnder(content / "art", ".svg");
  const auto isShared = [&](const fs::path& file) { return file.parent_path() == content / "art"; };
  // Files directly in content/art go first, because the index over all sheets keeps the first
  // shape of each name. This order is what lets shared shapes win.
  std::ranges::stable_partition(files, isShared);
  for (const char* folder : {"pictures", "bundles"})
    std::ranges::copy(FilesUnder(content / folder, ".svg"), std::back_inserter(files));

  for (const fs::path& file : files) {
    Load(file);
    if (!isShared(file)) continue;
    for (const pugi::xml_node let : sheets.back().Document.document_element().children("let")) {
      for (const pugi::xml_attribute value : let.attributes()) palette.Set(value.name(), value.value());
    }
  }
}

void Sheets::Load(const fs::path& file) {
  // Shapes keep pointers to their sheet, which stay valid because a deque does not move its
  // elements when it grows at the end.
  Sheet& sheet = sheets.emplace_back();
  sheet.File = file;
  sheet.Text = ReadFile(file);
  const pugi::xml_parse_result parsed = sheet.Document.load_buffer(sheet.Text.data(), sheet.Text.size());
  if (!parsed) throw ContentError(sheet.PlaceOf(parsed.offset), parsed.description());
  for (const pugi::xml_node node : sheet.Document.document_element().children("shape")) {
    const std::string name = node.attribute("id").value();
    if (!sheet.Shapes.emplace(name, node).second)
      throw ContentError(sheet.PlaceOf(node.offset_debug()), fmt::format("a second shape \"{}\"", name));
    shapes.emplace(name, Shape{&sheet, node});
  }
}

Sheets::Shape Sheets::FindShape(const std::string& name, const Sheet& user) const {
  if (const auto own = user.Shapes.find(name); own != user.Shapes.end()) return {&user, own->second};
  if (const auto other = shapes.find(name); other != shapes.end()) return other->second;
  throw std::invalid_argument(fmt::format("no shape \"{}\"", name));
}

std::vector<Drawing> Sheets::DrawingsUnder(const fs::path& folder) const {
  std::vector<Drawing> drawings;
  for (const Sheet& sheet : sheets) {
    // The empty last part adds a separator, so that "content/art" does not also match a folder
    // such as "content/artwork".
    if (sheet.File.string().starts_with((folder / "").string()))
      std::ranges::move(Expand(*this, sheet, palette), std::back_inserter(drawings));
  }
  return drawings;
}

}  // namespace olvane::bake
