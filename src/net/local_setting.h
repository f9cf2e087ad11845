#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/ks_const.h"
#include "platform/http.h"

namespace olvane {

struct BundleLimits;

// The build's settings text, content/local_setting.txt: which server to use, the values shared with it, and the
// development switches.
class LocalSetting {
 public:
  // Lays the "key,value" lines of `text` over the built-in ones, for this run. A repeated key throws.
  static void Override(std::string_view text);
  // The most that a settings file given to the game may hold: far more than every key of the build's own settings.
  static constexpr std::size_t MOST_SETTINGS_BYTES = std::size_t{1} << 20;
  // A settings file given to the game, to lay over the built-in ones. One that is not a regular file, or that holds
  // more than `MOST_SETTINGS_BYTES`, throws.
  static std::string ReadSettingsFile(const std::filesystem::path& file);
  static std::string Get(std::string_view key, std::string_view defaultValue = "");

  static KsConst::UrlType GetUrlType();
  static KsConst::UrlType StrToUrlType(std::string_view text);
  static bool IsToReleaseServer();

  // The base URLs of a server type: its game server, its guild channel and its event channel. Each ends in "/".
  static std::string GetUrl(KsConst::UrlType type);
  static std::string GetPubSubUrl(KsConst::UrlType type);
  static std::string GetEventPubSubUrl(KsConst::UrlType type);

  // Shared with the server.
  static std::string GetSignSaltKey() { return Get("SignSaltKey"); }
  static std::string GetSignSaltValue() { return Get("SignSaltValue"); }
  static std::string GetChecksumSalt() { return Get("ChecksumSalt"); }
  static std::string GetAccountHashSuffix() { return Get("AccountHashSuffix"); }
  static std::string GetDragonBattleKey() { return Get("DragonBattleKey"); }
  static std::string GetAssetBundleFolder() { return Get("AssetBundleFolder"); }
  static std::string GetAssetBundleExtension() { return Get("AssetBundleExtension"); }

  // From the operator's store accounts.
  static std::string GOOGLE_PUBLIC_KEY() { return Get("GooglePublicKey"); }
  static std::string AU_MARKET_PUBLIC_KEY() { return Get("AuMarketPublicKey"); }

  // The files on players' devices depend on these.
  static int GetCacheScrambleKey();
  static std::string GetAesKey() { return Get("AesKey"); }
  static std::string GetAesIV() { return Get("AesIV"); }
  static std::string GetUserKeyFileName() { return Get("UserKeyFileName"); }

  // The longest time a number of the settings may give; a longer one, as one that cannot be read, leaves the
  // default. Past a day a wait is as good as endless, and a clock's deadline soon lies past what its count of
  // nanoseconds holds.
  static constexpr double MOST_SETTING_SECONDS = 24 * 60 * 60;
  // What a transfer of the kind may bring and take: "<Kind>MaxBytes", "<Kind>DeadlineSeconds" and
  // "<Kind>StallSeconds", such as "MovieDeadlineSeconds", each over the transfer's own default.
  static HttpLimits GetTransferLimits(HttpKind kind);
  // How many values a decoded answer may hold, "AnswerMaxValues": by default what an answer at its size limit holds
  // at four bytes a value.
  static std::size_t GetAnswerMaxValues();
  // How long a web page may take to lay out before it is given up: "PageLayoutSeconds".
  static double GetPageLayoutSeconds();
  // What all the entries of a bundle may inflate to together, "BundleMaxInflatedBytes", and how many it may have,
  // "BundleMaxEntries".
  static BundleLimits GetBundleLimits();

  // In a debug build, "FramesPacedByWork": the seconds of the game that each second of its frames' work makes, for a
  // driver that counts time by that work; 0, as by default, paces the frames by real time.
  static double GetFramesPacedByWork();

  static bool GetCanSelectUserId() { return IsOn("CanSelectUserId"); }
  static bool GetCanForceStartTutorial() { return IsOn("CanForceStartTutorial"); }
  static bool GetNotifyError() { return IsOn("NotifyError"); }
  static bool GetEnableDebugConsole() { return IsOn("EnableDebugConsole"); }

  static bool GetIsShowBattleDebugButton() { return IsOnInDebugBuild("ShowBattleDebugButton"); }
  static bool GetIsBGMSEMute() { return IsOnInDebugBuild("IsBGMSEMute"); }
  static bool GetIgnoreVersion() { return IsOnInDebugBuild("IgnoreVersion"); }
  static bool GetIgnoreUpdateToStore() { return IsOnInDebugBuild("IgnoreUpdateToStore"); }
  static bool GetIgnoreMakeover() { return IsOnInDebugBuild("IgnoreMakeover"); }
  static bool GetGachaEffectDebug() { return IsOnInDebugBuild("GachaEffectDebug"); }
  static bool ForceDownloadSizeDisplay() { return IsOnInDebugBuild("ForceDownloadSizeDisplay"); }

  static bool GetShowDebugInfo() { return !IsToReleaseServer() && IsOn("ShowDebugInfo"); }
  static bool GetCanSelectURL() { return !IsToReleaseServer() && IsOn("CanSelectURL"); }

 private:
  static bool IsOn(std::string_view key);
  static bool IsOnInDebugBuild(std::string_view key);
};

}  // namespace olvane
