/*
 * Bakes a content folder in four stages, or draws a preview of selected drawings. Run picks the
 * mode by the number of arguments and returns 2 after printing the usage text, while main turns an
 * exception into a message and 1. Bake hands each stage its input paths and a callback that plans
 * its products.
 */
#include <fmt/format.h>

#include <optional>

#include "tools/bake/planners.h"

namespace olvane::bake {
namespace {

constexpr const char* kUsage =
    "usage: olvane-bake CONTENT_DIR WORLD_DIR OUT_DIR CACHE_DIR\n"
    "       olvane-bake --preview PATTERN OUT.png    (from the project's root)\n";

void Bake(const Folders& folders) {
  const fs::path& content = folders.Content;
  std::optional<Sheets> loaded;
  // Parses the sheets at the first call and returns the same ones afterwards, so three stages
  // share one load and nothing is parsed if no planner asks.
  const auto sheets = [&]() -> const Sheets& { return loaded ? *loaded : loaded.emplace(content, folders.World); };
  const std::vector<fs::path> drawn{content / "art", content / "pictures", content / "bundles",
                                    content / "local_setting.txt", folders.World};

  RunStage(folders, "atlases", drawn, [&] { return PlanAtlases(sheets(), content); });
  RunStage(folders, "pictures", drawn, [&] { return PlanPictures(sheets(), content); });
  RunStage(folders, "bundles", drawn, [&] { return PlanBundles(sheets(), content); });
  RunStage(folders, "sounds", {content / "sounds"}, [&] { return PlanSounds(content); });
}

int Run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 3 && arguments[0] == "--preview") {
    // Preview finishes before WriteFile is called, so a pattern without a match leaves the output
    // file as it was.
    WriteFile(arguments[2], Preview(Sheets("content", "server/world"), "content", arguments[1]));
  } else if (arguments.size() == 4) {
    Bake({arguments[0], arguments[1], arguments[2], arguments[3]});
  } else {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace olvane::bake

int main(int argc, char** argv) {
  try {
    return olvane::bake::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
