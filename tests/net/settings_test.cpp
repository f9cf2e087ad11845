#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "engine/content/asset_bundle.h"
#include "framework/analytics_const.h"
#include "framework/debug.h"
#include "net/data.h"
#include "net/local_setting.h"
#include "net/user_key_util.h"
#include "platform/files.h"
#include "platform/http.h"

namespace olvane {
namespace {
namespace fs = std::filesystem;

TEST(LocalSetting, SwitchesDependOnTheBuildAndTheServer) {
  LocalSetting::Override(
      "ShowDebugInfo,True\nIgnoreVersion,True\nNotifyError,True\r\nCanSelectUserId,True,x\nUrlType,Share");
  EXPECT_EQ(LocalSetting::GetUrlType(), KsConst::UrlType::Local);
  EXPECT_TRUE(LocalSetting::GetShowDebugInfo());
  EXPECT_TRUE(LocalSetting::GetIgnoreVersion());
  EXPECT_FALSE(LocalSetting::GetNotifyError());
  EXPECT_FALSE(LocalSetting::GetCanSelectUserId());

  LocalSetting::Override("UrlType,Release");
  Debug::SetDebugBuild(false);
  EXPECT_FALSE(LocalSetting::GetShowDebugInfo());
  EXPECT_FALSE(LocalSetting::GetIgnoreVersion());
  EXPECT_ANY_THROW(LocalSetting::Override("A,1\nA,2"));
}

// Each event of the attribution service has its token among the build's settings: six lower-case letters and digits.
TEST(LocalSetting, EachAttributionEventHasItsTokenInTheBuildsSettings) {
  for (const KsConst::Attribution::Event event : KsConst::Attribution::EVENTS) {
    const std::string token = LocalSetting::Get(event.settingKey);
    EXPECT_TRUE(token.size() == 6 &&
                std::ranges::all_of(token, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
        << event.settingKey << " reads \"" << token << '"';
  }
}

TEST(LocalSetting, OnlyTwoServerTypesHaveTheirOwnEventChannel) {
  LocalSetting::Override("ShrEventPubSubUrl,shared/\nInputPubSubUrl,typed/\nStg3Url,third/");
  EXPECT_EQ(LocalSetting::GetEventPubSubUrl(KsConst::UrlType::Share), "shared/");
  EXPECT_EQ(LocalSetting::GetEventPubSubUrl(KsConst::UrlType::InputURL), "typed/");
  EXPECT_EQ(LocalSetting::GetUrl(KsConst::UrlType::Stg3), "third/");
}

// A number of the settings is taken up to the most its setting holds: a count up to the last whole number its type
// holds, a time up to a day. Past it, as when it cannot be read or is not above 0, the default stands, so that no
// endless or wrapped count or deadline comes out of a settings file.
TEST(LocalSetting, ANumberIsTakenUpToTheMostItsSettingHoldsAndLeavesTheDefaultPastIt) {
  const std::size_t entries = BundleLimits{}.entries;
  const double deadline = HttpClient::Limits(HttpKind::Answer).deadlineSeconds;
  const double layout = LocalSetting::GetPageLayoutSeconds();
  struct Case {
    const char* given;
    std::size_t entries;
    double seconds;
  };
  // The largest double below 2^64, and 2^64 itself.
  const Case cases[] = {
      {"18446744073709549568", 18446744073709549568u, 0},
      {"18446744073709551616", entries, 0},
      {"86400", 86400, 86400},
      {"86400.5", 86400, 0},
      {"1e300", entries, 0},
      {"inf", entries, 0},
      {"nan", entries, 0},
      {"-1", entries, 0},
      {"12 days", entries, 0},
  };
  for (const Case& one : cases) {
    LocalSetting::Override(
        fmt::format("BundleMaxEntries,{0}\nAnswerDeadlineSeconds,{0}\nPageLayoutSeconds,{0}", one.given));
    EXPECT_EQ(LocalSetting::GetBundleLimits().entries, one.entries) << one.given;
    EXPECT_EQ(LocalSetting::GetTransferLimits(HttpKind::Answer).deadlineSeconds, one.seconds ? one.seconds : deadline)
        << one.given;
    EXPECT_EQ(LocalSetting::GetPageLayoutSeconds(), one.seconds ? one.seconds : layout) << one.given;
  }
}

// A settings file given to the game is read whole up to its bound, and refused a byte past it; a pipe, which would
// never end, is refused at once.
TEST(LocalSetting, ASettingsFileIsReadUpToItsBoundAndRefusedPastIt) {
  const fs::path file = fs::path(testing::TempDir()) / "olvane_settings.txt";
  const auto write = [&](std::size_t bytes) {
    // One line of "Long,xxx…" that fills the file to `bytes`.
    AtomicFile out(file);
    out.Append("Long," + std::string(bytes - 6, 'x') + "\n");
    out.Commit();
  };
  write(LocalSetting::MOST_SETTINGS_BYTES);
  LocalSetting::Override(LocalSetting::ReadSettingsFile(file));
  EXPECT_EQ(LocalSetting::Get("Long").size(), LocalSetting::MOST_SETTINGS_BYTES - 6);
  write(LocalSetting::MOST_SETTINGS_BYTES + 1);
  EXPECT_THROW(LocalSetting::ReadSettingsFile(file), std::system_error);
  fs::remove(file);

  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_THROW(LocalSetting::ReadSettingsFile(file), std::system_error);
  fs::remove(file);
}

TEST(UserKey, MovesFromTheSaveFileIntoAPrivateFile) {
  const fs::path file = PrivateDataFolder() / LocalSetting::GetUserKeyFileName();
  UserKeyUtil::OldSetting::SetUserKey("abc");
  UserKeyUtil::SaveUserKeyInPrivatePathIfNeeded();
  EXPECT_FALSE(UserKeyUtil::OldSetting::ExistsUserKey());
  EXPECT_EQ(ReadAllBytes(file),
            "\xEF\xBB\xBF"
            "abc");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  UserKeyUtil::OldSetting::SetUserKey("older");
  UserKeyUtil::SaveUserKeyInPrivatePathIfNeeded();
  EXPECT_EQ(UserKeyUtil::UserKey(), "abc");

  UserKeyUtil::DeleteUserKey();
  EXPECT_FALSE(UserKeyUtil::ExistsUserKey());
  EXPECT_ANY_THROW(UserKeyUtil::UserKey());
}

// A key rides in every request's address, so no text longer than a key is kept as one: not from its file, not from
// the save file of an older version, and not from an answer, which leaves the key kept as it was.
TEST(UserKey, IsTakenUpToTheLongestAKeyCanBeAndNoLonger) {
  const fs::path file = PrivateDataFolder() / LocalSetting::GetUserKeyFileName();
  const std::string longest(UserKeyUtil::MOST_KEY_BYTES, 'k');
  const std::string tooLong = longest + "k";

  UserKeyUtil::SetUserKey(longest);
  EXPECT_EQ(UserKeyUtil::UserKey(), longest);
  EXPECT_THROW(UserKeyUtil::SetUserKey(tooLong), DataError);
  EXPECT_EQ(UserKeyUtil::UserKey(), longest);
  EXPECT_EQ(fs::file_size(file), longest.size() + 3);

  for (const bool isPast : {false, true}) {
    SCOPED_TRACE(isPast ? "past the bound" : "at the bound");
    const std::string text = isPast ? tooLong : longest;
    UserKeyUtil::DeleteUserKey();
    WriteAllBytes(file, "\xEF\xBB\xBF" + text);
    if (isPast) {
      EXPECT_THROW(UserKeyUtil::UserKey(), std::system_error);
      EXPECT_EQ(UserKeyUtil::ReadableUserKey(), std::nullopt);
    } else {
      EXPECT_EQ(UserKeyUtil::ReadableUserKey(), longest);
    }

    UserKeyUtil::DeleteUserKey();
    UserKeyUtil::OldSetting::SetUserKey(text);
    UserKeyUtil::SaveUserKeyInPrivatePathIfNeeded();
    EXPECT_EQ(UserKeyUtil::OldSetting::ExistsUserKey(), isPast) << "an entry that is no key stays where it lies";
    EXPECT_EQ(UserKeyUtil::ExistsUserKey(), !isPast);
    if (!isPast) EXPECT_EQ(UserKeyUtil::UserKey(), longest);
  }
  UserKeyUtil::OldSetting::DeleteUserKey();
  UserKeyUtil::DeleteUserKey();
}

}  // namespace
}  // namespace olvane
