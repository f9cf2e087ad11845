#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "base/ref.h"
#include "engine/scene/routine.h"

namespace olvane {

class Label;
struct GuildBattleSpecialRuleSchedule;

// What the prepare page, its rows and its popups share.
namespace GuildBattlePrepareLinks {

inline constexpr auto NO_BATTLE_LOG = "戦況履歴がありません。";

// Asks for the first page of a battle's log and opens the log page with it; a log without entries is only told.
// `onOpened` runs once the page is on its way.
Routine ShowBattleLog(Host host, std::int64_t guildBattleId, std::function<void()> onOpened = {});

// The popup that shows one picture for each rule that has one: nothing opens for a schedule without any.
void ShowSpecialRuleDetail(const Rec<GuildBattleSpecialRuleSchedule>& schedule);

// Goes to another page of this scene with the black fade, rebuilt, and remembered for the back button.
void GoPage(std::string_view page, Params param = {});
void GoWebPage(const std::string& url);
void GoGuildPage(std::int64_t guildId);

// The parts of a rule text, parted at white space.
std::vector<std::string> SplitRules(const std::string& label);

// A guild's rating, in the gold of the high ratings from their threshold on.
void ShowRating(const Ref<Label>& label, int rating);

}  // namespace GuildBattlePrepareLinks

}  // namespace olvane
