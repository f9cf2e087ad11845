#pragma once

#include <cstdint>
#include <optional>

namespace olvane {

// When and where the home field's next slime is born: the saved field's reserves of due times, topped up one a frame
// until they and the saved slimes reach the field's cap, and a due one spent on a partition with room; and the sound
// of a birth out of sight. The field owns it and places the slime.
class HomeSpawnSchedule {
 public:
  // The partition that a due slime is born in, its reserve spent; none while no reserve is due, or while no partition
  // drawn has room, the reserve then waiting. A full field drops every reserve.
  static std::optional<int> TakeDue();
  // One more reserve, while reserves and saved slimes stay below the field's cap.
  static void Appoint();
  // A birth in a partition other than the shown one is heard, fainter the farther it is; one birth in two seconds.
  void SoundBirth(int partitionId, int shownPartitionId);

 private:
  std::int64_t lastSoundAt = 0;
};

}  // namespace olvane
