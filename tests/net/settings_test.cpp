#include <gtest/gtest.h>

#include "framework/debug.h"
#include "net/local_setting.h"
#include "net/user_key_util.h"
#include "platform/files.h"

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

TEST(LocalSetting, OnlyTwoServerTypesHaveTheirOwnEventChannel) {
  LocalSetting::Override("ShrEventPubSubUrl,shared/\nInputPubSubUrl,typed/\nStg3Url,third/");
  EXPECT_EQ(LocalSetting::GetEventPubSubUrl(KsConst::UrlType::Share), "shared/");
  EXPECT_EQ(LocalSetting::GetEventPubSubUrl(KsConst::UrlType::InputURL), "typed/");
  EXPECT_EQ(LocalSetting::GetUrl(KsConst::UrlType::Stg3), "third/");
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

}  // namespace
}  // namespace olvane
