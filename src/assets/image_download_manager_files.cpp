/*
 * Maps picture descriptions to local files and server addresses, fetches what is missing and
 * deletes what is outdated. DownloadTexture keeps one running routine per local file in the shared
 * map of downloads, so that requests for the same file join it. Ahead starts the transfers of a
 * list early and hands each to DownloadTexture when its picture's turn comes. Both lead to
 * Download, which receives the bytes, removes folders of older versions and writes the file; the
 * pass over the backgrounds calls Download directly, with a queue of its own.
 */
#include <fmt/format.h>

#include <charconv>
#include <set>

#include "assets/image_download_manager.h"
#include "assets/picture_files.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/ks_log_manager.h"
#include "framework/ks_strings.h"
#include "framework/times.h"
#include "model/preferences/save_store.h"
#include "net/ks_network_api_manager.h"
#include "net/request_ui.h"
#include "platform/io_util.h"
#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;

fs::path ImageRoot() { return Paths::Data() / ImageDownloadManager::ROOT_IMAGE_PATH; }

// Folder and file names can come from the server.
bool NamesFileInsideRoot(const ImageInfo& info) {
  // An empty file name is how a description says that its kind is unknown, so it must not pass as
  // a path to the folder itself.
  if (info.folderNameBase.empty() || info.fileName.empty()) return false;
  const std::string relative = info.folderNameBase + "/" + info.fileName;
  if (relative.starts_with('/') || relative.find('\0') != relative.npos) return false;
  // Compares whole steps of the path, so a name like face..png passes while chara/../x.png does
  // not.
  return std::ranges::none_of(fs::path(relative), [](const fs::path& step) { return step == ".."; });
}

// Unlike the local path, this one spells out version 0.
std::string ServerPath(const ImageInfo& info) {
  return fmt::format("{}{}{:02}/{}", ImageDownloadManager::ROOT_IMAGE_PATH, info.folderNameBase, info.version,
                     info.fileName);
}

std::vector<ImageInfo> MissingBackgrounds() {
  std::vector<ImageInfo> missing;
  for (const BG_KIND kind : EnumValues<BG_KIND>()) {
    if (kind != BG_KIND::None && !ImageDownloadManager::IsImageExist(kind)) missing.push_back(CreateImageInfo(kind));
  }
  return missing;
}

// The number at the end of a folder's name, after `prefix`; 0 for none.
int VersionOfFolder(const fs::path& folder, const std::string& prefix) {
  const std::string name = folder.filename();
  int version = 0;
  // With the prefix 00012_1_ the folder 00012_1_03 gives 3. If no digits follow, or the number
  // does not fit an int, from_chars leaves the 0 in place. It also ignores what comes after the
  // digits, so the caller has to compare the whole name.
  if (name.starts_with(prefix)) std::from_chars(name.data() + prefix.size(), name.data() + name.size(), version);
  return version;
}

Coroutine<DOWNLOAD_ERROR> downloadAllBackgroundImagesImpl(Host host, std::function<void()> progress) {
  const std::vector<ImageInfo> missing = MissingBackgrounds();
  std::vector<std::string> urls;
  for (const ImageInfo& info : missing) urls.push_back(ImageDownloadManager::GetRemoteFilePath(info));
  HttpQueue queue = PictureFiles::Queue(urls);
  for (const ImageInfo& info : missing) {
    // Each download gets its own copy of the description, so the received bytes are released with
    // it and do not pile up in the list. The queue was built in the order of this loop, which is
    // what matches a transfer to its picture.
    const DOWNLOAD_ERROR error =
        co_await ImageDownloadManager::Instance()->Download(std::make_shared<ImageInfo>(info), queue.Next().transfer);
    if (error != DOWNLOAD_ERROR::None) co_return error;
    progress();
    co_await FrameRoom();
  }
  co_return DOWNLOAD_ERROR::None;
}

Routine downloadTexturesImpl(Host host, std::vector<ImageInfo> infos) {
  ImageDownloadManager::Ahead ahead(infos);
  for (const ImageInfo& info : infos) {
    co_await ahead.Next(info);
    co_await FrameRoom();
  }
}

}  // namespace

fs::path ImageDownloadManager::GetLocalDirectoryPath(const ImageInfo& info, int version) {
  // Joined with +=, which adds no separator: the root ends in a slash, and the digits must touch
  // the folder's name. Version 3 of icon/000012_ lies in icon/000012_03, version 0 in icon/000012_
  // itself.
  return ImageRoot() += info.folderNameBase + (version >= 1 ? fmt::format("{:02}", version) : "");
}

fs::path ImageDownloadManager::GetLocalFilePath(const ImageInfo& info) {
  return GetLocalDirectoryPath(info, info.version) += "/" + info.fileName;
}

std::string ImageDownloadManager::GetRemoteFilePath(const ImageInfo& info) {
  return info.directURL.empty() ? KsNetworkApiManager::Instance()->UrlBase() + ServerPath(info) : info.directURL;
}

bool ImageDownloadManager::IsImageFileExist(const ImageInfo& info) {
  // A name that is refused counts as missing, so a request for it goes on to Download, which logs
  // it and fails without a transfer.
  return NamesFileInsideRoot(info) && PictureFiles::Exists(GetLocalFilePath(info));
}

TexturePtr ImageDownloadManager::LoadLocalTexture(const ImageInfo& info, int width, int height) {
  if (!NamesFileInsideRoot(info)) return nullptr;
  // Bytes left by Download take precedence over the file, which may not have been written. A
  // resize needs both sizes to be positive, so NO_RESIZE in either one keeps the picture's own
  // size.
  const TexturePtr texture =
      info.imageBinary.empty() ? PictureFiles::Load(GetLocalFilePath(info)) : Texture::FromBytes(info.imageBinary);
  if (texture && width > 0 && height > 0) texture->Resize(width, height);
  return texture;
}

Routine ImageDownloadManager::DownloadTexture(const ImageInfo& info) { return DownloadTexture(info, nullptr); }

Routine ImageDownloadManager::DownloadTexture(const ImageInfo& info, std::shared_ptr<HttpTransfer> started) {
  if (IsImageFileExist(info)) return {};
  const Ref<ImageDownloadManager> manager = Instance();
  // Ended routines must go first: otherwise try_emplace would find the one of a failed download
  // and hand it out again, and the picture would not be tried anew.
  std::erase_if(manager->downloads, [](const auto& entry) { return !entry.second.IsRunning(); });
  const auto [entry, isNew] = manager->downloads.try_emplace(GetLocalFilePath(info));
  // A transfer that was passed in is used only for a new entry; if the file is already being
  // downloaded, the caller gets that routine instead.
  if (isNew) entry->second = manager->Download(std::make_shared<ImageInfo>(info), std::move(started));
  return entry->second;
}

// Requests fills isQueued while queue is being initialized. This works because isQueued is
// declared before queue in the class and so is already constructed; the two must keep that order.
ImageDownloadManager::Ahead::Ahead(const std::vector<ImageInfo>& infos) : queue(Requests(infos, isQueued)) {}

HttpQueue ImageDownloadManager::Ahead::Requests(const std::vector<ImageInfo>& infos, std::vector<bool>& isQueued) {
  const Ref<ImageDownloadManager> manager = Instance();
  std::set<fs::path> queued;
  std::vector<HttpRequest> requests;
  for (const ImageInfo& info : infos) {
    const fs::path file = GetLocalFilePath(info);
    const auto running = manager->downloads.find(file.string());
    const bool isOnItsWay = running != manager->downloads.end() && running->second.IsRunning();
    const bool isMissing = info.isFetchedOnDemand && NamesFileInsideRoot(info) && !PictureFiles::Exists(file);
    // Holds one flag per picture of the list, while requests has an entry only where the flag is
    // true. The insertion comes last, so only files that need a transfer enter the set: for A, B,
    // A, both missing, the flags are true, true, false.
    isQueued.push_back(isMissing && !isOnItsWay && queued.insert(file).second);
    if (isQueued.back()) requests.push_back(PictureFiles::Request(GetRemoteFilePath(info)));
  }
  return HttpQueue(std::move(requests), PICTURES_AHEAD);
}

Routine ImageDownloadManager::Ahead::Next(const ImageInfo& info) {
  // Must be called once per picture in the list's order, since the flags are read by position. An
  // unflagged picture still goes through DownloadTexture, which joins a running download or tries
  // again if that one has failed meanwhile.
  if (!isQueued.at(taken++)) return info.isFetchedOnDemand ? DownloadTexture(info) : Routine();
  // The transfer is taken from the queue even if the file has appeared since, which keeps later
  // pictures matched to their own transfers.
  return DownloadTexture(info, queue.Next().transfer);
}

Routine ImageDownloadManager::DownloadTextures(std::vector<ImageInfo> infos) {
  return downloadTexturesImpl(Instance(), std::move(infos));
}

Coroutine<DOWNLOAD_ERROR> ImageDownloadManager::Download(std::shared_ptr<ImageInfo> info,
                                                         std::shared_ptr<HttpTransfer> started) {
  if (!NamesFileInsideRoot(*info)) {
    Debug::Log("no picture can lie at " + ServerPath(*info));
    co_return DOWNLOAD_ERROR::ConnectinonError;
  }
  const std::string url = GetRemoteFilePath(*info);
  if (!started) started = HttpClient::Current().Start(PictureFiles::Request(url));
  info->imageBinary = (co_await PictureFiles::Fetch(this, std::move(started), url)).bytes;
  if (info->imageBinary.empty()) co_return DOWNLOAD_ERROR::ConnectinonError;

  try {
    // Older versions are removed only once new bytes have arrived, so a failed transfer leaves
    // them on disk.
    DeleteOldFiles(*info);
    IOUtil::FileWriteAllBytes(GetLocalFilePath(*info), info->imageBinary);
    co_return DOWNLOAD_ERROR::None;
  } catch (const std::system_error& error) {
    Debug::Log(error.what());
  }
  // Stands after the handler because C++ does not allow co_await inside a catch block; success has
  // already returned above.
  co_await RequestUi::Current().ShowAlertDialog(KsStrings::ERROR_ON_IO, {});
  co_return DOWNLOAD_ERROR::IOError;
}

// Looks at the folders that exist instead of counting up to the version, which may be as large as a date.
void ImageDownloadManager::DeleteOldFiles(const ImageInfo& info) {
  if (info.version <= 1) return;
  const fs::path base = GetLocalDirectoryPath(info, 0);
  std::error_code noFolder;
  // With the error code, a parent folder that does not exist gives an empty loop instead of an
  // exception.
  for (const fs::path& folder : fs::directory_iterator(base.parent_path(), noFolder)) {
    const int version = VersionOfFolder(folder, base.filename());
    // Building the path again from the parsed number rejects look-alikes: 000012_3 parses as 3,
    // but version 3 is 000012_03. At version 5, the folders 02 and 04 go, while 05, 07 and the one
    // without digits stay.
    if (version < 1 || version >= info.version || folder != GetLocalDirectoryPath(info, version)) continue;
    try {
      IOUtil::DirectoryDelete(folder, true);
    } catch (const std::system_error& error) {
      Debug::Log(error.what());
    }
  }
}

int ImageDownloadManager::GetTotalBackgroundImageDownloadCount() { return std::ssize(MissingBackgrounds()); }

std::string ImageDownloadManager::GetAllBackgroundImagesDownloadPath() {
  std::string paths;
  for (const ImageInfo& info : MissingBackgrounds()) paths += ServerPath(info) + ",";
  return paths;
}

Coroutine<DOWNLOAD_ERROR> ImageDownloadManager::DownloadAllBackgroundImages(std::function<void()> progress) {
  return downloadAllBackgroundImagesImpl(Instance(), std::move(progress));
}

void ImageDownloadManager::DeleteBannerDirectroy() {
  const std::int64_t now = DateTimeUtil::UnixTime(Times::Now());
  const auto last = SaveStore::LoadOrDefault<std::int64_t>(DELETE_BANNERS_DIRECTORY_DATE_KEY, 0, 0);
  // With nothing stored, last is 0 and the banners are cleared on the first call. After that, 10 *
  // 86400 = 864000 seconds must have been exceeded.
  if (last + MIN_DELETE_DAYS * SECONDS_PER_DAY >= now) return;
  try {
    const fs::path folder = ImageRoot() / BANNER_FOLDER;
    if (fs::exists(folder)) IOUtil::DirectoryDelete(folder, true);
    // Saved after the deletion, so that an exception leaves the old day in place and the next call
    // tries again. A missing folder counts as cleared.
    SaveStore::Save(now, DELETE_BANNERS_DIRECTORY_DATE_KEY);
  } catch (const std::exception& error) {
    KsLogManager::Instance()->LogError("ImageDownloadManager", error.what());
  }
}

}  // namespace olvane
