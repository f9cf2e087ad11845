// What lies in the data folder under the names the game reads is anybody's: a pipe there must never hold the game.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "assets/picture_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/asset_bundle.h"
#include "engine/render/picture_cache.h"
#include "model/core/encryption_util.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/paths.h"
#include "platform/store.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path PipeAt(const fs::path& file) {
  fs::create_directories(file.parent_path());
  fs::remove(file);
  if (mkfifo(file.c_str(), 0600) != 0) ADD_FAILURE() << "no pipe at " << file;
  return file;
}

// Fails unless `use` ends by itself. One that waits on the pipe is then let go, a reader by a writer that comes and
// leaves with a page of zeros, a writer by a reader that stays until it is done, so that the test can end.
void ExpectNoWait(const fs::path& pipe, const std::function<void()>& use, bool writes = false) {
  std::atomic<bool> isDone = false;
  std::thread user([&] {
    try {
      use();
    } catch (const std::exception&) {
      // Refusing is what it should do.
    }
    isDone = true;
  });
  const auto limit = std::chrono::steady_clock::now() + 3s;
  while (!isDone && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(5ms);
  if (!isDone) ADD_FAILURE() << "waited on the pipe at " << pipe;
  const int reader = writes ? open(pipe.c_str(), O_RDONLY | O_NONBLOCK) : -1;
  std::string page(4096, '\0');
  while (!isDone) {
    if (writes) {
      while (::read(reader, page.data(), page.size()) > 0) {
      }
    } else if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
      (void)!write(writer, page.data(), page.size());
      close(writer);
    }
    std::this_thread::sleep_for(10ms);
  }
  if (reader >= 0) close(reader);
  user.join();
}

TEST(DataFolder, APipeUnderANameTheGameReadsIsRefusedWithoutWaiting) {
  const fs::path data = Paths::Data();
  const std::string key = PictureCache::KeyOf("a picture");
  struct Case {
    const char* reader;
    fs::path file;
    std::function<void(const fs::path&)> read;
  };
  const std::vector<Case> cases{
      {"decoded picture", data / "picture_cache" / (key + "-0.pixels"),
       [&](const fs::path&) { EXPECT_FALSE(PictureCache::Read(key, 0, {512, 512})); }},
      {"picture file", data / "image/a.png", [](const fs::path& file) { EXPECT_FALSE(PictureFiles::Load(file)); }},
      {"bundle", data / "bundle_cache/a/1", [](const fs::path& file) { EXPECT_FALSE(AssetBundle::Open(file)); }},
      {"bundle just arrived", data / "bundle_cache/b/1",
       [](const fs::path& file) { EXPECT_FALSE(AssetBundleCache::OpenVerified(file, {.inflatedBytes = 1 << 20})); }},
      {"sound", data / "sound/bgm/a.mp3", [](const fs::path& file) { EXPECT_FALSE(AudioClip::Load(file)); }},
      {"any file", data / "private/key",
       [](const fs::path& file) { EXPECT_THROW(ReadAllBytes(file), std::system_error); }},
      {"movie", data / "movie/e/a.mp4",
       [&](const fs::path& file) { EXPECT_ANY_THROW(EncryptionUtil::EncryptAESFile(file, data / "movie/e/a.enc")); }},
      {"save file", data / "private/a.db",
       [](const fs::path& file) {
         const auto store = KeyValueStore::Open(file);
         store->Write("key", 1, "value");
         EXPECT_EQ(store->Read("key")->bytes, "value") << "made anew in its place";
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.reader);
    ExpectNoWait(PipeAt(each.file), [&] { each.read(each.file); });
  }
}

// A sound or a film of the data folder came by its transfer: one longer than that, grown or put there, is no file of
// the game's and is not read, nor enciphered into a second copy as long.
TEST(DataFolder, ASoundOrAFilmIsReadUpToItsBoundAndRefusedPastIt) {
  const fs::path sound = Paths::Data() / "sound/bgm/a.mp3";
  fs::create_directories(sound.parent_path());
  fs::copy_file(Paths::Baked() / "served/asset_bundle/sounds/bgm/bgm_10.mp3", sound,
                fs::copy_options::overwrite_existing);
  const std::size_t soundBytes = fs::file_size(sound);
  EXPECT_TRUE(AudioClip::Load(sound, soundBytes));
  EXPECT_FALSE(AudioClip::Load(sound, soundBytes - 1));

  const fs::path plain = Paths::Data() / "movie/a.mp4", enciphered = Paths::Data() / "movie/e/a.mp4";
  fs::create_directories(enciphered.parent_path());
  WriteAllBytes(plain, std::string(3 << 20, 'f'));  // over three pieces of the cipher's reading
  const std::uintmax_t filmBytes = fs::file_size(plain);
  EXPECT_ANY_THROW(EncryptionUtil::EncryptAESFile(plain, enciphered, filmBytes - 1));
  EXPECT_FALSE(fs::exists(enciphered)) << "nothing is made of a file past the bound";
  EncryptionUtil::EncryptAESFile(plain, enciphered, filmBytes);
  EXPECT_ANY_THROW(EncryptionUtil::DecryptAESFile(enciphered, plain, filmBytes - 1));
  EncryptionUtil::DecryptAESFile(enciphered, plain, filmBytes);
  EXPECT_EQ(fs::file_size(plain), filmBytes);
}

// A pipe under the name of a file that the game adds to would hold it until somebody read it; a link would have it
// write wherever the link leads.
TEST(DataFolder, APipeOrALinkUnderANameTheGameWritesIsRefusedWithoutWaiting) {
  const fs::path log = AnalyticsLogFile();
  ExpectNoWait(PipeAt(log), [] { UsageService::Current().LogEvent("an event", {}); }, true);
  ExpectNoWait(PipeAt(Paths::Data() / ".nomedia"), [] { AppendToFile(Paths::Data() / ".nomedia", ""); }, true);

  fs::remove(log);
  const fs::path elsewhere = Paths::Data() / "elsewhere.txt";
  WriteAllBytes(elsewhere, "kept");
  fs::create_symlink(elsewhere, log);
  UsageService::Current().LogEvent("an event", {});
  EXPECT_EQ(ReadAllBytes(elsewhere), "kept");

  fs::remove(log);
  UsageService::Current().LogEvent("an event", {});
  EXPECT_NE(ReadAllBytes(log).find("usage event an event"), std::string::npos) << "a file of its own is written";

  // The save file and the files its library keeps beside it are opened by the library.
  for (const char* suffix : {"", "-wal", "-journal"}) {
    SCOPED_TRACE(suffix);
    const fs::path save = Paths::Data() / "private" / "linked.db";
    const fs::path linked = save.string() + suffix, outside = Paths::Data() / fmt::format("outside{}", suffix);
    WriteAllBytes(outside, "");
    fs::create_directories(save.parent_path());
    fs::create_symlink(outside, linked);
    {
      const auto store = KeyValueStore::Open(save);
      store->Write("key", 1, "value");
      EXPECT_EQ(store->Read("key")->bytes, "value") << "made anew in its place";
    }
    EXPECT_EQ(fs::file_size(outside), 0u) << "written where the link leads";
    for (const char* each : {"", "-wal", "-shm", "-journal"}) fs::remove(save.string() + each);
  }
}

// A folder under the name of the save file or of its log, with something in it, would have every value the game keeps
// fail to be written, start after start.
TEST(DataFolder, AFolderUnderTheSaveFilesNameGivesWayToTheFile) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    SCOPED_TRACE(suffix);
    const fs::path save = Paths::Data() / "private" / "folded.db";
    const fs::path folder = save.string() + suffix;
    fs::create_directories(folder / "inner");
    WriteAllBytes(folder / "inner" / "left", "left");
    {
      const auto store = KeyValueStore::Open(save);
      store->Write("key", 1, "value");
      EXPECT_EQ(store->Read("key")->bytes, "value") << "made anew in its place";
    }
    for (const char* each : {"", "-wal", "-shm", "-journal"}) fs::remove(save.string() + each);
  }
}

// The purchases that the store keeps until the game has them: one that is no file, or larger than any (64 KB), waits
// and the others are reported, one of 64 KB among them.
TEST(DataFolder, AnOrderThatCannotBeReadIsLeftWhereItLies) {
  const fs::path store = PrivateDataFolder() / "store";
  constexpr std::size_t MOST = std::size_t{64} << 10;
  PipeAt(store / "a.order");
  WriteAllBytes(store / "b.order", "large\n" + std::string(MOST - 6 + 1, ' '));
  WriteAllBytes(store / "c.order", "kept\n{}");
  WriteAllBytes(store / "d.order", "whole\n" + std::string(MOST - 6, ' '));
  std::vector<std::string> reported;
  ExpectNoWait(store / "a.order", [&] {
    Store::Current().Initialize({}, {.onInitialized = [] {},
                                     .processPurchase =
                                         [&](const Store::Product& product) {
                                           reported.push_back(product.id);
                                           return Store::Processing::Pending;
                                         }});
  });
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, (std::vector<std::string>{"kept", "whole"}));
  EXPECT_TRUE(fs::exists(store / "b.order"));
}

}  // namespace
}  // namespace olvane
