/*
 * Computes short salted MD5 digests, one over the parameters of a call and one over the
 * MessagePack form of a table.
 */
#include "server/signature.h"

#include <algorithm>
#include <map>

#include "server/codec.h"

namespace olvane::server {
namespace {

constexpr std::size_t kDigits = 5;

}  // namespace

std::string SignatureOf(const Call& call, const Settings& settings) {
  std::map<std::string, std::string> entries;
  for (const auto& [name, value] : call.form) {
    if (name.ends_with("[]")) {
      // Repeated "ids[]" fields become one entry "ids" with the greatest value, compared as text:
      // of "10" and "9" it keeps "9".
      std::string& greatest = entries[name.substr(0, name.size() - 2)];
      greatest = std::max(greatest, value);
    } else if (name != "_sign" && name != "_session" && name != "_prov") {
      entries[name] = value;
    }
  }
  for (const char* name : {"uid", "@", "_v", "_p", "_u", "_prov", "_l"}) {
    if (const std::string* value = FindPair(call.query, name)) entries[name] = *value;
  }
  // The salt is an entry like the others, so the map sorts it in among them by its key.
  entries[settings.Get("SignSaltKey")] = settings.Get("SignSaltValue");

  std::string text;
  for (const auto& [name, value] : entries) text += (text.empty() ? "" : "&") + name + "=" + value;
  return Md5Hex(text).substr(0, kDigits);
}

std::string ChecksumOf(const Value& table, const Settings& settings) {
  return Md5Hex(settings.Get("ChecksumSalt") + Md5Hex(ToMessagePack(table))).substr(0, kDigits);
}

}  // namespace olvane::server
