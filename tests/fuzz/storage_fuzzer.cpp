// Values saved in the data folder, as a damaged or edited file may hold them: any bytes under any type.

#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/save_file.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

template <Savable T>
void Load(std::string_view key) {
  Attempt([&] { SaveFile::Default().Load<T>(key); });
}

}  // namespace

// The first byte picks the type that the value is loaded as, and whether it was saved under that type's number in the
// file (1 to 7, in the order of the cases) or the next; the rest is the value, as long as the tables that the save file
// keeps, a megabyte, may be.
FUZZ_TARGET_SHARING_RUN(save, 1 << 20) {
  if (bytes.empty()) return;
  const auto options = static_cast<unsigned char>(bytes[0]);
  const int type = options % 7 + 1;
  static const std::unique_ptr<KeyValueStore> store = KeyValueStore::Open(PrivateDataFolder() / "save.db");
  store->Write("fuzz", options & 0x80 ? type + 1 : type, bytes.substr(1));
  switch (type) {
    case 1: return Load<bool>("fuzz");
    case 2: return Load<int>("fuzz");
    case 3: return Load<std::int64_t>("fuzz");
    case 4: return Load<std::string>("fuzz");
    case 5: return Load<std::vector<int>>("fuzz");
    case 6: return Load<std::map<std::string, int>>("fuzz");
    default: return Load<SaveFile::TextPairs>("fuzz");
  }
}

}  // namespace olvane
