#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/values.h"

namespace olvane {

struct SourcePlace {
  std::string ToString() const;

  std::shared_ptr<const std::string> file;
  int line = 0;
};

// A fault in a content file. Its text begins "file:line: ".
class ContentError : public std::runtime_error {
 public:
  ContentError(const SourcePlace& place, const std::string& problem)
      : std::runtime_error(place.ToString() + ": " + problem) {}
};

// An element of a content file: a template, a scene, a clip or the theme.
struct TemplateNode {
  using Pointer = std::shared_ptr<const TemplateNode>;

  struct Attribute {
    std::string name;
    std::string value;
    SourcePlace place;
    // Numbers the files that make up one expanded template, so that each can keep its ids apart.
    int scope = 0;
  };

  // The root element. In a value, the two characters \n stand for a line break. Both throw `ContentError`.
  static Pointer Parse(std::string_view xml, const std::string& fileName);
  static Pointer Load(const std::filesystem::path& file);

  // Null for none.
  const Attribute* Find(std::string_view attribute) const;

  // Both throw `ContentError` on a bad value, and the first on a missing one.
  template <class T = std::string>
  T Value(std::string_view attribute) const {
    const Attribute* found = Find(attribute);
    if (!found) throw ContentError(place, "<" + name + "> needs " + std::string(attribute));
    try {
      return ParseValue<T>(found->value);
    } catch (const std::invalid_argument& error) {
      throw ContentError(found->place, found->name + ": " + error.what());
    }
  }
  template <class T>
  T ValueOr(std::string_view attribute, T fallback) const {
    return Find(attribute) ? Value<T>(attribute) : fallback;
  }

  std::string name;
  SourcePlace place;
  int scope = 0;
  std::vector<Attribute> attributes;
  std::vector<Pointer> children;
  // The text between its tags.
  std::string text;
};

// The .xml files below a folder of the content, in the order of their paths.
std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder);

}  // namespace olvane
