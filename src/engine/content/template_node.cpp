/*
 * Reads XML into trees of nodes that know the file and line they came from. Parse has pugixml read
 * the text, and Reader copies the outcome, so the nodes need neither the text nor the document
 * afterwards. Load does the same for a file, and one that cannot be opened fails as an empty
 * document.
 */
#include "engine/content/template_node.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "base/text.h"
#include "platform/paths.h"

namespace olvane {
namespace {

// Bundles bring templates from the server.
constexpr int MAX_DEPTH = 100;

// In one pass: a replacement in place moves all that follows it, so that a long value of breaks took seconds.
std::string WithLineBreaks(std::string_view value) { return Replace(value, "\\n", "\n"); }

// All places made by one Reader share a single copy of the file name.
class Reader {
 public:
  Reader(std::string_view xml, const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {
    for (auto at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) lineEnds.push_back(at);
  }

  SourcePlace PlaceAt(std::ptrdiff_t offset) const {
    return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
  }

  TemplateNode::Pointer Read(pugi::xml_node element, int depth) const {
    const auto node = std::make_shared<TemplateNode>();
    node->name = element.name();
    node->place = PlaceAt(element.offset_debug());
    // Tested before going deeper, so the recursion stays bounded. The root has depth 0.
    if (depth > MAX_DEPTH) throw ContentError(node->place, "elements are nested too deeply");
    // If child elements split the text, this is its first piece only.
    node->text = element.text().get();
    for (const pugi::xml_attribute attribute : element.attributes()) {
      // Attributes get the line of their element, even if written on a later one. Their scope
      // stays 0 until the template is expanded.
      node->attributes.push_back({attribute.name(), WithLineBreaks(attribute.value()), node->place});
    }
    for (const pugi::xml_node child : element.children()) {
      // Comments and text between the elements are skipped.
      if (child.type() == pugi::node_element) node->children.push_back(Read(child, depth + 1));
    }
    return node;
  }

 private:
  std::shared_ptr<const std::string> file;
  std::vector<std::ptrdiff_t> lineEnds;
};

}  // namespace

std::string SourcePlace::ToString() const { return (file ? *file : "?") + ":" + std::to_string(line); }

TemplateNode::Pointer TemplateNode::Parse(std::string_view xml, const std::string& fileName) {
  const Reader reader(xml, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw ContentError(reader.PlaceAt(result.offset), result.description());
  return reader.Read(document.document_element(), 0);
}

TemplateNode::Pointer TemplateNode::Load(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return Parse(text.str(), file.lexically_proximate(Paths::Program()));
}

// The first wins if an attribute occurs more than once.
const TemplateNode::Attribute* TemplateNode::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found != attributes.end() ? &*found : nullptr;
}

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With the error code, a missing folder gives an empty list instead of throwing.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Content() / folder, missing)) {
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  // Directories are listed in no fixed order, and which of two like-named element files wins
  // depends on this one.
  std::ranges::sort(files);
  return files;
}

}  // namespace olvane
