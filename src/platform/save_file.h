#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace olvane {

class KeyValueStore;

template <class T>
concept Savable =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, std::string> ||
    std::same_as<T, std::vector<int>> || std::same_as<T, std::map<std::string, int>> ||
    std::same_as<T, std::vector<std::pair<std::string, std::string>>>;

// Typed values under text keys, in one file. Every operation may throw `StorageError`; `SaveStore` is the form that
// does not. A `std::string` holds text or bytes alike.
class SaveFile {
 public:
  using TextPairs = std::vector<std::pair<std::string, std::string>>;

  // Values to save together: after a stop, either all of them are saved or none is.
  class Batch {
   public:
    template <Savable T>
    Batch& Save(std::string_view key, const T& value);

   private:
    friend class SaveFile;
    struct Entry {
      std::string key;
      int type;
      std::string bytes;
    };
    std::vector<Entry> entries;
  };

  static SaveFile& Default();

  SaveFile();
  ~SaveFile();

  bool Exists(std::string_view key);
  void Delete(std::string_view key);

  template <Savable T>
  void Save(std::string_view key, const T& value);
  void Save(const Batch& batch);

  // Throws when the key is missing, damaged or holds another type.
  template <Savable T>
  T Load(std::string_view key);

 private:
  std::unique_ptr<KeyValueStore> store;
};

}  // namespace olvane
