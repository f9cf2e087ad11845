/*
 * Runs the save file's calls and turns the exceptions they throw into log lines, so a caller goes
 * on after a failure without being told of it.
 */
#include "model/preferences/save_store.h"

#include "framework/debug.h"

namespace olvane {

bool SaveStore::Exists(std::string_view key) {
  try {
    return SaveFile::Default().Exists(key);
  } catch (const std::exception& error) {
    Report(error);
    // A failed lookup counts as a missing key.
    return false;
  }
}

void SaveStore::Delete(std::string_view key) {
  try {
    SaveFile::Default().Delete(key);
  } catch (const std::exception& error) {
    Report(error);
  }
}

void SaveStore::Save(const SaveFile::Batch& batch) {
  try {
    SaveFile::Default().Save(batch);
  } catch (const std::exception& error) {
    Report(error);
  }
}

void SaveStore::Report(const std::exception& error) { Debug::LogError(error.what()); }

}  // namespace olvane
