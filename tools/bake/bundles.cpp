/*
 * Plans one zip archive for each folder two levels below bundles that holds files. Planning reads
 * the plain files, expands the sheets and sums all of it up in a recipe text, while rendering and
 * zipping wait in the function that the product carries. That function owns copies of what
 * planning gathered, so it can run after planning has returned. Faults found on the way are thrown
 * as ContentError.
 */
#include <zip.h>

#include <memory>

#include "tools/bake/planners.h"

namespace olvane::bake {
namespace {

using Entries = std::map<std::string, std::string>;

// The client's own settings say where it will ask for a bundle.
std::string ServedPath(const fs::path& content, const std::string& name) {
  const fs::path file = content / "local_setting.txt";
  // Settings are lines of key,value. The comma in the test keeps a longer key with the same
  // beginning from matching, and the first match wins. Words splits at spaces, so a value ends at
  // its first one.
  const auto setting = [&, lines = Words(ReadFile(file))](const std::string& key) {
    for (const std::string& line : lines) {
      if (line.starts_with(key + ",")) return line.substr(key.size() + 1);
    }
    throw ContentError(file.string(), "has no " + key);
  };
  return "served/asset_bundle/" + setting("AssetBundleFolder") + "/android/" + name + setting("AssetBundleExtension");
}

// Pictures and encoded sounds are compressed already: deflating them again gains a percent at most and costs the
// client an inflation of every byte, so they go in stored.
bool IsCompressedAlready(const std::string& name) {
  for (const std::string_view extension : {".png", ".jpg", ".mp3", ".ogg"}) {
    if (name.ends_with(extension)) return true;
  }
  return false;
}

std::string Zip(const Entries& entries, const fs::path& folder) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_source_keep(buffer.get());  // the archive frees its source on closing
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // libzip does not copy these bytes and reads them in zip_close, so entries must stay alive
    // until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0 || (IsCompressedAlready(name) && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) < 0))
      throw ContentError((folder / name).string(), zip_strerror(archive));
  }
  zip_stat_t zipped;
  // Compression happens in zip_close. The reference kept above leaves the buffer alive after it,
  // to be measured, opened and read back.
  if (zip_close(archive) < 0 || zip_source_stat(buffer.get(), &zipped) < 0 || zip_source_open(buffer.get()) < 0)
    throw ContentError(folder.string(), "cannot be zipped");
  std::string bytes(zipped.size, '\0');
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

// A sheet's sprites go in as <name>.png; every other file goes in as it is.
Product PlanBundle(const Sheets& sheets, const fs::path& folder, const std::string& path) {
  Entries files;
  std::string recipe = "bundle stored";
  for (const fs::path& file : FilesUnder(folder)) {
    if (file.extension() == ".svg") continue;
    const std::string entry = file.lexically_relative(folder).string();
    files[entry] = ReadFile(file);
    // Path and hash both go in, so renaming a file changes the recipe as much as editing it does.
    recipe += entry + Hash(files[entry]);
  }
  const std::vector<Drawing> pictures = sheets.DrawingsUnder(folder);
  for (const Drawing& picture : pictures) {
    // The empty entry reserves the name, so a clash with a file or another sprite shows before
    // anything is rendered.
    if (!files.emplace(picture.Name + ".png", "").second)
      throw ContentError(picture.Place, "the bundle already has " + picture.Name);
    recipe += picture.Name + picture.Svg;
  }
  return {path, recipe, [files, pictures, folder] {
            Entries entries = files;
            for (const Drawing& picture : pictures) entries[picture.Name + ".png"] = Image::Render(picture).EncodePng();
            return Zip(entries, folder);
          }};
}

}  // namespace

std::vector<Product> PlanBundles(const Sheets& sheets, const fs::path& content) {
  const fs::path root = content / "bundles";
  std::map<std::string, Product> bundles;
  for (const fs::path& file : FilesUnder(root)) {
    const fs::path inside = file.lexically_relative(root);
    // Group, name and file make at least three parts: a/b/c.png belongs to bundle a/b, while
    // a/c.png has only two and is refused.
    if (std::distance(inside.begin(), inside.end()) < 3)
      throw ContentError(file.string(), "is not inside bundles/<group>/<name>/");
    const std::string name = (*inside.begin() / *std::next(inside.begin())).string();
    // Several files can lead to the same folder, which is planned once, at its first file.
    if (!bundles.contains(name)) bundles[name] = PlanBundle(sheets, root / name, ServedPath(content, name));
  }
  std::vector<Product> products;
  for (auto& [name, product] : bundles) products.push_back(std::move(product));
  return products;
}

}  // namespace olvane::bake
