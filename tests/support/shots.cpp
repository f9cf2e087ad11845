/*
 * Saves a rendered frame as a PNG and then rebuilds the gallery page from the PNGs on disk, so
 * that the page also shows what other test processes have saved. The picture has to be written
 * before the page, which finds it by walking the folder.
 */
#include "tests/support/shots.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/offscreen_window.h"
#include "platform/paths.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PAGE_HEAD = R"(<!doctype html>
<meta charset="utf-8">
<title>Olvane shots</title>
<style>
  body { background: #14122b; color: #e8e4ff; font: 14px sans-serif; margin: 24px }
  h2 { color: #e9c46a; border-bottom: 1px solid #443d7a }
  figure { display: inline-block; margin: 0 12px 16px 0; text-align: center }
  img { width: 270px; height: 480px; display: block; margin-bottom: 4px }
</style>
)";

// Tests run in many processes at once. Each writes a whole page from what is on disk and swaps it in.
void WritePage(const fs::path& folder) {
  // Map and set both sort, so the page keeps its order however the folder is walked.
  // "battle/win.png" goes under "battle".
  std::map<std::string, std::set<fs::path>> groups;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;
    const fs::path shot = entry.path().lexically_relative(folder);
    groups[shot.parent_path().string()].insert(shot);
  }

  // The process id keeps parallel writers off each other's draft.
  const fs::path draft = folder.parent_path() / fmt::format("shots-{}.html", getpid());
  std::ofstream page(draft);
  page << PAGE_HEAD;
  for (const auto& [heading, shots] : groups) {
    page << fmt::format("<h2>{}</h2>\n", heading);
    for (const fs::path& shot : shots) {
      page << fmt::format("<figure><a href=\"{0}\"><img loading=\"lazy\" src=\"{0}\"></a>{1}</figure>\n", shot.string(),
                          shot.stem().string());
    }
  }
  // Closing writes out what the stream still buffers before the draft takes the page's name.
  page.close();
  fs::rename(draft, folder / "index.html");
}

}  // namespace

fs::path SaveShot(const OffscreenWindow& window, std::string_view name) {
  const fs::path folder = Paths::Program() / "shots";
  const fs::path file = folder / fmt::format("{}.png", name);
  window.SavePng(file);
  WritePage(folder);
  return file;
}

}  // namespace olvane
