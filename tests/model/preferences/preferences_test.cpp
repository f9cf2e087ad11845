/*
 * Checks how values are kept on the device, from the typed arrays of PrefsX down to the rows of
 * the preferences file. Tests often write through one layer and read through another: an array set
 * by PrefsX is read back as raw text from Preferences, and a value set by Preferences is read from
 * the database itself. The Setting tests sit on top and separate the values that outlive EndRun
 * from those that end with it. Steps inside a test build on the keys that earlier steps left, so
 * their order matters.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>

#include <map>

#include "model/preferences/prefs_x.h"
#include "model/preferences/save_store.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_growth.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_scout.h"
#include "model/preferences/setting_social.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PrefsX, KeepsItsEncodings) {
  // The literals pin the stored form itself, which a round trip would not: an encoder and a
  // decoder changed together would still agree with each other, yet no longer read what is already
  // stored.
  PrefsX::SetIntArray("ints", {1, 256});
  EXPECT_EQ(Preferences::GetString("ints"), "AQEAAAAAAQAA");
  PrefsX::SetLongArray("longs", {-2});
  EXPECT_EQ(Preferences::GetString("longs"), "/v////////8=");
  EXPECT_THAT(PrefsX::GetLongArray("longs"), ElementsAre(-2));
  PrefsX::SetStringArray("texts", {"ab", ""});
  EXPECT_EQ(Preferences::GetString("texts"), "AwIA|ab");

  // Entries that could upset the joined form: one holds the bar that also stands in the stored
  // text, along with multi-byte characters, one is empty, and one is exactly at the bound of 255.
  const std::vector<std::string> texts{"竜|🐉", "", std::string(255, 'x')};
  PrefsX::SetStringArray("texts", texts);
  EXPECT_EQ(PrefsX::GetStringArray("texts"), texts);
  ExpectLoggedError("longer than 255 characters");
  // One entry past the bound refuses the whole list. `ab` alone would fit, but nothing of the call
  // is stored and the three earlier texts stay.
  EXPECT_FALSE(PrefsX::SetStringArray("texts", {"ab", std::string(256, 'x')})) << "an entry past its bound";
  EXPECT_EQ(PrefsX::GetStringArray("texts"), texts);
  EXPECT_THAT(PrefsX::GetIntArray("ints"), ElementsAre(1, 256));
  // For a missing key the second argument is the fallback and the third its count, so 7 and 2 give
  // two sevens.
  EXPECT_THAT(PrefsX::GetIntArray("missing", 7, 2), ElementsAre(7, 7));
}

TEST(PrefsX, DamagedValuesReadAsNothing) {
  AllowLoggedError("damaged");
  // Each text goes through all four getters. `1x` has a tail after its digit, and the twenty nines
  // exceed the largest 64-bit integer, about 9.2e18; neither may yield a partial or wrapped number
  // in place of the fallback 5.
  for (const char* text : {"", "1x", "99999999999999999999", "AwI|ab", "AwMA|ab", "AQEAAAAAAQAAAAAA", "AgEAAAA="}) {
    SCOPED_TRACE(text);
    Preferences::SetString("damaged", text);
    EXPECT_EQ(PrefsX::GetLong("damaged", 5), 5);
    EXPECT_THAT(PrefsX::GetLongArray("damaged"), IsEmpty());
    EXPECT_THAT(PrefsX::GetIntArray("damaged"), IsEmpty());
    EXPECT_THAT(PrefsX::GetStringArray("damaged"), IsEmpty());
  }
  // A stored 2 reads as false, although it is not zero and the fallback is true.
  Preferences::SetInt("two", 2);
  EXPECT_FALSE(PrefsX::GetBool("two", true));
}

// A start killed while several values change finds them all as they were before, or all changed: until the last of
// them the file holds the old ones, and a failure on the way leaves them as they were.
TEST(Preferences, ValuesChangedTogetherReachTheFileTogether) {
  // Reads the database directly, past Preferences, so it shows what a process started at this
  // moment would find. `(none)` tells a missing row from an empty value.
  const auto inFile = [](std::string_view key) {
    const auto entry = KeyValueStore::Open(PrivateDataFolder() / "preferences.db")->Read(key);
    return entry ? entry->bytes : std::string("(none)");
  };
  Preferences::SetInt("a", 1);
  Preferences::SetString("c", "old");
  Preferences::Together([&] {
    Preferences::SetInt("a", 2);
    Preferences::SetString("b", "new");
    Preferences::DeleteKey("c");
    // Code inside the group reads its own pending changes, a deletion included, before any of them
    // is written.
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_FALSE(Preferences::HasKey("c"));
    EXPECT_EQ(inFile("a"), "1");
    EXPECT_EQ(inFile("b"), "(none)");
    EXPECT_EQ(inFile("c"), "old");
  });
  EXPECT_EQ(inFile("a"), "2");
  EXPECT_EQ(inFile("b"), "new");
  EXPECT_EQ(inFile("c"), "(none)");

  // The exception passes through Together to the caller, and the pending 3 is dropped from what
  // Preferences returns as well as from the file; both still say 2 from the group before.
  EXPECT_THROW(Preferences::Together([] {
                 Preferences::SetInt("a", 3);
                 throw std::runtime_error("stopped");
               }),
               std::runtime_error);
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(inFile("a"), "2");
}

TEST(SaveStore, AnUnreadableEntryIsResetToTheFallback) {
  // Asking about an entry that was never saved answers false and creates nothing in the store.
  EXPECT_FALSE(Setting::User::IsShowedMiniTutorial(MiniTutorialType::Boss));
  EXPECT_FALSE(SaveStore::Exists("Boss"));

  ExpectLoggedError("another type");
  // A string stands where a bool is expected. The read logs the mismatch, answers true, unlike the
  // false for a missing entry, and leaves a bool in place of the string, so the load below
  // succeeds.
  SaveStore::Save(std::string("damaged"), "Deck");
  EXPECT_TRUE(Setting::User::IsShowedMiniTutorial(MiniTutorialType::Deck));
  EXPECT_TRUE(SaveFile::Default().Load<bool>("Deck"));
}

TEST(Setting, StoredValuesSurviveARestartAndRunValuesDoNot) {
  const DateTime noon(2024, 6, 12, 12, 0, 0, DateTimeKind::Local);
  Setting::Home::SetSavedExp(5);
  // This id does not fit in 32 bits, so cutting it to an int on the way would show.
  Setting::Home::SetBeforeUserId(1LL << 40);
  Setting::Attribution::SetGuildChatLastSentDate(noon);
  Setting::ScoutEvent::SetLastAppearedAt(noon);
  Setting::Stamp::SetStampHistoryIds({3, 1});
  // Saving an empty list changes nothing: the history still reads 3, 1 after the restart.
  Setting::Stamp::SetStampHistoryIds({});
  // Progress 0 still counts as existing. The later question about quiz 1 makes sure that it is not
  // matched by the first digit of 12.
  Setting::HomeMission::SaveQuizProgression(12, 0);
  Setting::PowerupFeedAuto::SetRareN(false);
  EndRun();

  EXPECT_EQ(Setting::Home::SavedExp(), 0);
  EXPECT_EQ(Setting::Home::BeforeUserId(), 1LL << 40);
  EXPECT_EQ(Setting::Attribution::GuildChatLastSentDate(), noon);
  EXPECT_EQ(Setting::ScoutEvent::LastAppearedAt(), noon);
  EXPECT_THAT(Setting::Stamp::StampHistoryIds(), ElementsAre(3, 1));
  EXPECT_TRUE(Setting::HomeMission::IsQuizProgressionExist(12));
  EXPECT_FALSE(Setting::HomeMission::IsQuizProgressionExist(1));
  EXPECT_FALSE(Setting::PowerupFeedAuto::RareN());
  EXPECT_TRUE(Setting::PowerupFeedAuto::RareR());
}

// A value that a player chooses on a screen, or that play moves on, is kept on the device: one kept only in memory is
// lost at the next start, and the kills that weigh the device would never see it. Those that are right to lose, and
// why.
TEST(Setting, OnlyTheValuesNamedHereLastOnlyWhileTheGameRuns) {
  // Keys are a header and a value's name, spelt as Stored::RunValues() gives them.
  const std::map<std::string, std::string> forTheRun{
      {"bot_util.h IsBotJudgedAPISuccess", "the server's answer to this run's report"},
      {"hunted_tokens.h RewardSlime", "a proof of this run's hunt, sent with the field's gains"},
      {"hunted_tokens.h LotterySlime", "a proof of this run's hunt, sent with the field's gains"},
      {"setting_events.h SavedRaidRedP", "the field's raid points until they are sent with its gains"},
      {"setting_events.h SavedRaidYellowP", "the field's raid points until they are sent with its gains"},
      {"setting_events.h SavedRaidGreenP", "the field's raid points until they are sent with its gains"},
      {"setting_events.h SavedRaidBlueP", "the field's raid points until they are sent with its gains"},
      {"setting_scout.h ViewGateP", "what the field shows of the gate, read again from the count at a start"},
      {"setting_scout.h JustEncounted", "a meeting of this run, which the stored one outlives"},
      {"setting_home.h SavedExp", "the field's gains until they are sent"},
      {"setting_home.h SavedPenny", "the field's gains until they are sent"},
      {"setting_home.h SavedGachaP", "the field's gains until they are sent"},
      {"setting_home.h SavedSlimeHuntCount", "the field's gains until they are sent"},
      {"setting_home.h SavedCaptureP", "the field's gains until they are sent"},
      {"setting_home.h SavedSlashedEventSlimeCount", "the field's gains until they are sent"},
      {"setting_home.h SavedRareToken", "the field's gains until they are sent"},
      {"makeover_assets.h MakeoverForBg", "the skin that this run's home was built with"},
      {"makeover_assets.h TimeZoneType", "the time of day that this run's home was built with"},
  };
  // The two loops compare the lists both ways: a run value without a reason here fails, and so
  // does a reason whose value is no longer among the run values.
  for (const std::string& value : Stored::RunValues()) {
    EXPECT_TRUE(forTheRun.contains(value)) << value << " lasts only while the game runs: keep it on the device";
  }
  for (const auto& [value, why] : forTheRun) {
    EXPECT_THAT(Stored::RunValues(), testing::Contains(value)) << value << " is no longer a value of the run";
  }
}

TEST(Setting, ZeroStandsForNone) {
  Setting::ScoutEvent::SetLastAppearedAt(std::nullopt);
  EXPECT_EQ(Setting::ScoutEvent::LastAppearedAt(), std::nullopt);
  Setting::UserScoutCard::SetUserScoutId(4);
  // Reset clears both fields, but they show it differently: the id reads as nullopt, the time as a
  // default DateTime.
  Setting::UserScoutCard::Reset();
  EXPECT_EQ(Setting::UserScoutCard::UserScoutId(), std::nullopt);
  EXPECT_EQ(Setting::UserScoutCard::AppearedAt(), DateTime());
}

}  // namespace
}  // namespace olvane
