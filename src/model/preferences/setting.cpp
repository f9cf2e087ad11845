/*
 * Keeps the player's progress in the save file through `SaveStore`, with a map in memory that
 * answers for a mini tutorial once its type has been asked for or saved.
 */
#include "model/preferences/setting.h"

#include <array>
#include <map>

#include "model/preferences/save_store.h"

namespace olvane::Setting {
namespace {

// A version that must clear the bundle cache again appends a tag.
constexpr std::array OLD_ASSETS_DELETED{"OldAssetsDeleted", "Old53AssetsDeleted", "Old54AssetsDeleted"};
constexpr std::string_view TUTORIAL_PROGRESS = "TutorialProgress";

PerRun<std::map<MiniTutorialType, bool>> showedMiniTutorials;

}  // namespace

// Only the last tag counts, so a newly appended one reads false until it is saved; an entry that
// cannot be read gives true.
bool User::OldAssetsDeleted() { return SaveStore::LoadOrDefault(OLD_ASSETS_DELETED.back(), true, false); }
void User::SetOldAssetsDeleted(bool deleted) { SaveStore::Save(deleted, OLD_ASSETS_DELETED.back()); }

int User::TutorialProgress() { return SaveStore::Load(TUTORIAL_PROGRESS, 0); }
void User::SetTutorialProgress(int step) { SaveStore::Save(step, TUTORIAL_PROGRESS); }
bool User::ExistsTutorialProgress() { return SaveStore::Exists(TUTORIAL_PROGRESS); }
void User::DeleteTutorialProgress() { SaveStore::Delete(TUTORIAL_PROGRESS); }

bool User::IsShowedMiniTutorial(MiniTutorialType type) {
  const auto [entry, isNew] = showedMiniTutorials->try_emplace(type);
  // A mark that cannot be read counts as shown.
  if (isNew) entry->second = SaveStore::LoadOrDefault(EnumName(type), true, false);
  return entry->second;
}

void User::SaveShowedMinitutorial(MiniTutorialType type) {
  // A failed save still leaves the type marked in the map.
  SaveStore::Save(true, EnumName(type));
  (*showedMiniTutorials)[type] = true;
}

}  // namespace olvane::Setting
