/*
 * Feeds server answers to the loader and checks what it holds in memory and in its cache on disk.
 * An answer is unpacked while the raw bytes of its tables are captured, then loaded, and a
 * coroutine saves the versioned tables for the next run to read back. Through all of it a version
 * may be held only as long as its table can be trusted to match, which is why failed loads and
 * lost files are tried as well.
 */
#include "model/core/model_loader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/per_run.h"
#include "engine/scene/world.h"
#include "model/masters/grade.h"
#include "model/masters/icon.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/paths.h"
#include "platform/save_file.h"
#include "tests/support/json_data.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Versions = ModelLoader::Versions;

// Tables come in two forms: a flat list that starts with its number of columns, so that icons has
// one column and the rows 1 and 2, or a list of rows as in grades. Users and skills have no
// version, which keeps them out of the cache.
constexpr const char* ANSWER = R"({
  "_reloads": {"icons": [1, "id", 1, 2], "user_dragon_battle_deck_cards": [1, "id"], "users": [1, "id", 7],
               "grades": [["id", "label"], [1, "銅"]], "skills": [1, "id", 3]},
  "_versions": {"gr": 12, "icon": "a", "udbdc": 1}})";

// Does what a real answer goes through, from packed bytes to the saving routine. That routine can
// still be running after the capture and the answer are gone, so it must not borrow from either.
Routine Receive(std::string_view json) {
  ModelLoader::ReloadCapture capture;
  const Data answer = MessagePackReader::Unpack(PackJson(json), &capture);
  return ModelLoader::CreateSaveCoroutine(ModelLoader::LoadFrom(answer), capture.RawData());
}

// Ending the run drops the state in memory, the data path included. The path is read before and
// set again after, so that the next run finds the same saved files.
void Restart() {
  const auto dataFolder = Paths::Data();
  EndRun();
  Paths::SetData(dataFolder);
}

TEST(ModelLoader, LoadsTheTablesItKnowsAndReplacesAllVersions) {
  EXPECT_THAT(ModelLoader::LoadFrom(JsonData(ANSWER)), ElementsAre("icons", "users", "grades", "skills"));
  EXPECT_EQ(User::Me()->Id, 7);
  EXPECT_EQ(ModelLoader::LoadedVersions(), (Versions{{"gr", "12"}, {"icon", "a"}, {"udbdc", "1"}}));

  // New versions replace the whole set, so icon and udbdc go. An answer without any changes
  // nothing, and one whose table cannot be read throws before its versions are taken, which leaves
  // gr at 13.
  ModelLoader::LoadFrom(JsonData(R"({"_versions": {"gr": 13}})"));
  ModelLoader::LoadFrom(JsonData("{}"));
  EXPECT_ANY_THROW(ModelLoader::LoadFrom(JsonData(R"({"_reloads": {"icons": []}, "_versions": {"icon": "b"}})")));
  EXPECT_EQ(ModelLoader::LoadedVersions(), (Versions{{"gr", "13"}}));

  // Each request carries them back: only those of the tables the game has, of a version's length at most.
  const std::string longest(64, '9');
  ModelLoader::LoadFrom(JsonData(
      fmt::format(R"({{"_versions": {{"gr": "{0}", "icon": "{0}9", "nothing": 1, "": 2}}}})", longest).c_str()));
  EXPECT_EQ(ModelLoader::LoadedVersions(), (Versions{{"gr", longest}}));
}

// A table under `_reloads` that is no array would read as a grid of no rows: the player's own record, gone, crashed
// every page that follows it. Such an answer cannot be read; the tables before it are replaced, that one and the
// versions stay.
TEST(ModelLoader, ATableThatIsNoTableOfRowsLeavesItAsItWas) {
  ModelLoader::LoadFrom(JsonData(ANSWER));
  for (const char* value : {"null", "0", "7", "\"users\"", "true", "{\"id\": [7]}"}) {
    SCOPED_TRACE(value);
    EXPECT_THROW(ModelLoader::LoadFrom(JsonData(fmt::format(R"({{"_reloads": {{"grades": [["id"], [2]], "users": {},
        "icons": [1, "id", 3]}}, "_versions": {{"gr": 14}}}})",
                                                            value)
                                                    .c_str())),
                 DataError);
    ASSERT_TRUE(User::Me());
    EXPECT_EQ(User::Me()->Id, 7);
    EXPECT_TRUE(Grade::Find(2)) << "the table before it";
    EXPECT_EQ(Icon::Models().Count(), 2) << "the table after it";
    EXPECT_EQ(ModelLoader::LoadedVersions(), (Versions{{"gr", "12"}, {"icon", "a"}, {"udbdc", "1"}}));
  }
}

TEST(ModelLoader, VersionedTablesSurviveARestartAndMakeNoRecordWhileLoading) {
  Receive(ANSWER);
  Restart();
  ASSERT_EQ(Icon::Models().Count(), 0);

  ModelLoader::LoadFromCache();
  EXPECT_EQ(ModelLoader::LoadedVersions(), (Versions{{"icon", "a"}, {"gr", "12"}}));
  EXPECT_THAT(ModelLoader::GetModelNameList(), ElementsAre("icons", "grades"));
  EXPECT_EQ(Icon::Models().Count(), 2);
  // Has to be checked before the Find below, which makes the first record: loading only counts the
  // rows.
  EXPECT_EQ(Icon::Models().CreatedCount() + Grade::Models().CreatedCount(), 0);
  EXPECT_EQ(Grade::Find(1)->Label, "銅");
  EXPECT_FALSE(User::Me());

  // Clearing reaches the disk too, so loading from the cache again brings no version back.
  ModelLoader::ClearVersions();
  EXPECT_THAT(ModelLoader::LoadedVersions(), IsEmpty());
  EXPECT_THAT(ModelLoader::LoadFromCache(), IsEmpty());
  EXPECT_FALSE(SaveFile::Default().Exists("model_icons"));
}

TEST(ModelLoader, WritersTakeTurnsInSlowFramesAndLoseNoVersion) {
  constexpr float SLOW_FRAME = 0.1f;
  // A slow frame makes the writer pause after one table, so icons is saved and grades still waits
  // when the second answer arrives.
  World::Step(SLOW_FRAME);
  const Routine first = Receive(ANSWER);
  EXPECT_THAT(ModelLoader::GetModelNameList(), ElementsAre("icons"));
  Receive(R"({"_reloads": {"cards": [1, "id"]}, "_versions": {"c": 1}})");
  while (first.IsRunning()) World::Step(SLOW_FRAME);
  // Cards stands before grades because the second writer had its turn during the first one's
  // pause. Each must add its name to the saved list as it is then, not to a copy from its start,
  // or one of them would be lost.
  EXPECT_THAT(ModelLoader::GetModelNameList(), ElementsAre("icons", "cards", "grades"));
}

TEST(ModelLoader, ADamagedCacheNeverPassesForCurrent) {
  Receive(ANSWER);
  SaveFile& file = SaveFile::Default();
  file.Delete("model_icons");
  EXPECT_EQ(ModelLoader::LoadFromCache(), (Versions{{"gr", "12"}}));
  EXPECT_EQ(Icon::Models().Count(), 0) << "the icons that the cache lost go, to be sent again whole";
  EXPECT_EQ(Grade::Models().Count(), 1);

  // Unlike a missing file, which costs only its own version, a file that is there but holds no
  // table makes the whole load throw, be it empty, cut short or a valid nil.
  for (const std::string damaged : {"", "\xdd", "garbage", "\xc0", "\xc1"}) {
    file.Save("model_grades", damaged);
    EXPECT_THROW(ModelLoader::LoadFromCache(), DataError) << damaged;
  }

  // A version list of the wrong type is deleted and read as empty, without an error.
  file.Save("versions", 5);
  EXPECT_THAT(ModelLoader::LoadFromCache(), IsEmpty());
  EXPECT_FALSE(file.Exists("versions"));
}

TEST(ModelLoader, TheSlimeTableNeedsItsExactChecksum) {
  const auto passes = [](std::string_view table, std::string_view checksumJson) {
    ModelLoader::ReloadCapture capture;
    const std::string json =
        fmt::format(R"({{"_reloads": {{"{}": [1, "id", 1]}}, "user_slimes_checksum": {}}})", table, checksumJson);
    const Data answer = MessagePackReader::Unpack(PackJson(json), &capture);
    return ModelLoader::VerifyChecksum(answer, capture.RawData());
  };
  // The checksum covers the table's packed bytes as received, which is what the capture is for. It
  // is the first five hex digits of an MD5 over the salt and the hex MD5 of those bytes.
  const std::string digest = Md5Hex(LocalSetting::GetChecksumSalt() + Md5Hex(PackJson(R"([1, "id", 1])")));
  const std::string checksum = '"' + digest.substr(0, 5) + '"';
  EXPECT_TRUE(passes("user_slimes", checksum));
  EXPECT_FALSE(passes("user_slimes", "\"00000\""));
  // A null checksum fails when the slime table is in the answer and passes when it is not.
  EXPECT_FALSE(passes("user_slimes", "null"));
  EXPECT_TRUE(passes("icons", "null"));
}

}  // namespace
}  // namespace olvane
