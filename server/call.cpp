/*
 * Turns a request's method, target and body into decoded name=value pairs and reads typed fields
 * out of them. Call::Parse fills the path, query and form once; the const readers then search
 * those pairs on each call. Text is split at its separators before it is decoded, so an escaped
 * separator stays part of a name or value. Field and Int throw an error that names the field,
 * while OptionalInt lets it be absent but not malformed.
 */
#include "server/call.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

#include "server/text.h"

namespace olvane::server {
namespace {

// A "%" without two hex digits after it is kept as it stands, so "%4G" stays "%4G". The escape is
// tested before the plus: "%2B" gives a real "+" even when plusIsBlank turns "a+b" into "a b".
std::string PercentDecode(std::string_view text, bool plusIsBlank) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::int64_t ReadInt(std::string_view name, std::string_view text) {
  const std::optional<std::int64_t> number = ParseInt(text);
  if (!number) throw std::runtime_error(fmt::format("the field \"{}\" is not a whole number", name));
  return *number;
}

}  // namespace

Pairs ParsePairs(std::string_view urlEncoded) {
  Pairs pairs;
  for (std::string_view pair : Split(urlEncoded, '&')) {
    if (pair.empty()) continue;
    // Only the first "=" divides a pair: "a=b=c" gives a the value "b=c", and a bare "a" gets an
    // empty value.
    const std::size_t equals = pair.find('=');
    pairs.emplace_back(PercentDecode(pair.substr(0, equals), true),
                       equals == pair.npos ? "" : PercentDecode(pair.substr(equals + 1), true));
  }
  return pairs;
}

const std::string* FindPair(const Pairs& pairs, std::string_view name) {
  for (const auto& [key, value] : pairs) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // The byte is unsigned because std::isalnum must not be given a negative value. A blank
    // becomes "%20", never "+".
    const bool isPlain = std::isalnum(byte) || std::string_view("-._~").find(static_cast<char>(byte)) != text.npos;
    encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

Call Call::Parse(std::string_view method, std::string_view target, std::string_view body) {
  Call call;
  call.isPost = method == "POST";
  const std::size_t question = target.find('?');
  call.path = PercentDecode(target.substr(0, question), false);
  // For a path of nothing but slashes the search gives npos, and erase then empties it.
  call.path.erase(0, call.path.find_first_not_of('/'));
  if (question != target.npos) call.query = ParsePairs(target.substr(question + 1));
  call.form = ParsePairs(body);
  return call;
}

const std::string* Call::Find(std::string_view name) const {
  const std::string* value = FindPair(form, name);
  return value ? value : FindPair(query, name);
}

std::string Call::Field(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) throw std::runtime_error(fmt::format("the field \"{}\" is missing", name));
  return *value;
}

std::int64_t Call::Int(std::string_view name) const { return ReadInt(name, Field(name)); }

std::optional<std::int64_t> Call::OptionalInt(std::string_view name) const {
  if (!Has(name)) return std::nullopt;
  return Int(name);
}

std::vector<std::string> Call::Fields(std::string_view name) const {
  const std::string listName = fmt::format("{}[]", name);
  std::vector<std::string> elements;
  // Unlike Find, this reads one side only: list elements in the query of a POST are ignored.
  for (const auto& [key, value] : isPost ? form : query) {
    if (key == listName) elements.push_back(value);
  }
  return elements;
}

std::vector<std::int64_t> Call::Ints(std::string_view name) const {
  std::vector<std::int64_t> numbers;
  for (const std::string& element : Fields(name)) numbers.push_back(ReadInt(name, element));
  return numbers;
}

std::vector<std::string> Call::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& [key, value] : form) {
    if (!key.starts_with('_')) names.push_back(key);
  }
  return names;
}

}  // namespace olvane::server
