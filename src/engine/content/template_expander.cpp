/*
 * Rewrites a parsed template, element by element, into a new tree. Expand fills in the
 * placeholders, tests the conditions and then repeats, inserts content, uses another file or
 * copies the element. Each use of a file gets a Context with its own scope and variables, while
 * what stands between the user's tags is expanded beforehand in the user's own. Parsed files are
 * shared through the library and left unchanged. The counters of one Expander run across all files
 * of a template, and passing a limit refuses it.
 */
#include "engine/content/template_expander.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/content/placeholders.h"
#include "engine/content/template.h"
#include "engine/content/theme.h"
#include "platform/paths.h"

namespace olvane {
namespace {

using Attribute = TemplateNode::Attribute;
using Attributes = std::vector<Attribute>;
using Nodes = std::vector<TemplateNode::Pointer>;

// Bounds both files used within files and styles based on styles, either of which could go round
// in a circle.
constexpr int MAX_NESTING = 40;
// A larger count is cut to this without an error.
constexpr int MAX_REPEATS = 1000;
// Bundles bring templates, and a few repeats within repeats would make billions of elements, or go through as many
// that a condition leaves out; no template of the game goes through more than a few thousand.
constexpr std::size_t MAX_ELEMENTS = 10000;
// A repeat's rounds are work too, also those of a repeat with nothing in it: ten times the elements, which no template
// of the game comes near.
constexpr std::size_t MAX_ROUNDS = 100000;

// Elements are known by file name alone, without folder. Files come sorted by path, so of two with
// the same name the later path wins.
struct Library {
  Library() {
    for (const std::filesystem::path& file : ContentFiles("elements")) elements[file.stem()] = file;
  }

  // Parses a file on first use. The reference stays good as the map grows, but AddTemplateFile can
  // change what it points to, so whoever works on a tree for long keeps a pointer of its own.
  const TemplateNode::Pointer& Parsed(const std::filesystem::path& file) {
    TemplateNode::Pointer& root = parsed[file];
    if (!root) root = TemplateNode::Load(file);
    return root;
  }

  std::map<std::string, std::filesystem::path> elements;
  std::map<std::string, TemplateNode::Pointer> parsed;
};
PerRun<Library> library;

// The part before the first slash gives way to the template folder: "Prefab/ui/Shop" becomes
// templates/ui/Shop.xml below the content. The path needs a slash, as substr throws without one.
std::filesystem::path FileOf(const std::string& path) {
  return Paths::Content().string() + "/templates" + path.substr(path.find('/')) + ".xml";
}

// A later attribute replaces an earlier one of its name, except that components add up.
void Merge(Attributes& into, const Attribute& attribute) {
  // A replaced attribute keeps its position in the list but takes the new value, place and scope.
  const auto same = std::ranges::find(into, attribute.name, &Attribute::name);
  if (same == into.end() || attribute.name == "component") return into.push_back(attribute);
  *same = attribute;
}

// Removes what it returns, so that attributes meant for the expansion do not reach the result.
// Nullopt tells a missing attribute from an empty one.
std::optional<std::string> Take(Attributes& from, std::string_view name) {
  const auto found = std::ranges::find(from, name, &Attribute::name);
  if (found == from.end()) return std::nullopt;
  std::string value = std::move(found->value);
  from.erase(found);
  return value;
}

// Anything but empty, "false" and "0" is true, so "no" is too.
bool IsTrue(const std::string& text) { return !text.empty() && text != "false" && text != "0"; }

// One use of one file.
struct Context {
  // Set by Use, where the root file becomes 1. Two uses of the same file get different numbers.
  int scope = 0;
  int nesting = 0;
  // Inside its own definition an element's name means the component.
  std::string definedElement;
  // The parameters of the file and the variables of the repeats around the element.
  Variables variables;
  // What the user of the file put between its tags, by slot.
  std::map<std::string, Nodes> content;
};

class Expander {
 public:
  // Expands one use of a file. A <Define> lists its parameters with their defaults as attributes
  // and holds one root; any other file is itself the root and has no parameters.
  Nodes Use(const TemplateNode& definition, Context inner, const Attributes& given) {
    inner.scope = ++lastScope;
    const bool hasParameters = definition.name == "Define";
    if (hasParameters && definition.children.size() != 1) throw ContentError(definition.place, "expected one root");

    Attributes forRoot;
    // What names a parameter is used up by it, and the rest goes to the root. With <Define
    // size="20">, a use with size="30" id="a" sets the variable size to 30 and gives the root the
    // id.
    for (const Attribute& attribute : given) {
      if (!hasParameters || !definition.Find(attribute.name)) forRoot.push_back(attribute);
    }
    // In the order written, so that a default can use the parameters before it. Passed values were
    // already filled in with the user's variables and are taken as they are.
    for (const Attribute& parameter : hasParameters ? definition.attributes : Attributes()) {
      const auto passed = std::ranges::find(given, parameter.name, &Attribute::name);
      inner.variables[parameter.name] =
          passed != given.end() ? passed->value : FillPlaceholders(parameter.value, inner.variables);
    }
    Nodes nodes;
    Expand(hasParameters ? *definition.children[0] : definition, inner, forRoot, nodes);
    return nodes;
  }

  // Once it has gone through the most elements, the template is refused whole.
  bool IsFull() const { return expanded > MAX_ELEMENTS || rounds > MAX_ROUNDS; }

 private:
  void Expand(const TemplateNode& node, const Context& context, const Attributes& overrides, Nodes& out) {
    if (++expanded > MAX_ELEMENTS) return;
    try {
      // Placeholders are filled first, so conditions and the bounds of repeats can depend on
      // parameters.
      Attributes own = Substituted(node, context);
      // A missing "if" lets the element through, and so does a missing "unless".
      if (!IsTrue(Take(own, "if").value_or("true")) || IsTrue(Take(own, "unless").value_or(""))) return;
      // UseFile has read the slot from the unexpanded child; left here, the builder would report
      // it as unknown.
      Take(own, "slot");
      // These two return before styles and overrides are applied.
      if (node.name == "Repeat") return Repeat(node, context, own, out);
      if (node.name == "Children") return InsertContent(context, Take(own, "name").value_or(""), out);

      const Attributes attributes = Styled(node, context, own, overrides);
      const bool isElement = node.name != context.definedElement && library->elements.contains(node.name);
      if (isElement || node.name == "Include") return UseFile(node, context, attributes, out);
      out.push_back(Plain(node, context, attributes));
    } catch (const ContentError& error) {
      // Only this element is lost with what it holds; its siblings are still expanded.
      Log::Error(error.what());
    } catch (const std::invalid_argument& error) {
      // A value that cannot be read throws without a place, so the element's is added.
      Log::Error(ContentError(node.place, error.what()).what());
    }
  }

  // An attribute that is nothing but an empty parameter is left out.
  static Attributes Substituted(const TemplateNode& node, const Context& context) {
    Attributes attributes;
    for (const Attribute& written : node.attributes) {
      std::string value = FillPlaceholders(written.value, context.variables);
      // A value written as "" is kept. One that became empty is dropped so that a style's value
      // can show through. An empty "if" has to stay, because a missing one counts as true.
      if (value.empty() && !written.value.empty() && written.name != "if") continue;
      attributes.push_back({written.name, std::move(value), written.place, context.scope});
    }
    return attributes;
  }

  // From weakest to strongest: the default style, the named styles in order, the element's own
  // attributes, the overrides. Overrides are merged before the style is taken, so the user of a
  // file can also replace its root's style.
  static Attributes Styled(const TemplateNode& node, const Context& context, Attributes own,
                           const Attributes& overrides) {
    for (const Attribute& attribute : overrides) Merge(own, attribute);
    const std::string styles = Take(own, "style").value_or("");
    Attributes attributes;
    // Inside its own definition the element gets no default style, since the use of the file has
    // already applied it and passed the result in. The look-up comes first because ApplyStyles
    // throws for a missing style.
    if (node.name != context.definedElement) {
      if (Theme::FindStyle(node.name, "default")) ApplyStyles(node, context, "default", attributes, 0);
    }
    ApplyStyles(node, context, styles, attributes, 0);
    for (const Attribute& attribute : own) Merge(attributes, attribute);
    return attributes;
  }

  // The base is applied before the style's own attributes, so those win. Its values are taken as
  // written, without filling placeholders.
  static void ApplyStyles(const TemplateNode& node, const Context& context, const std::string& names, Attributes& into,
                          int depth) {
    for (const std::string_view name : SplitWords(names)) {
      const TemplateNode* style = Theme::FindStyle(node.name, name);
      // The depth ends a chain of bases that leads back to itself.
      if (!style || depth > MAX_NESTING) ThrowBadValue(name, "a style for <" + node.name + ">");
      ApplyStyles(node, context, style->ValueOr<std::string>("base", ""), into, depth + 1);
      for (const Attribute& attribute : style->attributes) {
        // These describe the style itself and are not meant for the element.
        if (attribute.name == "name" || attribute.name == "for" || attribute.name == "base") continue;
        Merge(into, {attribute.name, attribute.value, attribute.place, context.scope});
      }
    }
  }

  // The context is a copy, so the variables of the rounds are not seen after the repeat.
  void Repeat(const TemplateNode& node, Context context, Attributes own, Nodes& out) {
    const std::string index = Take(own, "index").value_or("i");
    const int from = ParseValue<int>(Take(own, "from").value_or("0"));
    const auto values = ParseValue<std::vector<std::string>>(Take(own, "values").value_or(""));
    // With values their number decides and count is not read; without either, the empty text fails
    // to parse and the repeat is reported.
    const int count = values.empty() ? ParseValue<int>(Take(own, "count").value_or("")) : values.size();
    for (int i = 0; i < std::min(count, MAX_REPEATS) && !IsFull(); ++i) {
      if (++rounds > MAX_ROUNDS) return;
      // Only the index starts at `from`: from="3" with two values gives 3 and 4, while the values
      // are still taken from the first.
      context.variables[index] = std::to_string(from + i);
      if (!values.empty()) context.variables["value"] = values[i];
      for (const auto& child : node.children) Expand(*child, context, {}, out);
    }
  }

  // The content is already expanded, so only pointers are added, and two places for one slot share
  // the same nodes. An unfilled slot adds nothing.
  static void InsertContent(const Context& context, const std::string& slot, Nodes& out) {
    const auto found = context.content.find(slot);
    if (found != context.content.end()) out.insert(out.end(), found->second.begin(), found->second.end());
  }

  // Looks through the definition as written: a slot inside a condition counts even if the
  // condition fails, and its name is compared before placeholders are filled.
  static bool HasSlot(const TemplateNode& node, const std::string& slot) {
    if (node.name == "Children") return node.ValueOr<std::string>("name", "") == slot;
    return std::ranges::any_of(node.children, [&](const auto& child) { return HasSlot(*child, slot); });
  }

  void UseFile(const TemplateNode& node, const Context& context, Attributes attributes, Nodes& out) {
    // A file that uses itself, directly or through others, ends here after 40 levels.
    if (context.nesting >= MAX_NESTING) throw ContentError(node.place, "<" + node.name + "> contains itself");
    // Starts without variables, so the file sees its own parameters but not the variables of its
    // user.
    Context inner{.nesting = context.nesting + 1};
    TemplateNode::Pointer definition;
    if (node.name == "Include") {
      const Template included = Template::Load(Take(attributes, "template").value_or(""));
      definition = TemplateFile(included.Path());
      const auto isName = [](const Attribute& attribute) { return attribute.name == "name" || attribute.name == "id"; };
      // The root is named after the included template unless the user gave a name or an id.
      if (std::ranges::none_of(attributes, isName)) attributes.push_back({"name", included.Name(), node.place});
    } else {
      definition = library->Parsed(library->elements.at(node.name));
      inner.definedElement = node.name;
    }

    // An <Add>, and content for which the file has no place, goes to its root.
    Nodes forRoot;
    for (const auto& child : node.children) {
      const std::string slot = child->ValueOr<std::string>("slot", "");
      // A child without a slot looks for a <Children> without a name.
      const bool placed = child->name != "Add" && HasSlot(*definition, slot);
      if (!placed && !slot.empty()) throw ContentError(child->place, "there is no slot \"" + slot + "\"");
      // Expanded with the user's context, so variables and ids in the content belong to the file
      // that wrote it.
      Expand(*child, context, {}, placed ? inner.content[slot] : forRoot);
    }
    for (const auto& used : Use(*definition, std::move(inner), attributes)) {
      // Copied before it is changed, because inserted content can be shared between several
      // places. Faults of the root are then reported where the file is used.
      const auto root = std::make_shared<TemplateNode>(*used);
      root->place = node.place;
      // The user's additions follow the children the file gave its root.
      root->children.insert(root->children.end(), forRoot.begin(), forRoot.end());
      out.push_back(root);
    }
  }

  // Overrides are meant for the root of a file alone, so the children are expanded with none.
  TemplateNode::Pointer Plain(const TemplateNode& node, const Context& context, const Attributes& attributes) {
    // The arguments follow the order of the fields in TemplateNode.
    const auto plain = std::make_shared<TemplateNode>(node.name, node.place, context.scope, attributes);
    plain->text = FillPlaceholders(node.text, context.variables);
    for (const auto& child : node.children) Expand(*child, context, {}, plain->children);
    return plain;
  }

  int lastScope = 0;
  std::size_t expanded = 0;
  std::size_t rounds = 0;
};

}  // namespace

bool TemplateFileExists(const std::string& path) {
  std::error_code unreadable;
  // An added template may have no file, so the map is asked before the disk.
  if (library->parsed.contains(FileOf(path))) return true;
  // With the error code, an unreadable path counts as missing instead of throwing.
  return path.find("..") == std::string::npos && std::filesystem::is_regular_file(FileOf(path), unreadable);
}

TemplateNode::Pointer TemplateFile(const std::string& path) { return library->Parsed(FileOf(path)); }

// Filed under the path its file would have, so that look-ups find it without reading the disk. It
// replaces a tree already parsed for that path.
void AddTemplateFile(const std::string& path, TemplateNode::Pointer root) {
  library->parsed[FileOf(path)] = std::move(root);
}

// The outermost file is used without attributes, so its parameters take their defaults.
TemplateNode::Pointer ExpandTemplate(const TemplateNode::Pointer& root) {
  Expander expander;
  const Nodes nodes = expander.Use(*root, {}, {});
  // Tested before the number of roots, since an expansion that was cut short may lack its root.
  if (expander.IsFull()) {
    throw ContentError(root->place, "the template goes through more than " + std::to_string(MAX_ELEMENTS) +
                                        " elements or " + std::to_string(MAX_ROUNDS) + " rounds of its repeats");
  }
  // A root that failed or was left out by its condition also ends here, with no node.
  if (nodes.size() != 1) throw ContentError(root->place, "a template has exactly one root");
  return nodes.front();
}

}  // namespace olvane
