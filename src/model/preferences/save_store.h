#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

#include "platform/save_file.h"

namespace olvane {

// The save file without its errors: they are logged, and an entry that cannot be read is reset to the fallback.
class SaveStore {
 public:
  static bool Exists(std::string_view key);
  static void Delete(std::string_view key);

  template <Savable T>
  static void Save(const T& value, std::string_view key) {
    try {
      SaveFile::Default().Save(key, value);
    } catch (const std::exception& error) {
      Report(error);
    }
  }

  // All of the batch's values, or after a stop none of them.
  static void Save(const SaveFile::Batch& batch);

  // A missing key counts as an error too.
  template <Savable T>
  static T Load(std::string_view key, const T& fallback) {
    try {
      return SaveFile::Default().Load<T>(key);
    } catch (const std::exception& error) {
      Report(error);
    }
    Delete(key);
    Save(fallback, key);
    return fallback;
  }

  template <Savable T>
  static T LoadOrDefault(std::string_view key, const T& fallback, const std::type_identity_t<T>& defaultValue) {
    return Exists(key) ? Load(key, fallback) : defaultValue;
  }

 private:
  static void Report(const std::exception& error);
};

}  // namespace olvane
