#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace olvane::server {

// The "key,value" lines that the server shares with the client: salts and development switches.
class Settings {
 public:
  // A later file overrides the keys of an earlier one.
  void Read(const std::filesystem::path& file);
  void Set(std::string_view key, std::string_view value) { values[std::string(key)] = value; }
  std::string Get(std::string_view key) const;

  // Development mode, in which "uid" signs in without a key.
  bool CanSelectUserId() const { return Get("CanSelectUserId") == "True"; }

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace olvane::server
