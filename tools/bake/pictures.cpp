#include <set>

#include "tools/bake/planners.h"

namespace olvane::bake {

std::vector<Product> PlanPictures(const Sheets& sheets, const fs::path& content) {
  std::vector<Product> products;
  // Rows may share a picture, as the evolution steps of an orb do: the first one draws it.
  std::set<std::string> paths;
  for (const Drawing& picture : sheets.DrawingsUnder(content / "pictures")) {
    const fs::path path = fs::path(picture.Name).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..")
      throw ContentError(picture.Place, picture.Name + " is outside its folder");
    const bool ships = picture.Place.starts_with((content / "pictures/builtin/").string());
    const std::string target = (ships ? "builtin/" : "served/") + path.string();
    if (!paths.insert(target).second) continue;
    products.push_back({target, picture.Svg, [picture] { return Image::Render(picture).EncodePng(); }});
  }
  return products;
}

}  // namespace olvane::bake
