#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace olvane::server {

// Decoded name=value pairs in the order sent; a name may repeat.
using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs ParsePairs(std::string_view urlEncoded);
const std::string* FindPair(const Pairs& pairs, std::string_view name);
std::string PercentEncode(std::string_view text);

// One HTTP request as it arrived. A field is looked for in the form, then in the query.
struct Call {
  static Call Parse(std::string_view method, std::string_view target, std::string_view body);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // These throw when the field is missing or malformed: the two sides then disagree about the protocol.
  std::string Field(std::string_view name) const;
  std::int64_t Int(std::string_view name) const;
  bool Flag(std::string_view name) const { return Int(name) != 0; }
  std::optional<std::int64_t> OptionalInt(std::string_view name) const;
  // The elements of a list, which travel as "name[]".
  std::vector<std::string> Fields(std::string_view name) const;
  std::vector<std::int64_t> Ints(std::string_view name) const;
  // The names in the form, in order, without the "_" fields that every request carries.
  std::vector<std::string> FieldNames() const;

  bool isPost = false;
  std::string path;  // without a leading "/"
  Pairs query;
  Pairs form;

 private:
  const std::string* Find(std::string_view name) const;
};

}  // namespace olvane::server
