#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/apart.h"
#include "engine/scene/clock.h"
#include "engine/scene/over_frames.h"
#include "framework/debug.h"
#include "model/resources/sound.h"
#include "net/ks_network_api_manager.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/paths.h"
#include "platform/save_file.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

// By file name, the version that was last written to the device.
using Versions = std::map<std::string, int>;

constexpr char VERSIONS_KEY[] = "soundsVersion.txt?tag=versionTag";
constexpr int ATTEMPTS = 3;
// Sounds are small, and many. Each is decoded whole to be checked, which takes a thread a millisecond or more (a long
// piece of music tens): those that have come are checked together, on a few threads of their own.
constexpr std::size_t SOUNDS_AHEAD = 64;
constexpr std::size_t SOUNDS_CHECKED_AT_ONCE = 32;
constexpr std::size_t CHECKING_THREADS = 4;

// Shared with the thread that checks it, which a stopped routine no longer waits for.
struct Check {
  std::shared_ptr<const HttpTransfer> transfer;
  std::atomic<bool> isDone = false;
  bool decodes = false;
};

// A sound's transfer, and once it has come, its check.
struct Arrival {
  HttpQueue::Taken taken;
  std::shared_ptr<Check> check;
};

// Starts the checks of those of `arrivals` that have come and are not being checked yet, shared among a few threads.
void CheckThoseArrived(std::deque<Arrival>& arrivals) {
  std::vector<std::shared_ptr<Check>> come;
  for (Arrival& arrival : arrivals) {
    if (arrival.check || !arrival.taken.transfer->isDone) continue;
    arrival.check = std::make_shared<Check>();
    arrival.check->transfer = arrival.taken.transfer;
    come.push_back(arrival.check);
  }
  const std::size_t threads = std::min(CHECKING_THREADS, come.size());
  for (std::size_t thread = 0; thread < threads; ++thread) {
    std::vector<std::shared_ptr<Check>> share;
    for (std::size_t each = thread; each < come.size(); each += threads) share.push_back(come[each]);
    Apart::Start([share = std::move(share)] {
      for (const std::shared_ptr<Check>& check : share) {
        const HttpTransfer& transfer = *check->transfer;
        check->decodes = transfer.error.empty() && AudioClip::Decode(transfer.body) != nullptr;
        check->isDone = true;
      }
    });
  }
}

// Files that were on the device before there was a table count as version 1.
Versions LoadVersions() {
  SaveFile& store = SaveFile::Default();
  if (store.Exists(VERSIONS_KEY)) return store.Load<Versions>(VERSIONS_KEY);
  Versions versions;
  for (const Rec<Sound>& sound : Sound::All()) versions[sound->FileName] = 1;
  store.Save(VERSIONS_KEY, versions);
  return versions;
}

// The routine's own copy goes whole to the store, once a frame rather than once a file: the store rewrites the whole
// list each time. A file whose version was not stored yet when the game stopped is fetched again.
void SaveVersions(const Versions& versions) { SaveFile::Default().Save(VERSIONS_KEY, versions); }

// The same below the server's address and below the data folder.
std::string CommonPath(const Sound& sound) {
  return fmt::format("{}{}/{}", AudioManager::ROOT_SOUND_PATH, sound.GetKindName(), sound.FileName);
}

bool IsUpToDate(const Sound& sound, const Versions& versions) {
  const auto stored = versions.find(sound.FileName);
  std::error_code ignored;
  return stored != versions.end() && stored->second >= sound.Version &&
         std::filesystem::exists(Paths::Data() / CommonPath(sound), ignored);
}

}  // namespace

bool AudioManager::IsSoundToLookFor(const Sound& sound, bool isOnlyInitialResource) {
  if (isOnlyInitialResource && !sound.InitResource) return false;
  if (IsPlainFileName(sound.FileName)) return true;
  Log::Warning(fmt::format("Sound {} is left out: its name is not that of a file", sound.Id));
  return false;
}

std::vector<Rec<Sound>> AudioManager::NeedDownloadSounds(bool isOnlyInitialResource) {
  const Versions versions = LoadVersions();
  return Sound::Where([&](const Sound& sound) {
    return IsSoundToLookFor(sound, isOnlyInitialResource) && !IsUpToDate(sound, versions);
  });
}

std::function<bool(const Rec<Sound>&)> AudioManager::IsToDownload(bool isOnlyInitialResource) {
  return [isOnlyInitialResource, versions = std::make_shared<const Versions>(LoadVersions())](const Rec<Sound>& sound) {
    return IsSoundToLookFor(*sound, isOnlyInitialResource) && !IsUpToDate(*sound, *versions);
  };
}

Coroutine<std::vector<Rec<Sound>>> AudioManager::NeedDownloadSoundsOverFrames(Host host, bool isOnlyInitialResource) {
  return KeepOverFrames<Rec<Sound>>(host, Sound::Models(), IsToDownload(isOnlyInitialResource));
}

Coroutine<int> AudioManager::CountDownloadSoundsOverFrames(Host host, bool isOnlyInitialResource) {
  return CountOverFrames<Rec<Sound>>(host, Sound::Models(), IsToDownload(isOnlyInitialResource));
}

int AudioManager::GetTotalDownloadCount(bool isOnlyInitialResource) {
  return static_cast<int>(NeedDownloadSounds(isOnlyInitialResource).size());
}

std::string AudioManager::GetAllSoundsDownloadPath() {
  std::string paths;
  for (const Rec<Sound>& sound : NeedDownloadSounds(false)) paths += CommonPath(*sound) + ",";
  return paths;
}

Coroutine<DOWNLOAD_ERROR> AudioManager::DownloadSounds(bool onlyInitialResource, bool stopOnError,
                                                       std::function<void()> updateDownloadProgress) {
  const Ref<AudioManager> self = Instance();
  self->downloadSoundsCoroutine = self->Download(onlyInitialResource, stopOnError, std::move(updateDownloadProgress));
  return self->downloadSoundsCoroutine;
}

void AudioManager::CancelDownloading() {
  if (const Ref<AudioManager> self = InstanceOrNull()) std::exchange(self->downloadSoundsCoroutine, {}).Cancel();
}

Coroutine<DOWNLOAD_ERROR> AudioManager::Download(bool onlyInitialResource, bool stopOnError,
                                                 std::function<void()> onProgress) {
  const Ref<KsNetworkApiManager> network = KsNetworkApiManager::Instance();
  try {
    const std::vector<Rec<Sound>> sounds = co_await NeedDownloadSoundsOverFrames(this, onlyInitialResource);
    Versions versions = LoadVersions();
    std::filesystem::create_directories(Paths::Data() / BGM_PATH);
    std::filesystem::create_directories(Paths::Data() / SE_PATH);

    std::vector<HttpRequest> requests;
    for (const Rec<Sound>& sound : sounds) {
      requests.push_back({.url = network->UrlBase() + CommonPath(*sound), .kind = HttpKind::Sound});
    }
    HttpQueue queue(requests, SOUNDS_AHEAD);
    // Taken from the queue and not yet taken up: the next few, checked apart as they come.
    std::deque<Arrival> next;
    const auto isChecked = [&] {
      CheckThoseArrived(next);
      return next.front().check && next.front().check->isDone;
    };

    for (std::size_t i = 0; i < sounds.size(); ++i) {
      const Sound& sound = *sounds[i];
      const std::string& remote = requests[i].url;
      const std::filesystem::path local = Paths::Data() / CommonPath(sound);
      std::filesystem::remove(local);

      while (next.size() < SOUNDS_CHECKED_AT_ONCE && i + next.size() < sounds.size()) next.push_back({queue.Next()});
      bool fetched = false;
      for (int attempt = 0; attempt < ATTEMPTS && !fetched; ++attempt) {
        if (attempt > 0) {
          next.front() = {
              {.transfer = HttpClient::Current().Get(remote, HttpKind::Sound), .startedAt = HttpClient::Now()}};
        }
        const double deadline = next.front().taken.startedAt + network->TIMEOUT_LIMIT_SECONDS;
        co_await Until([&] { return isChecked() || HttpClient::Now() > deadline; });
        fetched = isChecked() && next.front().check->decodes;
        if (!next.front().check) Debug::Log("timeout");
      }
      if (fetched) {
        WriteAllBytes(local, next.front().taken.transfer->body);
        versions[sound.FileName] = sound.Version;
      } else if (stopOnError) {
        Debug::Log("download error!! path: " + remote + "\n");
        SaveVersions(versions);
        co_return DOWNLOAD_ERROR::ConnectinonError;
      }
      next.pop_front();
      if (onProgress) onProgress();
      // The frame takes up as many as it has room for, and stores their versions before it ends.
      if (Clock::FrameWorkSeconds() >= FRAME_ROOM_SECONDS) SaveVersions(versions);
      co_await FrameRoom();
    }
    SaveVersions(versions);
  } catch (const std::system_error& error) {
    Debug::Log(error.what());
    co_return DOWNLOAD_ERROR::IOError;
  } catch (const StorageError& error) {
    Debug::Log(error.what());
    co_return DOWNLOAD_ERROR::IOError;
  }
  co_return DOWNLOAD_ERROR::None;
}

}  // namespace olvane
