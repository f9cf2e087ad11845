#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "net/data.h"
#include "net/form.h"

namespace olvane {

NAMED_ENUM(NetWork_ErrorType, Error_TimeOut, Error_Other, Error_Nothing);

// Signs the form of a request and reads the envelope of an answer. A feature adds the readers that need its records to
// this namespace.
namespace ApiCommon {

// The most texts read of an answer's errors or messages, each read up to the characters a label shows: one is shown
// and the rest logged, and a list of millions would otherwise be made whole on the frame that reads it.
inline constexpr std::size_t MOST_ANSWER_TEXTS = 100;

bool HasError(const Data& answer);
// Whether the answer carries an error list at all, an empty one too: the request road took it for a refusal.
bool CarriesErrors(const Data& answer);
bool HasMessage(const Data& answer);
std::vector<std::string> Errors(const Data& answer);
std::vector<std::string> Messages(const Data& answer);
// The code that comes with a refusal and says what stands in the way; none without one.
std::optional<int> ErrorCode(const Data& answer);
// The request road made this answer up, for a request that failed on its way or was never answered.
bool IsLost(const Data& answer);
bool IsTimeOut(const Data& answer);
bool IsMaintenance(const Data& answer);
bool IsForceUpdate(const Data& answer);
bool IsReview(const Data& answer);
// The server called off the guild's battle of today.
bool CancelsGuildBattle(const Data& answer);
bool RestoreEnabled(const Data& answer);
bool IsSessionExpired(const Data& answer);
std::string GetSessionExpiredMessage(const Data& answer);

using SignedForm = std::vector<std::pair<std::string, std::string>>;
using SigningTable = std::map<std::string, std::string>;
// Called at the moment of sending, so that the user key and the session of that moment go out.
using FormFactory = std::function<SignedForm()>;

FormFactory CreateParam(Form form = {});
// Throws `std::invalid_argument` for a repeated or reserved field name.
SignedForm CreateParamImpl(const Form& form);
std::string CreateToken(const Form& form);
std::int32_t ComputeHashFrom(const Form& form);
// 32 hexadecimal digits over the table, the authentication pairs and the salt.
std::string CreateAuthedSign(SigningTable table);
void UpdateSessionToken(const Data& answer);

}  // namespace ApiCommon
}  // namespace olvane
