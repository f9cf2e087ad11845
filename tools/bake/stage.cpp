/*
 * Rebuilds a group of output files only as far as their inputs and recipes demand. A stamp over
 * the inputs decides whether to plan at all. After that, recipe hashes are compared with the
 * manifest of the last run, and stale products are made in a shared cache and installed from
 * there. The manifest is marked unfinished before the first file is replaced and gets its real
 * stamp only after the last.
 */
#include "tools/bake/stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <iomanip>
#include <sstream>
#include <thread>

namespace olvane::bake {
namespace {

// What a stage last wrote: the state of its inputs, and the recipe hash of each file.
struct Manifest {
  std::string Stamp;
  std::map<std::string, std::string> Files;

  static Manifest Read(const fs::path& file) {
    Manifest manifest;
    std::ifstream in(file);
    in >> manifest.Stamp;
    // A missing manifest reads as an empty stamp with no files. Quoting keeps a path with spaces
    // in one piece.
    for (std::string key, path; in >> key >> std::quoted(path);) manifest.Files[path] = key;
    return manifest;
  }

  void Write(const fs::path& file) const {
    std::ostringstream out;
    out << Stamp << '\n';
    for (const auto& [path, key] : Files) out << key << ' ' << std::quoted(path) << '\n';
    WriteFile(file, out.str());
  }
};

// The tool's own write time is part of the stamp, so a rebuilt tool plans again even when no input
// has changed. File names count too, so a rename is noticed.
std::string StampOf(const std::vector<fs::path>& inputs) {
  const auto toolTime = fs::last_write_time("/proc/self/exe").time_since_epoch().count();
  std::string state = std::to_string(static_cast<long long>(toolTime));
  for (const fs::path& input : inputs) {
    for (const fs::path& file : fs::is_regular_file(input) ? std::vector{input} : FilesUnder(input))
      state += file.string() + Hash(ReadFile(file));
  }
  return Hash(state);
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  constexpr unsigned kMostThreads = 6;
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers;
  // hardware_concurrency may return 0 when the count is unknown, and the lower bound then still
  // gives one worker. Sixteen threads give six.
  for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  // `get` rethrows what a worker threw, so a failed item ends the stage before its final manifest
  // is written.
  for (auto& worker : workers) worker.get();
}

// Checkouts share the cached file where the file system allows it; nobody writes into either in place.
void Install(const fs::path& cached, const fs::path& target) {
  fs::create_directories(target.parent_path());
  // A link cannot be made over an existing file, and writing into the old target could change the
  // cached copy that it shares.
  fs::remove(target);
  std::error_code refused;
  fs::create_hard_link(cached, target, refused);
  if (refused) WriteFile(target, ReadFile(cached));
}

void DropOldUnusedFiles(const fs::path& cache) {
  const auto limit = fs::file_time_type::clock::now() - std::chrono::days(30);
  std::error_code gone;  // another checkout may be at the same work
  for (const auto& entry : fs::directory_iterator(cache)) {
    // A count of 1 means that no output folder links to the entry. Where Install had to copy
    // instead, the count stays 1 and age alone decides.
    if (entry.hard_link_count(gone) == 1 && entry.last_write_time(gone) < limit) fs::remove(entry, gone);
  }
}

}  // namespace

void RunStage(const Folders& folders, const std::string& name, const std::vector<fs::path>& inputs,
              const Planner& plan) {
  const fs::path manifestFile = folders.Out / ("." + name);
  Manifest before = Manifest::Read(manifestFile);
  Manifest now{StampOf(inputs), {}};
  const auto isPresent = [&](const auto& file) { return fs::exists(folders.Out / file.first); };
  if (before.Stamp == now.Stamp && std::ranges::all_of(before.Files, isPresent)) return;

  const std::vector<Product> products = plan();
  std::vector<const Product*> stale;
  for (const Product& product : products) {
    const auto file = *now.Files.insert_or_assign(product.Path, Hash(product.Recipe)).first;
    if (before.Files[product.Path] == file.second && isPresent(file)) continue;
    stale.push_back(&product);
    // This matches no recipe hash, so after a failed run the file is installed again. It also
    // records new paths, so that a later run can remove them if they leave the plan.
    before.Files[product.Path] = "unknown";
  }
  // Should this run fail half way, the next must not trust the files that it has replaced.
  Manifest{"unfinished", before.Files}.Write(manifestFile);

  std::atomic<int> made = 0;
  InParallel(stale.size(), [&](std::size_t index) {
    const Product& product = *stale[index];
    const fs::path cached = folders.Cache / now.Files.at(product.Path);
    if (!fs::exists(cached)) {
      WriteFile(cached, product.Make());
      ++made;
    }
    Install(cached, folders.Out / product.Path);
  });
  for (const auto& [path, key] : before.Files) {
    if (!now.Files.contains(path)) fs::remove(folders.Out / path);
  }
  now.Write(manifestFile);
  if (made == 0) return;
  DropOldUnusedFiles(folders.Cache);
  fmt::print("{}: baked {} of {} files\n", name, made.load(), products.size());
}

}  // namespace olvane::bake
