#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/bake/expression.h"

namespace olvane::bake {

// Arithmetic, colour and text functions of sheets. Nothing if there is none of that name.
std::optional<std::string> CallPureFunction(const std::string& name, const Arguments& arguments);

// The functions that belong to one drawing: its random numbers, and the gradients and filters that it asks for.
class Paints {
 public:
  std::optional<std::string> Call(const std::string& name, const Arguments& arguments);

  // Adds an element to the drawing's <defs>, once, and returns its url(#id).
  std::string Define(const std::string& tag, const std::string& attributes, const std::string& body);
  const std::string& Definitions() const { return definitions; }
  void Seed(std::uint64_t seed) { randomState = seed; }

 private:
  std::string Filter(const std::string& body);

  std::map<std::string, std::string> urls;
  std::string definitions;
  std::uint64_t randomState = 0;
};

// A text cut into its UTF-8 characters.
std::vector<std::string> Characters(const std::string& text);

}  // namespace olvane::bake
