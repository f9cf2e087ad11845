#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/rec.h"
#include "base/ref.h"
#include "engine/scene/routine.h"
#include "model/raid/battle_data.h"
#include "model/raid/raid_api.h"

namespace olvane {

class Bar;
class Label;
class Picture;
class SceneObject;
class ScrollView;
struct UserRaid;
struct UserRaidBossBattle;

// Of the calls for help or the rescued battles that an answer lists: more than a raid gathers.
inline constexpr std::size_t MAX_RESCUE_ROWS = 100;

// The request list of an answer: joined first marked, the player's own left out, in the lists' order.
std::vector<Rec<Raid::RescueData>> OrderedRescueList(const Raid::RescueListAnswer& answer, std::int64_t myId);

// What the raid's popups of calls for help, powder and rescued battles share.
namespace RaidRescue {

std::int64_t MyId();
// The part of the whole as a gauge's value; nothing of an empty whole.
float Share(std::int64_t part, std::int64_t whole);
void LoadFace(std::int64_t leaderCardId, const Ref<Picture>& picture);
void LoadBossFace(std::int64_t bossId, const Ref<Picture>& picture);
std::string RescueFactor(const UserRaidBossBattle& battle);
// The wait for the next RP, empty once it is full.
std::string RpTimeText(const UserRaid& raid);
// The player's RP as a number, a gauge and the wait for the next.
void ShowRp(const Ref<Label>& number, const Ref<Bar>& bar, const Ref<Label>& timer);
// Rows of a list go at once, before the new ones come.
void ClearRows(const Ref<SceneObject>& root);
// The list goes back to its start once its rows, laid out at the end of this frame, can be measured.
Routine ResetScrollOnceLaidOut(Ref<ScrollView> view);
// A row's name, which sorts the rows of a table in their order.
std::string RowName(int number);

}  // namespace RaidRescue
}  // namespace olvane
