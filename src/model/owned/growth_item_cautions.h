#pragma once

#include <optional>
#include <string>

namespace olvane {

struct Item;
struct UserBeast;
struct UserCard;

// Why a growth item cannot serve that unit, in the words that its row shows. None when it can.
std::optional<std::string> ItemCaution(const UserCard& orb, const Item& item);
std::optional<std::string> ItemCaution(const UserBeast& dragon, const Item& item);

}  // namespace olvane
