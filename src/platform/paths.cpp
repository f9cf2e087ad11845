#include "platform/paths.h"

namespace olvane::Paths {

const std::filesystem::path& Program() {
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

std::filesystem::path Content() { return Program() / "content"; }
std::filesystem::path Baked() { return Program() / "baked"; }

}  // namespace olvane::Paths
