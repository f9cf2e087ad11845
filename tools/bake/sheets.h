#pragma once

#include <deque>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/bake/expression.h"
#include "tools/bake/files.h"
#include "tools/bake/image.h"
#include "tools/bake/world_tables.h"

namespace olvane::bake {

// A file of drawings in the notation of docs/art.md: SVG with shapes, loops and {expressions}.
struct Sheet {
  fs::path File;
  std::string Text;
  pugi::xml_document Document;
  std::map<std::string, pugi::xml_node> Shapes;

  std::string PlaceOf(std::ptrdiff_t offset) const;
};

// All sheets of the content folder. They are loaded together because any of them may use another's shapes.
class Sheets {
 public:
  struct Shape {
    const Sheet* Home;
    pugi::xml_node Node;
  };

  Sheets(const fs::path& content, const fs::path& world);

  // The sprites or pictures of the sheets below a folder, as plain SVG.
  std::vector<Drawing> DrawingsUnder(const fs::path& folder) const;

  // A sheet's own shape wins over one of the same name elsewhere, and a shared one over the rest.
  Shape FindShape(const std::string& name, const Sheet& user) const;
  const WorldTables& World() const { return world; }

 private:
  void Load(const fs::path& file);

  std::deque<Sheet> sheets;
  std::map<std::string, Shape> shapes;
  Scope palette;
  WorldTables world;
};

}  // namespace olvane::bake
