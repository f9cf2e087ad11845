/*
 * Builds page addresses on a base URL that is asked of the installed source at each call.
 */
#include "framework/web_page_urls.h"

#include "base/per_run.h"
#include "base/url.h"

namespace olvane::KsConst {
namespace {

PerRun<std::function<std::string()>> baseUrlSource;

}  // namespace

void SetBaseUrlSource(std::function<std::string()> source) { *baseUrlSource = std::move(source); }
std::string BaseUrl() { return (*baseUrlSource)(); }
// The source is tested first, because BaseUrl calls it unconditionally.
bool IsGameServerUrl(std::string_view url) { return *baseUrlSource && Url::SameOrigin(url, BaseUrl()); }
std::string WebPageUrl(std::string_view path) { return BaseUrl().append("web/").append(path); }

}  // namespace olvane::KsConst
