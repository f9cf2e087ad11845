/*
 * Ties the game server's connection to the local tables: each request URL gains the version
 * parameters, and each answer passes through the table sync. The decoder takes the raw body first,
 * and `AfterRequest` then takes what it decoded.
 */
#include "net/ks_network_api_manager.h"

#include "framework/debug.h"
#include "framework/web_page_urls.h"
#include "net/api_request.h"
#include "net/local_setting.h"
#include "net/request_url.h"
#include "net/table_sync.h"

namespace olvane {

DEFINE_COMPONENT(KsNetworkApiManager);

void KsNetworkApiManager::Awake() {
  FillUrls();
  // The base is looked up at each call, so a server chosen later takes effect.
  KsConst::SetBaseUrlSource([] { return Instance()->UrlBase(); });
}

std::string KsNetworkApiManager::ConfiguredUrl(KsConst::UrlType type) const { return LocalSetting::GetUrl(type); }

std::string KsNetworkApiManager::BeforeRequest(std::string url) {
  return WithVersionParams(KsCommon::CreateUrl(std::move(url)));
}

AnswerDecoder KsNetworkApiManager::Decoder() {
  return TableSync::Current().Decoder(LocalSetting::GetAnswerMaxValues());
}

Data KsNetworkApiManager::AfterRequest(DecodedAnswer decoded) {
  // No answer means altered table data; the caller then gets a map with the `DIRTY` key, not an
  // exception.
  if (const auto answer = TableSync::Current().Receive(std::move(decoded))) return *answer;
  Debug::Log("モデルデータの改ざんが検知されたのでモデルをリセットしてタイトル画面に戻ります ");
  return Data::Map({{KsConst::DIRTY, Data::Array({CONNECTION_ERROR_TEXT})}});
}

}  // namespace olvane
