/*
 * Finds the program's folder and the player's data folder, each worked out on first use and then
 * kept.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace olvane::Paths {
namespace {

std::filesystem::path DefaultData() {
  // An empty variable counts as unset.
  if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) {
    return std::filesystem::path(shared) / "olvane";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/olvane";
}

// Not a PerRun: the data folder is the one thing that a restart keeps.
std::filesystem::path& DataFolder() {
  // The environment is read once; later changes to it have no effect.
  static std::filesystem::path folder = DefaultData();
  return folder;
}

}  // namespace

const std::filesystem::path& Program() {
  // Linux links this name to the running executable.
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::filesystem::path Content() { return Program() / "content"; }
std::filesystem::path Baked() { return Program() / "baked"; }

const std::filesystem::path& Data() { return DataFolder(); }
// Made absolute so that a later change of working directory does not move it.
void SetData(const std::filesystem::path& folder) { DataFolder() = std::filesystem::absolute(folder); }

}  // namespace olvane::Paths
