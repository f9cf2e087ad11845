#pragma once

#include <filesystem>

namespace olvane::Paths {

// The folder of the running program. What ships with the game lies beside it.
const std::filesystem::path& Program();
// Templates, scenes, clips and the theme.
std::filesystem::path Content();
// What the build made of the art and the scores.
std::filesystem::path Baked();

// The player's data: "olvane" in the XDG data folder, unless another is set. The choice outlives a run.
const std::filesystem::path& Data();
void SetData(const std::filesystem::path& folder);

}  // namespace olvane::Paths
