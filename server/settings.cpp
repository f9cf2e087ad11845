/*
 * Fills a map from text files of settings and looks keys up in it.
 */
#include "server/settings.h"

#include "server/text.h"

namespace olvane::server {

void Settings::Read(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  for (std::string_view line : Split(text, '\n')) {
    const auto entry = Split(line, ',');
    // A blank line, or one with a second comma, is skipped whole.
    if (entry.size() == 2) Set(entry[0], entry[1]);
  }
}

std::string Settings::Get(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

}  // namespace olvane::server
