#pragma once

#include <filesystem>
#include <string_view>

namespace olvane {

// File-system operations of the game. Their errors reach the caller.
struct IOUtil {
  static void DirectoryDelete(const std::filesystem::path& path, bool recursive);
  static void FileWriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
  static std::filesystem::path GetPrivateDataPath();
};

}  // namespace olvane
