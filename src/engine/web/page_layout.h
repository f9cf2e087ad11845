#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/texture.h"

namespace olvane {

// What a page has fetched besides itself, by URL. One that could not be had is there, but empty.
struct PageResources {
  std::map<std::string, std::string> styleSheets;
  std::map<std::string, TexturePtr> pictures;
};

// A web page as plain things to show and to touch. Areas count from the page's top left, y downward.
struct PageLayout {
  struct Box {
    Color color;
    float radius = 0;
    // 0 fills the box.
    float thickness = 0;
  };
  struct Text {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
  };
  struct Image {
    TexturePtr texture;
    Rect uv;
  };
  // One of the app's own sprites, which a page names as "skin:NAME".
  struct Skin {
    std::string sprite;
  };
  struct Piece {
    Rect area;
    std::variant<Box, Text, Image, Skin> look;
  };

  struct Link {
    Rect area;
    // Of a submit button: the form's action.
    std::string url;
    std::optional<int> submitsForm;
  };

  struct Field {
    enum class Kind { Hidden, Text, Checkbox };

    Kind kind = Kind::Hidden;
    Rect area;
    std::optional<int> form;
    std::string name;
    std::string value;
    std::string placeholder;
    int maxLength = 0;
    bool checked = false;
  };

  float height = 0;
  Color background = Color::White();
  // From back to front.
  std::vector<Piece> pieces;
  std::vector<Link> links;
  std::vector<Field> fields;
  // How far down each id lies.
  std::map<std::string, float> anchors;

  // What it asked for and `PageResources` lacks. With these fetched, it should be laid out again.
  std::set<std::string> wantedStyleSheets;
  std::set<std::string> wantedPictures;
  // The page as the library read it, which takes a while to free: a caller in a hurry lets it go a frame later.
  std::shared_ptr<const void> parsed;
};

// With `onlyWants`, a page that asks for something `resources` lacks is read for its wants alone, as it is to be laid
// out again once they have come.
PageLayout LayOutPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources,
                      bool onlyWants = false);
// Only what the page asks for, found quicker than by laying it out. Those of the style sheets, once they have come,
// are still to be found.
PageLayout WantsOfPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources);

}  // namespace olvane
