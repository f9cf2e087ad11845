/*
 * Reads, writes, lists, hashes and splits for the rest of the baking code, with a file that cannot
 * be opened or written reported as ContentError.
 */
#include "tools/bake/files.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace olvane::bake {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string(), "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The partial file lies in the same folder, because a rename replaces a file in one step only
  // within a file system. The thread id keeps two writers of one path out of each other's partial
  // file.
  const fs::path partial = fmt::format("{}.{}.partial", file.string(), gettid());
  std::ofstream out(partial, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so the check has to come after it.
  out.close();
  if (!out) throw ContentError(file.string(), "cannot be written");
  fs::rename(partial, file);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string Hash(std::string_view bytes) {
  gchar* digest =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text = digest;
  g_free(digest);
  return text;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{std::string(text)};
  return {std::istream_iterator<std::string>(in), {}};
}

}  // namespace olvane::bake
