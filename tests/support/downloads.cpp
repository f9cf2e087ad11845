/*
 * Fills the local data folder with links to baked files, so nothing is copied. Bundles are linked
 * one by one under the versions that the server lists, atlases from the client's own version list,
 * and images and sounds as whole folder trees.
 */
#include "tests/support/downloads.h"

#include <filesystem>
#include <string>

#include "assets/atlas_manager.h"
#include "engine/content/asset_bundle.h"
#include "model/preferences/setting.h"
#include "net/ks_network_api_manager_base.h"
#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

void Link(const fs::path& baked, const fs::path& local) {
  std::error_code failed;
  fs::create_hard_link(baked, local, failed);
  // A hard link cannot span two file systems, so only that error falls back to a symbolic link.
  if (failed == std::errc::cross_device_link) fs::create_symlink(baked, local, failed);
}

// Creates the folder before its entries, since Link makes no parent folders; subfolders come back
// through here.
void LinkTree(const fs::path& baked, const fs::path& local) {
  fs::create_directories(local);
  for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
    (entry.is_directory() ? LinkTree : Link)(entry.path(), local / entry.path().filename());
  }
}

void LinkBundle(const std::string& name, int version) {
  std::string path = KsNetworkApiManagerBase::AssetBundlePath(name);
  // The last character of the bundle's path is not part of the baked file's name. The path must
  // not be empty here.
  path.pop_back();
  const fs::path local = AssetBundleCache::FileOf(name, version);
  fs::create_directories(local.parent_path());
  Link(Paths::Baked() / "served" / path, local);
}

}  // namespace

void InstallDownloads(TestServer& server) {
  // A device with downloads has cleared the bundles of older versions already; the title would otherwise clear the
  // ones linked here and fetch them all again.
  Setting::User::SetOldAssetsDeleted(true);
  for (const auto& [file, version] : server.Bundles()) LinkBundle(file, version);
  for (const AtlasManager::AtlasVersion& atlas : AtlasManager::AtlasVersions()) {
    fs::create_directories(AtlasManager::LocalDirectoryPath(atlas));
    Link(Paths::Baked() / "atlases" / (std::string(atlas.AtlasName) + ".png"), AtlasManager::LocalFilePath(atlas));
  }
  for (const char* folder : {"asset_bundle/images", "asset_bundle/sounds"}) {
    LinkTree(Paths::Baked() / "served" / folder, Paths::Data() / folder);
  }
}

}  // namespace olvane
