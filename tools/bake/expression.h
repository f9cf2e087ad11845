#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace olvane::bake {

// Every value in a sheet is a text; arithmetic reads it as a number. Faults are thrown as std::invalid_argument.
using Arguments = std::vector<std::string>;
using Functions = std::function<std::string(const std::string& name, const Arguments&)>;

double ToNumber(const std::string& value);
std::string ToText(double number);
bool IsTrue(const std::string& value);

// Named values. What a scope lacks is looked up in the scope around it.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer(outer) {}

  void Set(const std::string& name, std::string value) { values[name] = std::move(value); }
  bool Owns(const std::string& name) const { return values.contains(name); }
  const std::string* Find(const std::string& name) const;
  const std::string& At(const std::string& name) const;

 private:
  const Scope* outer;
  std::map<std::string, std::string> values;
};

std::string Evaluate(std::string_view expression, const Scope& scope, const Functions& functions);

// Replaces each {expression} in a text by its value.
std::string Interpolate(std::string_view text, const Scope& scope, const Functions& functions);

}  // namespace olvane::bake
