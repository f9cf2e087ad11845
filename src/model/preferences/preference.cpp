/*
 * Implements reading and writing for each kind of preference. The plain kinds go to the platform
 * preferences, directly or through PrefsX, and the Saved kinds go to SaveStore. Several kinds use
 * 0 or a missing key to mean that nothing is stored, and then hand back the caller's default.
 * Apart from that, the code gathers the names of run values while static variables are
 * initialised, for RunValues to list later.
 */
#include "model/preferences/preference.h"

#include "framework/times.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/save_store.h"
#include "platform/preferences.h"

namespace olvane::Stored {
namespace {

using Key = std::string_view;

std::optional<DateTime> ReadTicks(Key key) {
  // Tick 0 stands for nothing stored, so a DateTime of 0 ticks that was written comes back as the
  // default.
  const std::int64_t ticks = PrefsX::GetLong(key);
  return ticks != 0 ? std::optional(DateTime(ticks)) : std::nullopt;
}

std::vector<std::string>& EnteredRunValues() {
  // Created on first use, because EnterRunValue is called from static initialisers in other units,
  // whose order against a namespace-level vector would not be fixed.
  static std::vector<std::string> entered;
  return entered;
}

}  // namespace

const std::vector<std::string>& RunValues() { return EnteredRunValues(); }

bool EnterRunValue(std::string_view file, std::string_view name) {
  // A path without a slash is kept whole. "model/shop/shop_state.h" with the name Page becomes
  // "shop_state.h Page".
  const std::size_t slash = file.find_last_of('/');
  EnteredRunValues().push_back(std::string(slash == file.npos ? file : file.substr(slash + 1)) + " " +
                               std::string(name));
  // The result only gives the macro's static variable something to be initialised with, which is
  // what triggers the call.
  return true;
}

bool Bool::Read(Key key, const bool& defaultValue) { return PrefsX::GetBool(key, defaultValue); }
void Bool::Write(Key key, const bool& value) { PrefsX::SetBool(key, value); }

int Int::Read(Key key, const int& defaultValue) { return Preferences::GetInt(key, defaultValue); }
void Int::Write(Key key, const int& value) { Preferences::SetInt(key, value); }

Long::Value Long::Read(Key key, const Value& defaultValue) { return PrefsX::GetLong(key, defaultValue); }
void Long::Write(Key key, const Value& value) { PrefsX::SetLong(key, value); }

HappenedUnixTime::Value HappenedUnixTime::Read(Key key, const Value& defaultValue) {
  // The default passes through the same adjustment as a stored value.
  return Times::HappenedUnixTime(PrefsX::GetLong(key, defaultValue));
}
void HappenedUnixTime::Write(Key key, const Value& value) { PrefsX::SetLong(key, Times::HappenedUnixTime(value)); }

float Float::Read(Key key, const float& defaultValue) { return Preferences::GetFloat(key, defaultValue); }
void Float::Write(Key key, const float& value) { Preferences::SetFloat(key, value); }

Text::Value Text::Read(Key key, const Value& defaultValue) { return Preferences::GetString(key, defaultValue); }
void Text::Write(Key key, const Value& value) { Preferences::SetString(key, value); }

OptionalInt::Value OptionalInt::Read(Key key, const Value& defaultValue) {
  const int value = Preferences::GetInt(key);
  // None is written as 0, and 0 reads as the default: with a default of 3, writing none gives 3 on
  // the next read.
  return value != 0 ? value : defaultValue;
}
void OptionalInt::Write(Key key, const Value& value) { Preferences::SetInt(key, value.value_or(0)); }

IntList::Value IntList::Read(Key key, const Value& defaultValue) {
  // The key is tested here because GetIntArray has its own filling for a missing key. A stored
  // array that turns out corrupt gives an empty list, not the default.
  return Preferences::HasKey(key) ? PrefsX::GetIntArray(key) : defaultValue;
}
void IntList::Write(Key key, const Value& value) {
  // SetIntArray would refuse an empty list and log an error.
  if (!value.empty()) PrefsX::SetIntArray(key, value);
}

LongList::Value LongList::Read(Key key, const Value& defaultValue) {
  // Testing the key first also avoids the warning that GetLongArray logs for a missing one.
  return Preferences::HasKey(key) ? PrefsX::GetLongArray(key) : defaultValue;
}
void LongList::Write(Key key, const Value& value) {
  if (!value.empty()) PrefsX::SetLongArray(key, value);
}

DateTime Instant::Read(Key key, const DateTime& defaultValue) {
  // The binary form differs from the plain tick count, so a key written as Instant must not be
  // read as Ticks.
  return DateTime::FromBinary(PrefsX::GetLong(key, defaultValue.ToBinary()));
}
void Instant::Write(Key key, const DateTime& value) { PrefsX::SetLong(key, value.ToBinary()); }

DateTime Ticks::Read(Key key, const DateTime& defaultValue) { return ReadTicks(key).value_or(defaultValue); }
void Ticks::Write(Key key, const DateTime& value) { PrefsX::SetLong(key, value.Ticks()); }

OptionalTicks::Value OptionalTicks::Read(Key key, const Value& defaultValue) {
  const Value value = ReadTicks(key);
  return value ? value : defaultValue;
}
// The 0 written for none is turned back into none by ReadTicks, after which the default applies.
void OptionalTicks::Write(Key key, const Value& value) { PrefsX::SetLong(key, value ? value->Ticks() : 0); }

bool SavedBool::Read(Key key, const bool& defaultValue) {
  return SaveStore::LoadOrDefault(key, defaultValue, defaultValue);
}
// Save takes the value before the key, the reverse of the preference setters.
void SavedBool::Write(Key key, const bool& value) { SaveStore::Save(value, key); }

int SavedInt::Read(Key key, const int& defaultValue) {
  return SaveStore::LoadOrDefault(key, defaultValue, defaultValue);
}
void SavedInt::Write(Key key, const int& value) { SaveStore::Save(value, key); }

SavedLong::Value SavedLong::Read(Key key, const Value& defaultValue) {
  return SaveStore::LoadOrDefault(key, defaultValue, defaultValue);
}
void SavedLong::Write(Key key, const Value& value) { SaveStore::Save(value, key); }

}  // namespace olvane::Stored
