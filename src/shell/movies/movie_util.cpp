#include "shell/movies/movie_util.h"

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/scene/apart.h"
#include "engine/scene/over_frames.h"
#include "framework/async_manager.h"
#include "framework/debug.h"
#include "model/core/encryption_util.h"
#include "model/preferences/setting.h"
#include "net/ks_network_api_manager.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/preferences.h"

namespace olvane::MovieUtil {
namespace {

std::string FileName(const Movie& movie) { return fmt::format("movie_{:04}.mp4", movie.Id); }

std::string ServerPath(const Movie& movie) {
  return fmt::format("{}movie_{:04}_{:02}/{}", FILE_PATH, movie.Id, movie.VersionNumber, FileName(movie));
}

std::filesystem::path EncryptedFile(const Movie& movie) { return Paths::Data() / FILE_PATH / "e" / FileName(movie); }
// The plain file as it arrives; it appears only once it is whole, and is gone once it is enciphered.
std::filesystem::path ArrivingFile(const Movie& movie) { return EncryptedFile(movie).concat(".part"); }
std::filesystem::path DecryptedFolder() { return Paths::Data() / FILE_PATH / "d"; }
std::string VersionKey(const Movie& movie) { return fmt::format("saved_movie_{}", movie.Id); }

// A film's file holds no more than its transfer brought, and its cipher's last block filled: one that has grown past
// that in the data folder is no film of ours, and is neither enciphered nor deciphered, which would take the disk.
std::uintmax_t MostMovieBytes() {
  return HttpClient::Limits(HttpKind::Movie).maxBytes + EncryptionUtil::CIPHER_BLOCK_BYTES;
}

bool HasEncryptedFile(const Movie& movie) {
  std::error_code ignored;
  return std::filesystem::exists(EncryptedFile(movie), ignored);
}

bool IsPlayed(const Movie& movie) {
  return std::ranges::count(Setting::PlayedMovie::PlayedMovieIds(), static_cast<int>(movie.Id)) > 0;
}

bool IsDue(const Movie& movie) { return movie.InPublish() && movie.IsPlayOs() && !IsPlayed(movie); }

// Enciphering or deciphering, on a thread of its own while the frames go on, as it takes time in proportion to the
// file; the file it was made from then goes. False when it failed.
Coroutine<bool> CipherApart(Host, std::function<void()> cipher, std::filesystem::path made) {
  struct Work {
    std::atomic<bool> isDone = false;
    bool isMade = false;  // set before `isDone`
  };
  const auto work = std::make_shared<Work>();
  Apart::Start([work, cipher = std::move(cipher), made = std::move(made)] {
    try {
      cipher();
      std::filesystem::remove(made);
      work->isMade = true;
    } catch (const std::exception& error) {
      Debug::Log(error.what());
    }
    work->isDone = true;
  });
  do co_await NextFrame();
  while (!work->isDone);
  co_return work->isMade;
}

Coroutine<DOWNLOAD_ERROR> Download(Host host, std::function<void()> updateProgress) {
  const RecList<Movie> movies = co_await NeedDownloadMoviesOverFrames(host);
  std::vector<HttpRequest> requests;
  // The transfer's own limits end one that stalls or never ends; the file never passes through memory whole.
  for (const Rec<Movie>& movie : movies) {
    requests.push_back({.url = KsNetworkApiManager::Instance()->UrlBase() + ServerPath(*movie),
                        .downloadTo = ArrivingFile(*movie),
                        .kind = HttpKind::Movie});
  }
  HttpQueue queue(requests);
  for (std::size_t i = 0; i < movies.size(); ++i) {
    const Movie& movie = *movies[i];
    const std::shared_ptr<HttpTransfer> transfer = queue.Next().transfer;
    co_await Until([&] { return transfer->isDone; });
    if (!transfer->error.empty()) {
      Debug::Log("path: " + requests[i].url + "\n" + transfer->error);
      co_return DOWNLOAD_ERROR::ConnectinonError;
    }
    if (!co_await CipherApart(
            host, EncryptionUtil::EncryptingAESFile(ArrivingFile(movie), EncryptedFile(movie), MostMovieBytes()),
            ArrivingFile(movie))) {
      co_return DOWNLOAD_ERROR::IOError;
    }
    Preferences::SetInt(VersionKey(movie), movie.VersionNumber);
    updateProgress();
    co_await FrameRoom();
  }
  co_return DOWNLOAD_ERROR::None;
}

}  // namespace

namespace {

bool NeedsDownload(const Rec<Movie>& movie) {
  return movie->IsDownload() && movie->IsPlayOs() && !IsEncryptedMovieExist(movie) && !IsPlayed(*movie);
}

}  // namespace

RecList<Movie> NeedDownloadMovies() { return Movie::Where(NeedsDownload); }

Coroutine<RecList<Movie>> NeedDownloadMoviesOverFrames(Host host) {
  return KeepOverFrames<Rec<Movie>>(host, Movie::Models(), NeedsDownload);
}

Coroutine<int> CountDownloadMoviesOverFrames(Host host) {
  return CountOverFrames<Rec<Movie>>(host, Movie::Models(), NeedsDownload);
}

int GetTotalDownloadCount() { return static_cast<int>(NeedDownloadMovies().size()); }

std::string GetAllMoviesDownloadPath() {
  std::string paths;
  for (const Rec<Movie>& movie : NeedDownloadMovies()) paths += ServerPath(*movie) + ",";
  return paths;
}

Coroutine<DOWNLOAD_ERROR> DownloadAllMovies(std::function<void()> updateProgress) {
  return Download(AsyncManager::Instance(), std::move(updateProgress));
}

bool IsEncryptedMovieExist(const Rec<Movie>& movie) {
  return Preferences::GetInt(VersionKey(*movie)) == movie->VersionNumber && HasEncryptedFile(*movie);
}

RecList<Movie> NeedDecreptMovies() {
  return Movie::Where([](const Rec<Movie>& movie) { return IsDue(*movie) && IsEncryptedMovieExist(movie); });
}

Coroutine<bool> DecryptMovieApart(Host host, Rec<Movie> movie) {
  if (!HasEncryptedFile(*movie)) co_return true;
  co_return co_await CipherApart(
      host,
      EncryptionUtil::DecryptingAESFile(EncryptedFile(*movie), DecryptedFolder() / FileName(*movie), MostMovieBytes()),
      EncryptedFile(*movie));
}

void DeletePlayedMovies() { std::filesystem::remove_all(DecryptedFolder()); }

Rec<Movie> NeedPlayMovie(bool onlyPresent) {
  return Movie::First(
      [=](const Movie& movie) { return IsDue(movie) && (!onlyPresent || movie.PageName == "present"); });
}

void MarkPlayed(const Rec<Movie>& movie) {
  if (IsPlayed(*movie)) return;
  std::vector<int> ids = Setting::PlayedMovie::PlayedMovieIds();
  ids.push_back(static_cast<int>(movie->Id));
  Setting::PlayedMovie::SetPlayedMovieIds(ids);
}

}  // namespace olvane::MovieUtil
