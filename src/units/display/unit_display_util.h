#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "framework/ks_strings.h"

namespace olvane {

class Label;
class SceneObject;
class Sprite;
class Widget;
struct IBeastSkill;
struct Skill;

// What the rows and panels that show units and their skills have in common.
namespace UnitDisplayUtil {

// A text box is made for this many lines, and grows with more.
inline constexpr int MIN_TEXT_LINES = 2;

std::string BoostSymbol(int mark);
void ShowBoostMarks(const std::vector<Ref<Sprite>>& sprites, const std::vector<int>& marks);
// Pink once the cap can rise no further.
std::string LevelCapText(int cap, bool canRise);

// Shows a name with its resonance icon, whose parent lies at the start of the name, right behind it.
void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, std::string name, std::string_view iconName = {});
void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, const Skill& skill);
void ShowName(const Ref<Label>& label, const Ref<Sprite>& icon, const IBeastSkill& beastSkill);
// Gives the height that the text needs beyond `MIN_TEXT_LINES`.
float ShowText(const Ref<Label>& label, const std::string& text);

}  // namespace UnitDisplayUtil

}  // namespace olvane
