/*
 * Stores a preference together with a digest tag and the index of the salt used in it, and gives
 * the value back only if the same tag can be computed again. Writing uses the player's experience
 * of that moment; reading tries the current experience, then the one without what was unsent at
 * the last save. Lists travel as comma-separated text through the string methods. The type's name
 * and the value's text are part of the digest, so a getter and its setter must agree on both.
 */
#include "model/home/tagged_prefs.h"

#include <optional>

#include "base/format.h"
#include "base/numbers.h"
#include "base/per_run.h"
#include "base/random.h"
#include "base/sequences.h"
#include "base/text.h"
#include "model/preferences/save_store.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/preferences.h"

namespace olvane {
namespace {

constexpr auto TAG_SUFFIX = "_encryption_check";
constexpr auto SALT_INDEX_SUFFIX = "_used_key";
constexpr auto UNSENT_EXP_KEY = "userAddExp";

// The player's experience without what was unsent at the last save. It is fixed at the first check of a run.
PerRun<std::optional<int>> notSyncExp;

int LoadExpForPrivateKey() { return SaveStore::LoadOrDefault(UNSENT_EXP_KEY, 0, 0); }

// Saved indexes point into this list, so changing the salt at a used index makes the values tagged
// with it read as missing.
std::vector<std::string> Salts() { return Split(LocalSetting::Get("FieldSaveSalts"), ' '); }

// A change to this format, even to the order of its parts, makes values saved earlier fall back to
// their defaults.
std::string Tag(const std::string& key, const char* type, const std::string& value, const std::string& salt, int exp) {
  return Md5Hex(Format("{0}_{1}_{2}{3}_{4}_{5}", key, type, LocalSetting::Get("FieldSaveKey"), exp, salt, value));
}

void SaveEncryption(const std::string& key, const char* type, const std::string& value) {
  const std::vector<std::string> salts = Salts();
  const int index = Random::Range(0, Seq::Count(salts));
  Preferences::SetString(key + TAG_SUFFIX, Tag(key, type, value, salts.at(index), User::Me()->Exp));
  Preferences::SetInt(key + SALT_INDEX_SUFFIX, index);
}

bool CheckEncryption(const std::string& key, const char* type, const std::string& value) {
  const std::vector<std::string> salts = Salts();
  const int index = Preferences::GetInt(key + SALT_INDEX_SUFFIX);
  // A key that was never written ends here, as does an index that the current list of salts does
  // not reach.
  if (!Preferences::HasKey(key + TAG_SUFFIX) || index < 0 || index >= Seq::Count(salts)) return false;

  const int exp = User::Me()->Exp;
  // Computed once because the player's experience and the saved unsent amount can both move on
  // during the run, while the tags being loaded date from the last save.
  if (!*notSyncExp) *notSyncExp = exp - LoadExpForPrivateKey();
  const std::string stored = Preferences::GetString(key + TAG_SUFFIX);
  // For example, a field is saved at 1000 experience with 50 unsent. If the server has not added
  // them, the experience is still 1000 and the first comparison fits. Once it has, the experience
  // is 1050, and 1050 - 50 = 1000 makes the second fit.
  return stored == Tag(key, type, value, salts[index], exp) ||
         stored == Tag(key, type, value, salts[index], **notSyncExp);
}

// The digest covers whole thousandths, rounded down: 1.2345 gives 1234. Both `GetFloat` and
// `SetFloat` must use this text.
std::string FloatText(float value) { return ToText(FloorToInt(value * 1000)); }

template <class Number>
void SetList(const std::string& key, const std::vector<Number>& values) {
  values.empty() ? TaggedPrefs::DeleteKey(key) : TaggedPrefs::SetString(key, Join(",", values));
}

}  // namespace

bool TaggedPrefs::HasKey(const std::string& key) { return Preferences::HasKey(key); }

void TaggedPrefs::DeleteKey(const std::string& key) {
  // The tag and the salt index go with the value, so that neither outlives it.
  for (const char* suffix : {"", TAG_SUFFIX, SALT_INDEX_SUFFIX}) Preferences::DeleteKey(key + suffix);
}

int TaggedPrefs::GetInt(const std::string& key, int defaultValue) {
  const int value = Preferences::GetInt(key);
  return CheckEncryption(key, "int", ToText(value)) ? value : defaultValue;
}

float TaggedPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float value = Preferences::GetFloat(key);
  return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

std::string TaggedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string value = Preferences::GetString(key);
  return CheckEncryption(key, "string", value) ? value : defaultValue;
}

std::vector<int> TaggedPrefs::GetListInt(const std::string& key) {
  // The tag covers the joined text, so a single altered element loses the whole list, not just
  // that element.
  return Seq::Select(SplitNonEmpty(GetString(key), ','), ParseInt);
}

std::vector<std::int64_t> TaggedPrefs::GetListLong(const std::string& key) {
  return Seq::Select(SplitNonEmpty(GetString(key), ','), ParseLong);
}

void TaggedPrefs::SetInt(const std::string& key, int value) {
  // The value and its tag are separate writes; a value whose tag was not renewed with it fails the
  // next check.
  Preferences::SetInt(key, value);
  SaveEncryption(key, "int", ToText(value));
}

void TaggedPrefs::SetFloat(const std::string& key, float value) {
  Preferences::SetFloat(key, value);
  SaveEncryption(key, "float", FloatText(value));
}

void TaggedPrefs::SetString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
  SaveEncryption(key, "string", value);
}

void TaggedPrefs::SetListInt(const std::string& key, const std::vector<int>& values) { SetList(key, values); }

void TaggedPrefs::SetListLong(const std::string& key, const std::vector<std::int64_t>& values) { SetList(key, values); }

// Call it in the same save as the setters, since the check subtracts this amount to get back to
// the experience in their tags.
void TaggedPrefs::SaveExpForPrivateKey() { SaveStore::Save(Setting::Home::SavedExp(), UNSENT_EXP_KEY); }

}  // namespace olvane
