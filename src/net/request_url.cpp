#include "net/request_url.h"

#include "base/text.h"
#include "framework/ks_const.h"
#include "framework/web_page_urls.h"
#include "net/app_version.h"
#include "net/local_setting.h"
#include "net/request_ui.h"
#include "net/setting_manager.h"
#include "net/table_sync.h"
#include "net/user_key_util.h"
#include "platform/device.h"

namespace olvane {
namespace {

const char* Separator(std::string_view url) { return Contains(url, "?") ? "&" : "?"; }

std::string OperatingSystem() {
  const std::string description = Device::Current().OperatingSystem();
  return Replace(description.substr(0, description.find('/')), " ", "");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> KsCommon::AuthParam() {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (const auto settings = SettingManager::Instance(); settings->UseUserId()) {
    pairs.emplace_back("uid", std::to_string(settings->UserId()));
  } else if (UserKeyUtil::ExistsUserKey()) {
    // A key file that holds no key goes nowhere: the server then says it does not know the player.
    if (const auto key = UserKeyUtil::ReadableUserKey()) pairs.emplace_back(USER_KEY_PARAM, *key);
  }
  pairs.emplace_back("_v", ApplicationUtil::GetAppVersion());
  pairs.emplace_back("_p", OperatingSystem());
  pairs.emplace_back("_u", "u");
  pairs.emplace_back("_prov", KsConst::PROV);
  pairs.emplace_back("_l", RequestUi::Current().CountryCode());
  return pairs;
}

// Who the player is goes to the game server alone: a page that an answer, a banner or a link names may lie anywhere.
std::string KsCommon::CreateUrl(std::string url) {
  if (!KsConst::IsGameServerUrl(url)) return url;
  for (const auto& [key, value] : AuthParam()) url += Separator(url) + key + "=" + PercentEncode(value);
  return url;
}

std::string WithVersionParams(std::string url) {
  std::vector<std::string> pairs;
  for (const auto& [name, version] : TableSync::Current().LoadedVersions()) {
    pairs.push_back("_[" + PercentEncode(name) + "]=" + PercentEncode(version));
  }
  return url + Separator(url) + Join("&", pairs);
}

std::string UrlForLog(std::string_view url) {
  constexpr std::string_view CHANNEL = "sub/";
  const std::size_t channel = url.starts_with(CHANNEL) ? 0 : url.find("/sub/");
  if (channel != url.npos) url = url.substr(0, url.find(CHANNEL, channel) + CHANNEL.size());
  std::string shown(url);
  for (const std::string_view marker : {"?@=", "&@="}) {
    const std::size_t found = shown.find(marker);
    if (found == shown.npos) continue;
    const std::size_t value = found + marker.size();
    shown.erase(value, shown.find('&', value) - value);
  }
  return shown;
}

}  // namespace olvane
