/*
 * Serves preferences from a cache in memory, filled from the store key by key, and keeps each
 * value as bytes with a type number, numbers as decimal text. A change goes to the store and then
 * to the cache. Inside `Together` it goes to `held` instead, and the whole group reaches the store
 * in one call at the end. If anything throws there, the changed keys leave the cache, so the next
 * read asks the file again.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/files.h"
#include "platform/key_value_store.h"

namespace olvane {
namespace {

enum Type { INT = 1, FLOAT = 2, TEXT = 3 };

using Entry = KeyValueStore::Entry;

// Screens read some preferences every frame, so each key goes to the file once.
struct CachedStore {
  std::unique_ptr<KeyValueStore> file = KeyValueStore::Open(PrivateDataFolder() / "preferences.db");
  std::map<std::string, std::optional<Entry>, std::less<>> known;
  // While `Together` runs: the keys changed so far, each with what it now holds.
  std::optional<std::map<std::string, std::optional<Entry>, std::less<>>> held;
};

PerRun<CachedStore> store;

const Entry* Find(std::string_view key) {
  try {
    auto found = store->known.find(key);
    // A missing key is remembered too, as an empty optional, so asking again does not reach the
    // file. When Read throws, nothing is remembered and the next call tries again.
    if (found == store->known.end()) found = store->known.emplace(key, store->file->Read(key)).first;
    return found->second ? &*found->second : nullptr;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("Cannot read the preference {}: {}", key, error.what()));
    return nullptr;
  }
}

void Write(std::string_view key, Type type, std::string_view bytes) {
  // Setting what is already there costs no write. The text "5" over the integer 5 is written,
  // since the types differ.
  if (const Entry* old = Find(key); old && old->type == type && old->bytes == bytes) return;
  if (store->held) {
    (*store->held)[std::string(key)] = Entry{type, std::string(bytes)};
  } else {
    store->file->Write(key, type, bytes);
  }
  // This comes after the file's write, so one that throws leaves the old value in the cache.
  store->known[std::string(key)] = Entry{type, std::string(bytes)};
}

template <class Number>
Number ReadNumber(std::string_view key, Type type, Number value) {
  if (const Entry* entry = Find(key); entry && entry->type == type) {
    // from_chars leaves `value` as it was when the bytes start with no number or one out of range,
    // so the default comes back.
    std::from_chars(entry->bytes.data(), entry->bytes.data() + entry->bytes.size(), value);
  }
  return value;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
  if (store->held) {
    (*store->held)[std::string(key)].reset();
  } else {
    store->file->Delete(key);
  }
  store->known[std::string(key)].reset();
}

void Preferences::Together(const std::function<void()>& changes) {
  // A nested call joins the group under way, and its changes are stored or dropped with the outer
  // ones.
  if (store->held) return changes();
  store->held.emplace();
  try {
    changes();
  } catch (...) {
    // What was changed in memory goes back to what the file holds.
    for (const auto& [key, entry] : *store->held) store->known.erase(key);
    store->held.reset();
    throw;
  }
  std::vector<KeyValueStore::Change> all;
  for (const auto& [key, entry] : *store->held) {
    all.push_back(entry ? KeyValueStore::Change{key, entry->type, entry->bytes}
                        : KeyValueStore::Change{.key = key, .isDeleted = true});
  }
  try {
    store->file->WriteAll(all);
  } catch (...) {
    for (const auto& [key, entry] : *store->held) store->known.erase(key);
    store->held.reset();
    throw;
  }
  store->held.reset();
}

void Preferences::DeleteAll() {
  store->file->Clear();
  store->known.clear();
}

int Preferences::GetInt(std::string_view key, int defaultValue) { return ReadNumber(key, INT, defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) { return ReadNumber(key, FLOAT, defaultValue); }

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const Entry* entry = Find(key);
  return entry && entry->type == TEXT ? entry->bytes : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Write(key, INT, fmt::to_string(value)); }

void Preferences::SetFloat(std::string_view key, float value) { Write(key, FLOAT, fmt::to_string(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, TEXT, value); }

}  // namespace olvane
