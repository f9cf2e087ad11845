#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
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

struct DefaultStyle;

// What a page is laid out with away from the main thread, which alone may ask the font or make the run's state: the
// widths of the page's characters, and the style that every page starts from. Made and measured on the main thread.
class PageMeasures {
 public:
  PageMeasures();

  // At most this many characters are measured; any other has the width that its kind mostly has.
  static constexpr std::size_t MAX_CHARACTERS = 16384;

  // Adds the characters of a text that are not known yet.
  void Measure(std::string_view text);
  void Measure(std::u32string_view characters);
  // Adds to `lacking` the characters of a text that are neither known nor there yet, as many as there is room for.
  // Asks no font, so it may run on any thread while nothing is measured.
  void AddLacking(std::string_view text, std::u32string& lacking) const;
  // Per pixel of type size; nothing for one that was never measured, while there is room.
  std::optional<float> WidthOf(char32_t character, bool bold) const;

  const std::shared_ptr<DefaultStyle>& Style() const { return style; }

 private:
  std::unordered_map<char32_t, float> regular, bold;
  std::shared_ptr<DefaultStyle> style;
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
  // Whether it asked for more pictures or style sheets than a page fetches or reads, and the rest were left out.
  bool isLeavingOut = false;
  // Whether it holds more to show or to touch than a page may, and the rest was left out.
  bool isCutShort = false;
  // The characters that the measures lacked, which took no room: with them measured, it should be laid out again.
  std::u32string unmeasured;
};

// When a layout on another thread is to stop: it looks at every element that it styles, lays out or draws, and throws
// `PageLayoutStopped` once the deadline has passed or `abandoned` is set.
struct LayoutStop {
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* abandoned = nullptr;

  void Check() const;
};

struct PageLayoutStopped : std::runtime_error {
  PageLayoutStopped() : std::runtime_error("took too long to lay out") {}

 protected:
  explicit PageLayoutStopped(const char* why) : std::runtime_error(why) {}
};

// A page whose elements lie deeper, or are more, than any page's should, that is read with more faults, or whose style
// sheets apply more rules to its elements in all, is not laid out at all.
struct PageTooDeep : PageLayoutStopped {
  explicit PageTooDeep(const char* why = "is nested too deeply to lay out") : PageLayoutStopped(why) {}
};

// With `onlyWants`, a page that asks for something `resources` lacks is read for its wants alone, as it is to be laid
// out again once they have come. With `measures` it may run on any thread; without, only on the main thread, as it
// asks the font.
PageLayout LayOutPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources,
                      bool onlyWants = false, const PageMeasures* measures = nullptr, const LayoutStop& stop = {});
// Only what the page asks for, found quicker than by laying it out. Those of the style sheets, once they have come,
// are still to be found.
PageLayout WantsOfPage(const std::string& html, const std::string& url, Vec2 viewSize, const PageResources& resources,
                       const PageMeasures* measures = nullptr, const LayoutStop& stop = {});

}  // namespace olvane
