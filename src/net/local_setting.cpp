/*
 * Keeps the settings as a map from key to text and gives them out as URLs, limits and switches.
 * The content folder's `local_setting.txt` is the base, and `Override` lays further texts over it.
 * The getters look their key up at each call, so an override counts from the next call on, but not
 * for a value that a caller has already kept.
 */
#include "net/local_setting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "base/per_run.h"
#include "base/text.h"
#include "engine/content/asset_bundle.h"
#include "framework/debug.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace {

using UrlType = KsConst::UrlType;
using Entries = std::map<std::string, std::string, std::less<>>;

// Takes the lines that hold exactly one comma and skips the others, such as blank lines or
// "a,b,c". Nothing is trimmed: spaces beside the comma belong to the key or the value.
Entries Parse(std::string_view text) {
  Entries entries;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Drops the line with its newline. The last line may have none, and `min` then keeps the count
    // within the text, as `remove_prefix` requires.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (std::ranges::count(line, ',') != 1) continue;
    const std::string key(line.substr(0, line.find(',')));
    // For "UrlType,Local" the key has 7 characters, so the value starts at 8, past the comma.
    if (!entries.emplace(key, line.substr(key.size() + 1)).second) {
      throw std::runtime_error("The settings hold the key " + key + " twice");
    }
  }
  return entries;
}

struct Settings {
  Entries key2value = Parse(ReadAllBytes(Paths::Content() / "local_setting.txt"));
};

PerRun<Settings> settings;

constexpr double PAGE_LAYOUT_SECONDS = 5;

// A number that cannot be read, is not above 0, or lies past what the setting holds (an endless one among them: a
// count past its type, a time past `MOST_SETTING_SECONDS`) leaves the default.
template <class Number>
Number PositiveOr(std::string_view key, Number defaultValue) {
  const std::optional<double> value = TryParseDouble(LocalSetting::Get(key));
  // Written as `!(*value > 0)` because every comparison with NaN is false; `*value <= 0` would let
  // it past this test.
  if (!value || !(*value > 0) || !std::isfinite(*value)) return defaultValue;
  // For an `int`, `digits` is 31: 2147483647 passes and 2147483648 gives the default. The largest
  // value of a 64-bit type would round up as a double, so a test against that could let the first
  // number past it through.
  if constexpr (std::is_integral_v<Number>) {
    // The first whole number past the type, which a double holds exactly.
    if (*value >= std::ldexp(1.0, std::numeric_limits<Number>::digits)) return defaultValue;
  } else if (*value > LocalSetting::MOST_SETTING_SECONDS) {
    return defaultValue;
  }
  // The checks above keep this cast defined, which it is not for a double outside the type's
  // range.
  return static_cast<Number>(*value);
}

// Two types have keys unlike their names: "ShrUrl" and "InputUrl". The others use the name itself,
// as in "ReleaseUrl".
std::string KeyPrefix(UrlType type) {
  if (type == UrlType::Share) return "Shr";
  return type == UrlType::InputURL ? "Input" : EnumName(type);
}

}  // namespace

std::string LocalSetting::ReadSettingsFile(const std::filesystem::path& file) {
  return ReadAllBytes(file, MOST_SETTINGS_BYTES);
}

void LocalSetting::Override(std::string_view text) {
  // Parsing ends before the first assignment, so a text that repeats a key throws and changes
  // nothing. A key that the settings already hold is replaced, and the keys not named stay.
  for (auto& [key, value] : Parse(text)) settings->key2value[key] = std::move(value);
}

std::string LocalSetting::Get(std::string_view key, std::string_view defaultValue) {
  const auto found = settings->key2value.find(key);
  return found != settings->key2value.end() ? found->second : std::string(defaultValue);
}

// A missing key reads as "Develop", while a text that names no type becomes `Local`.
UrlType LocalSetting::GetUrlType() { return StrToUrlType(Get("UrlType", "Develop")); }

UrlType LocalSetting::StrToUrlType(std::string_view text) {
  const UrlType type = ParseEnum<UrlType>(text).value_or(UrlType::Local);
  return type == UrlType::Share ? UrlType::Local : type;  // Only the title screen can choose the shared server.
}

bool LocalSetting::IsToReleaseServer() { return GetUrlType() == UrlType::Release; }

std::string LocalSetting::GetUrl(UrlType type) { return Get(KeyPrefix(type) + "Url"); }

std::string LocalSetting::GetPubSubUrl(UrlType type) { return Get(KeyPrefix(type) + "PubSubUrl"); }

std::string LocalSetting::GetEventPubSubUrl(UrlType type) {
  const bool hasOwnServer = type == UrlType::Share || type == UrlType::Release;
  return hasOwnServer ? Get(KeyPrefix(type) + "EventPubSubUrl") : GetPubSubUrl(type);
}

HttpLimits LocalSetting::GetTransferLimits(HttpKind kind) {
  const HttpLimits defaults = HttpClient::Limits(kind);
  const std::string name = EnumName(kind);
  // Each limit falls back by itself: with only "AnswerMaxBytes" set, the two times keep their
  // defaults.
  return {.maxBytes = PositiveOr(name + "MaxBytes", defaults.maxBytes),
          .deadlineSeconds = PositiveOr(name + "DeadlineSeconds", defaults.deadlineSeconds),
          .stallSeconds = PositiveOr(name + "StallSeconds", defaults.stallSeconds)};
}

BundleLimits LocalSetting::GetBundleLimits() {
  const BundleLimits defaults;
  return {.inflatedBytes = PositiveOr("BundleMaxInflatedBytes", defaults.inflatedBytes),
          .entries = PositiveOr("BundleMaxEntries", defaults.entries)};
}

std::size_t LocalSetting::GetAnswerMaxValues() {
  constexpr std::size_t BYTES_PER_VALUE = 4;
  // The default allows one value for every 4 bytes of the built-in size limit, so 1,000,000 bytes
  // would give 250,000 values. An "AnswerMaxBytes" setting does not move it.
  return PositiveOr("AnswerMaxValues", HttpClient::Limits(HttpKind::Answer).maxBytes / BYTES_PER_VALUE);
}

double LocalSetting::GetPageLayoutSeconds() { return PositiveOr("PageLayoutSeconds", PAGE_LAYOUT_SECONDS); }

double LocalSetting::GetFramesPacedByWork() {
  // A pace past reason only steps each frame by the longest step that a frame may take.
  return Debug::IsEnable() ? PositiveOr("FramesPacedByWork", 0.0) : 0.0;
}

// Unlike the limits above, this has no default to fall back on: `std::stoi` throws on a text that
// does not begin with a number.
int LocalSetting::GetCacheScrambleKey() { return std::stoi(Get("CacheScrambleKey")); }

// The match is exact, so "true" and "1" count as off.
bool LocalSetting::IsOn(std::string_view key) { return Get(key) == "True"; }

bool LocalSetting::IsOnInDebugBuild(std::string_view key) { return Debug::IsEnable() && IsOn(key); }

}  // namespace olvane
