#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small helpers for text and files.
namespace olvane::server {

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// Of what a player typed: without the blanks at either end, full-width and no-break spaces among them, which would make
// two names that read the same, or a name that reads as none.
std::string_view TrimBlanks(std::string_view text);
std::optional<std::int64_t> ParseInt(std::string_view text);
// An amount as the game shows one, grouped by thousands: "10,000".
std::string Grouped(std::int64_t number);
std::size_t CharacterCount(std::string_view utf8);
// A text that a player typed (a name), made fit to go into a text that the game shows as colour mark-up, such as a
// message or a line of a battle log: "[" becomes "[[]", which starts nothing.
std::string MarkupSafe(std::string_view text);
// The first character of a text that is drawn as nothing: a control but the line break, a format character, a joiner,
// a variation selector, a filler, a tag, the replacement character, or bytes that are no UTF-8 (read as a value past
// every character). The joiner between two emoji and the selector after one are parts of that emoji, as every phone
// keyboard types them (❤️, 👨‍👩‍👧), and are drawn: they are not hidden there.
std::optional<char32_t> FirstHiddenCharacter(std::string_view utf8);
// How a refusal names that character: "U+200B", or "UTF-8でない文字" for bytes that are no UTF-8.
std::string CharacterName(char32_t code);

// Larger than any world, page or state file.
inline constexpr std::uintmax_t kLongestFile = std::uintmax_t{256} << 20;
// Of a regular file, and of no more than `kLongestFile`; throws otherwise, without waiting.
std::string ReadFile(const std::filesystem::path& file);
// Writes under a temporary name and renames, so that a reader never sees half a file. Only the owner may read it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace olvane::server
