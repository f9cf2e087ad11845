#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/rec.h"
#include "base/ref.h"

namespace olvane {

class Component;
class Label;
class Picture;
class SceneObject;
class Sprite;
class Table;
struct GuildUser;
struct User;
struct UserRookieSearch;

// What the result pages of the recruiting board do alike with their rows.
namespace SearchRows {

// The label of a choice of the board's, or nothing for no choice.
template <class T>
std::string LabelOf(std::optional<std::int64_t> id) {
  const Rec<T> row = T::Find(id);
  return row ? row->Label : "";
}

// Tables order rows by name, so a row's number is padded to keep the order of arrival.
std::string Name(std::string_view prefix, int number, int digits);
// From the last to the first, as a table expects.
void DestroyRows(const Ref<Table>& table, std::string_view prefix);
// Refuses, with its alert, a player of the scouting player's own guild, or any while that guild is full.
bool CanScout(const Rec<GuildUser>& member);
// A row's scout button: "勧誘済み" and taking no tap once the player's guild has scouted that player.
void ShowScoutState(const Ref<SceneObject>& scoutButton, std::int64_t userId);
// Sets a label that lies on a plate of its own, and hides the plate while the label is empty.
void SetPlated(const Ref<Label>& label, const std::string& text);
// The lines of a comment that a row shows before it grows.
inline constexpr int COMMENT_LINES = 2;
// Makes the comment's plate and the row's background higher by what the comment needs beyond `COMMENT_LINES`, and
// moves the buttons below it down as far.
void GrowWithComment(const Ref<Label>& comment, std::string_view text, const Ref<Sprite>& plate,
                     const Ref<Sprite>& background, const Ref<SceneObject>& buttons);
// The face of the player's leader orb, loaded on `host`, and the frame of the leader that their guild knows.
void ShowLeader(Component* host, const Rec<User>& user, const Rec<GuildUser>& member, const Ref<Picture>& face,
                const Ref<Sprite>& frame);
// A rookie's best power, damage and cheers, with the ranks of each and the day they were summed.
struct RookieStatLabels {
  Ref<Label> power, battlePower, maxDamage, maxYell, yellCount;
  Ref<Label> rankPower, rankDamage, rankYell, rankYellCount;
  Ref<Label> summarized;
};
void ShowRookieStats(const RookieStatLabels& labels, const UserRookieSearch& stats);
// The page to ask for next after a request for `requested` failed: the same one again.
int PageAfterFailure(int current, int requested);

}  // namespace SearchRows
}  // namespace olvane
