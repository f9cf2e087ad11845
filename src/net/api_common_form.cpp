/*
 * Turns a form into the pairs that a request sends, with a token, a shortened signature and the
 * current session added. CreateParam only wraps the form; the work happens in CreateParamImpl each
 * time the factory is called. FormBuilder fills two collections side by side: the fields in
 * sending order, and a table sorted by name from which the signature is made. UpdateSessionToken
 * changes the session that forms built afterwards carry.
 */
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/per_run.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "net/request_url.h"
#include "net/table_sync.h"
#include "platform/crypto.h"

namespace olvane::ApiCommon {
namespace {

constexpr const char* OS_CODE = "2";
constexpr std::size_t SIGN_LENGTH = 5;

PerRun<std::string> sessionToken;

// FNV-1a. The server does not recompute the token, so any stable hash serves.
std::int32_t HashOf(const SignedForm& pairs) {
  std::uint32_t hash = 2166136261;
  for (const auto& [key, text] : pairs) {
    // Bytes are taken as unsigned, since a negative `char` would be sign-extended and flip the
    // upper bits of the hash.
    for (const unsigned char byte : key + text) hash = (hash ^ byte) * 16777619;
  }
  return static_cast<std::int32_t>(hash);
}

class FormBuilder {
 public:
  void Add(const FormField& field) {
    const auto& entries = field.value.entries;
    if (field.value.kind != FormValue::Kind::List) {
      const bool isMap = field.value.kind == FormValue::Kind::Map;
      // A map's entries go out under their own keys, and the field's name is not sent.
      for (const auto& [key, text] : entries) AddSigned(isMap ? key : field.name, text);
    } else if (!entries.empty()) {
      // The table holds one value per name, so a single element stands for the list there. A list
      // `id` of 9 and 100 sends `id[]=9` and `id[]=100` but signs `id=9`. An empty list sends and
      // signs nothing.
      for (const auto& entry : entries) fields.emplace_back(field.name + "[]", entry.second);
      Sign(field.name, std::ranges::max(entries).second);  // The greatest as a text: "9" beats "100".
    }
  }

  void AddSigned(const std::string& name, const std::string& text) {
    Sign(name, text);
    fields.emplace_back(name, text);
  }

  SignedForm fields;
  SigningTable signing;

 private:
  void Sign(const std::string& name, const std::string& text) {
    // `emplace` leaves an existing entry alone and reports it, which is how a repeat is noticed. A
    // form with its own `_token` or `_os` fails here too, when CreateParamImpl adds them.
    if (!signing.emplace(name, text).second) throw std::invalid_argument("The form holds the field " + name + " twice");
  }
};

template <class Pairs>
std::string JoinPairs(const Pairs& pairs) {
  std::string joined;
  // The order comes from the container: a signing table with b=2 and a=1 always gives `a=1&b=2`,
  // however it was filled.
  for (const auto& [key, value] : pairs) joined += fmt::format("{}{}={}", joined.empty() ? "" : "&", key, value);
  return joined;
}

}  // namespace

FormFactory CreateParam(Form form) {
  return [form = std::move(form)] { return CreateParamImpl(form); };
}

SignedForm CreateParamImpl(const Form& form) {
  FormBuilder builder;
  for (const FormField& field : form) builder.Add(field);
  builder.AddSigned("_token", CreateToken(form));
  builder.AddSigned("_os", OS_CODE);
  builder.fields.emplace_back("_prov", KsConst::PROV);
  // The signature must come after the last AddSigned, or it would miss a field.
  builder.fields.emplace_back("_sign", CreateAuthedSign(builder.signing).substr(0, SIGN_LENGTH));
  if (!sessionToken->empty()) builder.fields.emplace_back("_session", *sessionToken);
  return builder.fields;
}

std::string CreateToken(const Form& form) {
  const auto versions = static_cast<std::uint32_t>(HashOf(TableSync::Current().LoadedVersions()));
  // Added as unsigned numbers, which wrap around, where a signed overflow would be undefined.
  return std::to_string(static_cast<std::int32_t>(versions + static_cast<std::uint32_t>(ComputeHashFrom(form))));
}

std::int32_t ComputeHashFrom(const Form& form) {
  std::uint64_t sum = 0;
  std::uint64_t position = 0;
  const auto add = [&](bool isPresent, std::int64_t hash) {
    // The weight makes the order of fields count. The first field's name has position 0 and weight
    // 1, its value position 1 and weight 3; a value of kind None adds just its position, here 1.
    sum += isPresent ? static_cast<std::uint64_t>(hash) * (2 * position + 1) : position;
    ++position;
  };
  for (const FormField& field : form) {
    add(true, HashOf({{"", field.name}}));
    add(field.value.kind != FormValue::Kind::None, HashOf(field.value.entries));
  }
  // The shift binds tighter than the xor: the upper half is folded into the lower, and the cast
  // keeps those 32 bits.
  return static_cast<std::int32_t>(sum ^ sum >> 32);
}

std::string CreateAuthedSign(SigningTable table) {
  for (const auto& [key, value] : KsCommon::AuthParam()) table[key] = value;
  if (Debug::IsEnable()) {
    // The log gets a copy with the user key blanked; the table that is signed keeps it.
    SigningTable shown = table;
    if (shown.contains(USER_KEY_PARAM)) shown[USER_KEY_PARAM].clear();
    Debug::Log(JoinPairs(shown));
  }
  // Added after the logging, so the salt does not appear in the logged line.
  table[LocalSetting::GetSignSaltKey()] = LocalSetting::GetSignSaltValue();
  return Md5Hex(JoinPairs(table));
}

// An answer without `_session` stores an empty text, and the forms after it leave the field out.
void UpdateSessionToken(const Data& answer) { *sessionToken = answer["_session"].ToString(); }

}  // namespace olvane::ApiCommon
