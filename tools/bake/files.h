#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace olvane::bake {

namespace fs = std::filesystem;

// A fault in the content. Its text starts with the file, and the line where one is known.
struct ContentError : std::runtime_error {
  ContentError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

std::string ReadFile(const fs::path& file);

// Readers see the old file or the whole new one, also while another process writes the same path.
void WriteFile(const fs::path& file, std::string_view bytes);

// The files below a folder, sorted. An empty extension matches all; a missing folder has none.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});

std::string Hash(std::string_view bytes);
std::vector<std::string> Words(std::string_view text);

}  // namespace olvane::bake
