#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "base/per_run.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/save_file.h"

namespace olvane {
namespace {
namespace fs = std::filesystem;

TEST(Storage, WritesSurviveAKilledProcess) {
  const SaveFile::TextPairs versions{{"s", "1,2"}, {"", std::string("\0x", 2)}};
  if (fork() == 0) {
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name ", "");
    SaveFile::Default().Save("versions", versions);
    raise(SIGKILL);
  }
  wait(nullptr);

  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name ", "default"), "");
  EXPECT_FALSE(Preferences::HasKey("name"));
  EXPECT_EQ(SaveFile::Default().Load<SaveFile::TextPairs>("versions"), versions);
  EXPECT_EQ(fs::status(PrivateDataFolder()).permissions(), fs::perms::owner_all);
}

TEST(Storage, AnOpenPrivateFolderIsClosedToOthers) {
  const fs::path folder = Paths::Data() / "private";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(fs::status(PrivateDataFolder()).permissions(), fs::perms::owner_all);
}

TEST(Storage, AValueOfAnotherTypeIsNotRead) {
  Preferences::SetString("key", "5");
  EXPECT_EQ(Preferences::GetInt("key", 7), 7);
  SaveFile::Default().Save("key", 5);
  EXPECT_THROW(SaveFile::Default().Load<std::int64_t>("key"), StorageError);
  EXPECT_THROW(SaveFile::Default().Load<int>("missing"), StorageError);
}

// A saved size is at most the bytes that follow it, so that a damaged one reserves nothing: at the bound, and past it.
TEST(Storage, ASavedSizeBeyondTheBytesThatFollowIsDamaged) {
  const std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(PrivateDataFolder() / "save.db");
  constexpr int TEXT = 4, LIST = 5;
  store->Write("text", TEXT, "5,abcde");
  EXPECT_EQ(SaveFile::Default().Load<std::string>("text"), "abcde");
  store->Write("text", TEXT, "6,abcde");
  EXPECT_THROW(SaveFile::Default().Load<std::string>("text"), StorageError);
  store->Write("list", LIST, "2,7,8,");
  EXPECT_EQ(SaveFile::Default().Load<std::vector<int>>("list"), (std::vector{7, 8}));
  for (const char* damaged : {"4,7,8,", "5,7,8,", "999999999999999999,7,"}) {
    store->Write("list", LIST, damaged);
    EXPECT_THROW(SaveFile::Default().Load<std::vector<int>>("list"), StorageError) << damaged;
  }
}

// A value as long as the longest that the game saves is read whole; one a byte longer, which only another hand can have
// written there, is not read at all, and the rest of the file stays.
TEST(Storage, AStoredValueIsReadUpToItsBoundAndNoFurther) {
  const fs::path file = PrivateDataFolder() / "save.db";
  SaveFile::Default().Save("kept", 1);
  EndRun();
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
  const std::string plant = fmt::format(
      "INSERT OR REPLACE INTO entries VALUES ('at', 4, zeroblob({}));"
      "INSERT OR REPLACE INTO entries VALUES ('past', 4, zeroblob({}))",
      MOST_STORED_BYTES, MOST_STORED_BYTES + 1);
  EXPECT_EQ(sqlite3_exec(handle, plant.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(handle);

  const std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(file);
  EXPECT_EQ(store->Read("at").value().bytes.size(), MOST_STORED_BYTES);
  EXPECT_THROW(store->Read("past"), StorageError);
  EXPECT_THROW(SaveFile::Default().Load<std::string>("past"), StorageError);
  EXPECT_EQ(SaveFile::Default().Load<int>("kept"), 1);
  EXPECT_THROW(store->Write("past", 4, std::string(MOST_STORED_BYTES + 1, 'a')), StorageError);
}

TEST(Storage, DamagedFilesStartEmptyAndWorkAgain) {
  for (const char* name : {"preferences.db", "save.db"}) {
    WriteAllBytes(PrivateDataFolder() / name, std::string(5000, 'x'));
  }
  EXPECT_EQ(Preferences::GetInt("key", 7), 7);
  EXPECT_FALSE(SaveFile::Default().Exists("key"));

  Preferences::SetInt("key", 1);
  SaveFile::Default().Save("key", std::vector{1, -2});
  EndRun();
  EXPECT_EQ(Preferences::GetInt("key"), 1);
  EXPECT_EQ(SaveFile::Default().Load<std::vector<int>>("key"), (std::vector{1, -2}));
}

// Writes that follow each other without a pause leave the background copy no moment to finish, so the log must not
// grow with them: the fuzzing of saved values once wrote one of 50 GB.
TEST(Storage, TheLogStaysBoundedUnderWritesWithoutAPause) {
  const fs::path file = PrivateDataFolder() / "busy.db";
  const std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(file);
  const std::string value(3000, 'v');
  std::uintmax_t largest = 0;
  for (int i = 0; i < 40000; ++i) {
    store->Write("key", 1, value);
    if (i % 1000 == 999) largest = std::max(largest, fs::file_size(file.string() + "-wal"));
  }
  EXPECT_LT(largest, 64u << 20);
}

// Large values fill the log quickly, so the kills also land while it is being copied into the file.
TEST(Storage, ABatchKilledAtAnyMomentIsSavedWholeOrNotAtAll) {
  const auto bytesOf = [](int round) {
    return std::string(20'000 + round % 7 * 3'000, static_cast<char>('a' + round % 26));
  };
  for (const int killAfterMs : {3, 17, 40, 90}) {
    EndRun();  // the child opens the file for itself
    const pid_t child = fork();
    if (child == 0) {
      for (int round = 1;; ++round) {
        SaveFile::Batch batch;
        SaveFile::Default().Save(batch.Save("table", bytesOf(round)).Save("round", round));
      }
    }
    usleep(killAfterMs * 1000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    SaveFile& file = SaveFile::Default();
    if (!file.Exists("round")) {
      EXPECT_FALSE(file.Exists("table")) << killAfterMs;
      continue;
    }
    const int round = file.Load<int>("round");
    EXPECT_EQ(file.Load<std::string>("table"), bytesOf(round)) << killAfterMs;
  }
}

TEST(Storage, AnUnfinishedFileLeavesTheOldOneAndNothingElse) {
  const fs::path file = Paths::Data() / "pictures/a.png";
  WriteAllBytes(file, "old");
  AtomicFile(file).Append("new");
  EXPECT_EQ(ReadAllBytes(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

// A file of the data folder is read whole up to its bound and refused past it, the bound that files without one of
// their own share among them; one that is added to starts anew only once it holds more than its bound.
TEST(Storage, AFileIsReadUpToItsBoundAndAddedToUntilItIsPastIt) {
  const fs::path file = Paths::Data() / "bound";
  for (const std::size_t bound : {std::size_t{5}, MOST_READ_BYTES}) {
    WriteAllBytes(file, std::string(bound, 'a'));
    EXPECT_EQ(ReadAllBytes(file, bound).size(), bound) << bound;
    WriteAllBytes(file, std::string(bound + 1, 'a'));
    EXPECT_THROW(ReadAllBytes(file, bound), std::system_error) << bound;
  }
  EXPECT_THROW(ReadAllBytes(file), std::system_error);

  WriteAllBytes(file, "abcde");
  AppendToFile(file, "f", 5);
  EXPECT_EQ(ReadAllBytes(file), "abcdef");
  AppendToFile(file, "g", 5);
  EXPECT_EQ(ReadAllBytes(file), "g");
}

}  // namespace
}  // namespace olvane
