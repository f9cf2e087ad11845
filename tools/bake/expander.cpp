/*
 * Walks a sheet's XML tree and writes plain SVG text, carrying out loops, conditions, shapes and
 * {expressions} on the way. Visit handles one node and VisitElement picks the method for its tag,
 * which may come back to VisitChildren for the nodes below. BeginDrawing and EndDrawing enclose
 * one drawing: between them output is appended to svg, and paints gathers the definitions it
 * refers to. One drawing is open at a time, and an Expander serves a single Run, which moves its
 * drawings out.
 */
#include "tools/bake/expander.h"

#include <fmt/format.h>
#include <glib.h>

#include <cctype>
#include <cmath>
#include <utility>

#include "tools/bake/functions.h"

namespace olvane::bake {
namespace {

constexpr int kDeepestNesting = 100;
constexpr int kLargestSide = 4000;

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '"')
      escaped += fmt::format("&#{};", static_cast<int>(c));
    else
      escaped += c;
  }
  return escaped;
}

// One number is all four sides, two are left and right, top and bottom; four are left, top, right, bottom.
std::array<int, 4> ParseBorder(const std::string& text) {
  const std::vector<std::string> words = Words(text);
  // 1, 2 and 4 divide 4, so their words repeat evenly: "5 8" becomes 5, 8, 5, 8. Testing for empty
  // first avoids a division by zero.
  if (words.empty() || 4 % words.size() != 0) throw std::invalid_argument("a border has 1, 2 or 4 numbers");
  std::array<int, 4> border;
  for (std::size_t i = 0; i < border.size(); ++i) border[i] = static_cast<int>(ToNumber(words[i % words.size()]));
  return border;
}

// The end of the sprite name under which a label's sprite font looks for a character.
std::string GlyphName(const std::string& character) {
  static const std::map<std::string, std::string> kSigns{
      {"+", "plus"},      {"-", "minus"},   {",", "comma"}, {".", "dot"},  {"/", "slash"}, {":", "colon"},
      {";", "semicolon"}, {"%", "percent"}, {"×", "times"}, {"#", "hash"}, {"$", "dollar"}};
  // Letters keep their case. A character of several bytes starts outside ASCII, so it goes on to
  // the signs or is named by its code point: é becomes u00e9.
  if (g_ascii_isalnum(character[0])) return character;
  return kSigns.contains(character) ? kSigns.at(character) : fmt::format("u{:04x}", g_utf8_get_char(character.c_str()));
}

class Expander {
 public:
  explicit Expander(const Sheets& sheets) : sheets(sheets) {}

  std::vector<Drawing> Run(const Sheet& sheet, const Scope& palette) {
    const pugi::xml_node root = sheet.Document.document_element();
    Scope scope(&palette);
    const Context context{&sheet};
    if (std::string_view(root.name()) == "svg")
      Visit(root, scope, context);
    else
      VisitChildren(root, scope, context);
    return std::move(drawings);
  }

 private:
  // Where a node stands: its sheet and, inside a shape, the element that uses the shape.
  struct Context {
    const Sheet* Home;
    pugi::xml_node Use = {};
    // Points into the stack frame of a caller, which stays alive for as long as the shape is being
    // visited.
    const Context* UseContext = nullptr;
    int Depth = 0;
  };

  // The new scope lets a `let` reach its later siblings and what they contain, but nothing outside
  // the parent.
  void VisitChildren(pugi::xml_node parent, const Scope& outer, const Context& context) {
    Scope scope(&outer);
    for (const pugi::xml_node child : parent.children()) Visit(child, scope, context);
  }

  // A node whose `if` is false is dropped with everything below it. Faults in expressions are
  // std::logic_error and get the node's place here; ContentError is a runtime_error, so one thrown
  // deeper passes through with its own, more exact place.
  void Visit(pugi::xml_node node, Scope& scope, const Context& context) {
    try {
      if (node.type() != pugi::node_element)
        svg += Escaped(Text(node.value(), scope));
      else if (const auto test = node.attribute("if"); !test || IsTrue(Evaluate(test.value(), scope, functions)))
        VisitElement(node, scope, context);
    } catch (const std::logic_error& error) {
      const std::string within = isDrawing ? fmt::format(" (in {}, {})", current.Name, current.Place) : "";
      throw ContentError(context.Home->PlaceOf(node.offset_debug()), error.what() + within);
    }
  }

  // The order matters: control tags and shapes work inside and outside a drawing, then a tag that
  // no drawing encloses has to begin one, so mirror, clip and ordinary SVG elements are reached
  // only within a drawing.
  void VisitElement(pugi::xml_node node, Scope& scope, const Context& context) {
    const std::string tag = node.name();
    if (tag == "shape") return;
    if (tag == "let") return SetAttributes(node, scope);
    if (tag == "for") return Repeat(node, scope, context);
    if (tag == "rows") return RepeatForRows(node, scope, context);
    if (tag == "glyphs") return RepeatForGlyphs(node, scope, context);
    if (tag == "group") return VisitChildren(node, scope, context);
    // Draws what was written inside the use. It sees the shape's values, but shapes it names are
    // looked up from the sheet of the use, hence that context.
    if (tag == "children") return context.Use ? VisitChildren(context.Use, scope, *context.UseContext) : void();
    if (tag == "draw") return UseShape(Text(node.attribute("shape").value(), scope), node, scope, context);
    if (std::isupper(tag[0])) return UseShape(tag, node, scope, context);
    if (!isDrawing) return BeginPlainDrawing(node, scope, context);
    if (tag == "mirror") return Mirror(node, scope, context);
    if (tag == "clip") return Clip(node, scope, context);
    CopyElement(node, scope, context);
  }

  // Works in attribute order on the scope it fills, so a later attribute can use an earlier one:
  // a="2" b="{a*3}" sets b to 6.
  void SetAttributes(pugi::xml_node node, Scope& scope) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (std::string_view(attribute.name()) != "if") scope.Set(attribute.name(), Text(attribute.value(), scope));
    }
  }

  // <for i="5"> counts from 0; <for side="left right"> takes each word and numbers them in side_index.
  void Repeat(pugi::xml_node node, const Scope& outer, const Context& context) {
    const std::string name = node.first_attribute().name();
    std::vector<std::string> values = Words(Text(node.first_attribute().value(), outer));
    // A single word that begins with a digit is a count: "3" gives 0, 1, 2 and "0" gives nothing.
    // "3 4" is two words and gives 3 and 4.
    if (values.size() == 1 && std::isdigit(values[0][0])) {
      values.resize(static_cast<std::size_t>(ToNumber(values[0])));
      for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(i);
    }
    // Neighbouring seeds start 2^20 apart, so their loops share no random numbers until one draws
    // over a million. The seed stays in force after the loop.
    if (const auto seed = node.attribute("seed"))
      paints.Seed(static_cast<std::uint64_t>(ToNumber(Text(seed.value(), outer))) << 20);
    Scope scope(&outer);
    for (std::size_t i = 0; i < values.size(); ++i) {
      scope.Set(name, values[i]);
      scope.Set(name + "_index", std::to_string(i));
      VisitChildren(node, scope, context);
    }
  }

  void RepeatForRows(pugi::xml_node node, const Scope& outer, const Context& context) {
    for (const WorldTables::Row& row : sheets.World().Rows(Text(node.attribute("table").value(), outer))) {
      // A fresh scope for each row keeps a column that this row lacks from showing the previous
      // row's value.
      Scope scope(&outer);
      for (const auto& [column, value] : row) scope.Set(column, value);
      VisitChildren(node, scope, context);
    }
  }

  // One sprite for each character of `chars` and each key=text of `words`, named prefix + character or key.
  void RepeatForGlyphs(pugi::xml_node node, const Scope& outer, const Context& context) {
    Scope family(&outer);
    SetAttributes(node, family);
    const auto option = [&](const char* name) { return family.Owns(name) ? family.At(name) : ""; };
    std::vector<std::pair<std::string, std::string>> glyphs;
    for (const std::string& character : Characters(family.Owns("chars") ? family.At("chars") : "0123456789"))
      glyphs.emplace_back(GlyphName(character), character);
    // Without an = both parts are the whole word: find returns npos, and npos + 1 wraps to 0.
    for (const std::string& word : Words(option("words")))
      glyphs.emplace_back(word.substr(0, word.find('=')), word.substr(word.find('=') + 1));

    for (const auto& [key, text] : glyphs) {
      Scope glyph(&outer);
      glyph.Set("name", option("prefix") + key);
      glyph.Set("text", text);
      // glyph is passed as the shape's own scope, not as one around it, because UseShape looks for
      // a name there to decide whether to begin a sprite.
      UseShape(family.Owns("shape") ? family.At("shape") : "Word", node, glyph, context, glyph);
    }
  }

  void UseShape(const std::string& name, pugi::xml_node use, const Scope& outer, const Context& context) {
    UseShape(name, use, outer, context, Scope(&outer));
  }

  // Attributes of the use win over the shape's defaults, and those over the values around the use.
  void UseShape(const std::string& name, pugi::xml_node use, const Scope& outer, const Context& context, Scope scope) {
    if (context.Depth > kDeepestNesting) throw std::invalid_argument(fmt::format("\"{}\" uses itself", name));
    const Sheets::Shape shape = sheets.FindShape(name, *context.Home);
    // Evaluated in the scope around the use, so these attributes do not see one another.
    for (const pugi::xml_attribute attribute : use.attributes()) {
      if (std::string_view(attribute.name()) != "if") scope.Set(attribute.name(), Text(attribute.value(), outer));
    }
    // Taken before the defaults come in, so a default such as `at` does not place the shape.
    const std::string placement = Placement(scope);
    for (const pugi::xml_attribute fallback : shape.Node.attributes()) {
      const std::string key = fallback.name();
      // Defaults can build on the use and on earlier defaults: where the shape has r="4"
      // d="{r*2}", a use with r="5" gets 10 for d.
      if (key != "id" && !scope.Owns(key)) scope.Set(key, Text(fallback.value(), scope));
    }
    const Context inner{shape.Home, use, &context, context.Depth + 1};
    // Outside a drawing a name or path makes the use a sprite of its own; inside one they are
    // ordinary values.
    const bool begins = !isDrawing && (scope.Owns("name") || scope.Owns("path"));
    if (begins) BeginDrawing(use, scope, context);
    if (!placement.empty()) svg += "<g" + placement + ">";
    VisitChildren(shape.Node, scope, inner);
    if (!placement.empty()) svg += "</g>";
    if (begins) EndDrawing();
  }

  // SVG applies the rightmost step first, so the shape is scaled and turned about its own origin
  // and then moved: at="10,20" scale="2" takes the point 1,1 to 12,22. Asking Owns rather than
  // Find keeps nested shapes from repeating the placement around them.
  static std::string Placement(const Scope& scope) {
    std::string transform, attributes;
    for (const auto& [key, step] : {std::pair{"at", "translate"}, {"rotate", "rotate"}, {"scale", "scale"}}) {
      if (scope.Owns(key)) transform += fmt::format("{}({})", step, scope.At(key));
    }
    if (!transform.empty()) attributes = fmt::format(R"( transform="{}")", transform);
    for (const char* key : {"opacity", "filter"}) {
      if (scope.Owns(key)) attributes += fmt::format(R"( {}="{}")", key, scope.At(key));
    }
    return attributes;
  }

  void BeginPlainDrawing(pugi::xml_node node, const Scope& outer, const Context& context) {
    const std::string tag = node.name();
    if (tag != "sprite" && tag != "picture" && tag != "svg")
      throw std::invalid_argument(fmt::format("<{}> is outside any sprite or picture", tag));
    Scope scope(&outer);
    SetAttributes(node, scope);
    // The root itself is not copied, since EndDrawing writes a new one. Its width and height have
    // to be plain numbers without a unit.
    if (tag == "svg") {
      scope.Set("name", context.Home->File.stem().string());
      scope.Set("w", scope.At("width"));
      scope.Set("h", scope.At("height"));
    }
    BeginDrawing(node, scope, context);
    VisitChildren(node, scope, context);
    EndDrawing();
  }

  void BeginDrawing(pugi::xml_node node, const Scope& scope, const Context& context) {
    const auto side = [&](const char* name) {
      const int pixels = static_cast<int>(std::ceil(ToNumber(scope.At(name))));
      if (pixels < 1 || pixels > kLargestSide) throw std::invalid_argument(fmt::format("{} is {}", name, pixels));
      return pixels;
    };
    current = {.Name = scope.At(scope.Owns("path") ? "path" : "name"),
               .Place = context.Home->PlaceOf(node.offset_debug()),
               .Width = side("w"),
               .Height = side("h")};
    if (scope.Owns("border")) current.Border = ParseBorder(scope.At("border"));
    const auto [left, top, right, bottom] = current.Border;
    if (left + right > current.Width || top + bottom > current.Height)
      throw std::invalid_argument("the border is larger than the sprite");
    viewBox = scope.Owns("viewBox") ? scope.At("viewBox") : fmt::format("0 0 {} {}", current.Width, current.Height);
    // The same start for each drawing makes its random numbers independent of the drawings before
    // it.
    paints.Seed(0);
    isDrawing = true;
  }

  void EndDrawing() {
    // The definitions are complete only once the body has been visited, so the document is put
    // together here. Emptying svg and paints lets the next drawing begin with no text and no
    // definitions of this one.
    current.Svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{}" preserveAspectRatio="xMidYMid slice" font-family="Noto Sans CJK JP" font-weight="bold" )"
        R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
        current.Width, current.Height, viewBox, paints.Definitions(), std::exchange(svg, {}));
    drawings.push_back(std::move(current));
    paints = {};
    isDrawing = false;
  }

  // Draws its children, and again flipped about the vertical line at x (0 unless given).
  void Mirror(pugi::xml_node node, const Scope& scope, const Context& context) {
    const std::size_t start = svg.size();
    VisitChildren(node, scope, context);
    const double axis = ToNumber(Text(node.attribute("x").as_string("0"), scope));
    // Reuses the finished text, so random values match in both halves. A point at p lands on 2 *
    // axis - p: with x at 50, 30 goes to 70.
    svg += fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", axis * 2, svg.substr(start));
  }

  void Clip(pugi::xml_node node, const Scope& scope, const Context& context) {
    const std::string outline = fmt::format(R"(<path d="{}"/>)", Text(node.attribute("d").value(), scope));
    svg += fmt::format(R"(<g clip-path="{}">)", paints.Define("clipPath", "", outline));
    VisitChildren(node, scope, context);
    svg += "</g>";
  }

  void CopyElement(pugi::xml_node node, const Scope& scope, const Context& context) {
    svg += fmt::format("<{}", node.name());
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (std::string_view(attribute.name()) != "if")
        svg += fmt::format(R"( {}="{}")", attribute.name(), Escaped(Text(attribute.value(), scope)));
    }
    svg += '>';
    VisitChildren(node, scope, context);
    svg += fmt::format("</{}>", node.name());
  }

  std::string Text(std::string_view text, const Scope& scope) const { return Interpolate(text, scope, functions); }

  std::string Call(const std::string& name, const Arguments& arguments) {
    if (auto value = CallPureFunction(name, arguments)) return *value;
    if (auto value = paints.Call(name, arguments)) return *value;
    if (name == "find" && arguments.size() == 4)
      return sheets.World().Find(arguments[0], arguments[1], arguments[2], arguments[3]);
    throw std::invalid_argument(fmt::format("no function {}() of {} arguments", name, arguments.size()));
  }

  const Sheets& sheets;
  // Holds this, so an Expander must stay where it was made: a copy would call back into the
  // original.
  const Functions functions = [this](const std::string& name, const Arguments& values) { return Call(name, values); };
  std::vector<Drawing> drawings;
  bool isDrawing = false;
  Drawing current;
  std::string viewBox, svg;
  Paints paints;
};

}  // namespace

std::vector<Drawing> Expand(const Sheets& sheets, const Sheet& sheet, const Scope& palette) {
  return Expander(sheets).Run(sheet, palette);
}

}  // namespace olvane::bake
