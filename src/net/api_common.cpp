/*
 * Answers yes-or-no questions about an answer's envelope and pulls its texts and code out of it.
 * Each reader looks up a key and judges what it finds. A missing key gives an empty value, which
 * reads as false, as no text or as no code. Maintenance, a forced update and an expired session
 * count by the mere presence of their key, while review, restore and the cancelled battle are read
 * as booleans, so a false sent there stays false.
 */
#include "net/api_common.h"

#include "base/player_text.h"
#include "framework/ks_const.h"
#include "net/local_setting.h"

namespace olvane::ApiCommon {
namespace {

constexpr std::string_view MESSAGES = "_messages";
constexpr std::string_view SESSION_EXPIRED = "_session_expired";

// The length is asked first, because position 0 of an empty array throws. A list whose first
// element is nil counts as empty too.
bool HasFirstElement(const Data& list) { return list.Length() > 0 && list[0].HasValue(); }

std::vector<std::string> Texts(const Data& list) {
  std::vector<std::string> texts;
  for (const Data& element : list) {
    // Tested before the conversion, so the element past the limit is never turned into text.
    if (texts.size() == MOST_ANSWER_TEXTS) break;
    texts.push_back(element.ToString(MOST_TYPED_CHARACTERS));
  }
  return texts;
}

}  // namespace

bool HasError(const Data& answer) { return HasFirstElement(answer[KsConst::ERRORS]); }
bool CarriesErrors(const Data& answer) { return answer[KsConst::ERRORS].HasValue(); }
bool HasMessage(const Data& answer) { return HasFirstElement(answer[MESSAGES]); }
std::vector<std::string> Errors(const Data& answer) { return Texts(answer[KsConst::ERRORS]); }
std::vector<std::string> Messages(const Data& answer) { return Texts(answer[MESSAGES]); }
std::optional<int> ErrorCode(const Data& answer) {
  const Data code = answer["_error_code"];
  // A code of 0 that was sent is returned as 0 and stays distinct from no code.
  return code.HasValue() ? std::optional(code.ToInt()) : std::nullopt;
}

bool IsLost(const Data& answer) { return answer[KsConst::ERRORTYPE].HasValue(); }

bool IsTimeOut(const Data& answer) {
  const Data name = answer[KsConst::ERRORTYPE];
  if (!name.HasValue()) return false;
  const auto type = ParseEnum<NetWork_ErrorType>(name.ToString());
  // A name outside the enum throws instead of passing for a failure that was no time-out.
  if (!type) throw DataError("Unknown error type " + name.ToString());
  return type == NetWork_ErrorType::Error_TimeOut;
}

bool IsMaintenance(const Data& answer) { return answer[KsConst::MAINTENANCE].HasValue(); }

bool IsForceUpdate(const Data& answer) {
  // With the local setting on, an update demand in the answer is ignored and the answer is treated
  // like one without it.
  return !LocalSetting::GetIgnoreUpdateToStore() && answer[KsConst::FORCE_UPDATE].HasValue();
}

bool IsReview(const Data& answer) { return answer[KsConst::REVIEW].ToBool(); }

bool CancelsGuildBattle(const Data& answer) { return answer[KsConst::CANCEL_GUILD_BATTLE].ToBool(); }
bool RestoreEnabled(const Data& answer) { return answer[KsConst::RESTORE_ENABLED].ToBool(); }
bool IsSessionExpired(const Data& answer) { return answer[SESSION_EXPIRED].HasValue(); }
std::string GetSessionExpiredMessage(const Data& answer) { return answer[SESSION_EXPIRED]["message"].ToString(); }

}  // namespace olvane::ApiCommon
