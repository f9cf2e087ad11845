/*
 * Keeps the hosts of opened links in the preferences until the server has taken them. SchemeSave
 * adds to the stored list; SendReward posts the hosts one by one and removes them only after the
 * last was accepted.
 */
#include "model/campaigns/collabo.h"

#include <string>
#include <vector>

#include "base/sequences.h"
#include "framework/debug.h"
#include "model/analytics/analytics_manager.h"
#include "model/campaigns/collaborations_api.h"
#include "model/preferences/prefs_x.h"
#include "net/api_common.h"
#include "platform/bridges.h"

namespace olvane {
namespace {

constexpr auto PENDING_HOSTS_KEY = "SchemeData";

std::vector<std::string> PendingHosts() { return PrefsX::GetStringArray(PENDING_HOSTS_KEY); }

// The server turns a request away without `_errors` too.
bool WasRefused(const Data& answer) {
  return ApiCommon::HasError(answer) || ApiCommon::IsSessionExpired(answer) || ApiCommon::IsMaintenance(answer) ||
         ApiCommon::IsForceUpdate(answer);
}

}  // namespace

void Collabo::SchemeSave() {
  if (!Scheme::hasHostValue()) return;
  const std::string host = Scheme::GetHost();
  // Comes before the duplicate check, so a host that is still pending reaches the usage service
  // too.
  AnalyticsManager::UsageTrackEventScheme();
  std::vector<std::string> hosts = PendingHosts();
  if (Seq::Contains(hosts, host)) return;
  hosts.push_back(host);
  PrefsX::SetStringArray(PENDING_HOSTS_KEY, hosts);
}

Coroutine<bool> Collabo::SendReward() {
  // A snapshot: SchemeSave may change the stored list during the awaits below.
  const std::vector<std::string> hosts = PendingHosts();
  if (hosts.empty()) co_return true;

  for (const std::string& host : hosts) {
    Debug::Log("Scheme:rewardPass:" + host);
    if (WasRefused(co_await CollaborationsApi::ArchiveMission(host))) {
      Debug::LogError("通信エラー: CollaborationsApi");
      // The stored list is left whole. If b fails among a, b and c, the next call starts again
      // with a.
      co_return false;
    }
  }

  // Another link may have opened the game while the reports were on their way.
  const std::vector<std::string> newcomers = Seq::Except(PendingHosts(), hosts);
  // If a and b were sent and c was saved meanwhile, the list is rewritten with c alone.
  PrefsX::DeleteKey(PENDING_HOSTS_KEY);
  if (!newcomers.empty()) PrefsX::SetStringArray(PENDING_HOSTS_KEY, newcomers);
  co_return true;
}

}  // namespace olvane
