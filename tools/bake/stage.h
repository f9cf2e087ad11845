#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/files.h"

namespace olvane::bake {

struct Folders {
  fs::path Content, World, Out, Cache;
};

// One file of the output folder.
struct Product {
  std::string Path;    // below the output folder
  std::string Recipe;  // everything that the bytes depend on; its hash names the cached copy
  std::function<std::string()> Make;
};

using Planner = std::function<std::vector<Product>()>;

// Brings one group of products up to date. While its input files and folders are unchanged, the planner is not even
// called. Otherwise only what the cache lacks is made, and what the stage no longer plans is removed.
void RunStage(const Folders& folders, const std::string& name, const std::vector<fs::path>& inputs,
              const Planner& plan);

}  // namespace olvane::bake
