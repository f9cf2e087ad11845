#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A popup that lists texts and reports the index of the one tapped. Without a title it shows its own. The texts show
// as they stand, never as mark-up.
namespace olvane::Picker {

using OnPick = std::function<void(std::int64_t index)>;

// `onClose` runs after a choice too.
void show(std::vector<std::string> itemList, OnPick callback, std::optional<std::string> title = {},
          std::function<void()> onClose = {});
// Marks the item that is in force.
void show(std::vector<std::string> itemList, int selectedItem, OnPick callback, std::optional<std::string> title = {});

}  // namespace olvane::Picker
