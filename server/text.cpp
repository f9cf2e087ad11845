#include "server/text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace olvane::server {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (first < last && last[-1] == ' ') --last;
  return {first, last};
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000", "\u00a0"};
  for (bool isTrimmed = false; !isTrimmed;) {
    isTrimmed = true;
    for (const std::string_view blank : kBlanks) {
      for (; text.starts_with(blank); isTrimmed = false) text.remove_prefix(blank.size());
      for (; text.ends_with(blank); isTrimmed = false) text.remove_suffix(blank.size());
    }
  }
  return text;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Grouped(std::int64_t number) {
  const std::uint64_t magnitude =
      number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return number < 0 ? "-" + digits : digits;
}

std::size_t CharacterCount(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

namespace {

struct Range {
  char32_t first, last;
};

// The controls, the characters that Unicode says to ignore when they cannot be shown, the other format characters,
// the separators of lines and paragraphs, and the replacement character.
constexpr Range kHidden[] = {
    {0x00, 0x09},       {0x0B, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},       {0x34F, 0x34F},
    {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},
    {0x8E2, 0x8E2},     {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},   {0xD800, 0xDFFF},   {0xE000, 0xF8FF},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFD},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0x10FFFF},
};

// The next character, or a value past every character for bytes that are no UTF-8.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0 || lead > 0xF4 || at + more > text.size()) return 0x110000;
  char32_t code = lead & (0x3F >> more);
  for (int index = 0; index < more; ++index) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return 0x110000;
    code = code << 6 | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  return code < kShortest[more] ? 0x110000 : code;
}

}  // namespace

// What a joiner may stand between and a selector may follow: the pictographs, the symbols and arrows that have an
// emoji form, and the keycaps' bases.
bool IsEmojiBase(char32_t code) {
  return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2190 && code <= 0x2BFF) || code == 0xA9 || code == 0xAE ||
         code == 0x203C || code == 0x2049 || code == 0x2122 || code == 0x2139 || code == 0x3030 || code == 0x303D ||
         code == 0x3297 || code == 0x3299 || code == U'#' || code == U'*' || (code >= U'0' && code <= U'9');
}

bool IsInRanges(char32_t code) {
  return std::ranges::any_of(kHidden, [code](const Range& range) { return code >= range.first && code <= range.last; });
}

std::optional<char32_t> FirstHiddenCharacter(std::string_view utf8) {
  // The last character that is drawn, kept across the selectors after it, as ❤️ before a joiner: 0 when none is.
  char32_t base = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t code = NextCharacter(utf8, at);
    if (code > 0x10FFFF) return code;
    const bool isSelector = code == 0xFE0E || code == 0xFE0F;
    if (isSelector && IsEmojiBase(base)) continue;
    if (code == 0x200D && base >= 0x80 && IsEmojiBase(base) && at < utf8.size()) {
      std::size_t next = at;
      if (IsEmojiBase(NextCharacter(utf8, next))) continue;
    }
    if (IsInRanges(code)) return code;
    base = code;
  }
  return std::nullopt;
}

std::string CharacterName(char32_t code) {
  return code > 0x10FFFF ? "UTF-8でない文字" : fmt::format("U+{:04X}", static_cast<std::uint32_t>(code));
}

std::string MarkupSafe(std::string_view text) {
  std::string marked;
  for (const char letter : text) marked += letter == '[' ? std::string_view("[[]") : std::string_view(&letter, 1);
  return marked;
}

// What the server reads lies where anybody may have put something else under the name: a pipe would hold it for good.
std::string ReadFile(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) throw std::runtime_error("cannot read " + file.string());
  const struct Closing {
    int descriptor;
    ~Closing() { close(descriptor); }
  } closing{descriptor};
  struct stat status{};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    throw std::runtime_error("not a regular file: " + file.string());
  }
  if (static_cast<std::uintmax_t>(status.st_size) > kLongestFile) {
    throw std::runtime_error("too large: " + file.string());
  }
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = read(descriptor, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw std::runtime_error("cannot read " + file.string());
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// Under a new name that nobody can have prepared: a fixed one could be a link, which would be followed to a file of
// somebody else's choosing.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // new, and only the owner's
  if (descriptor < 0) throw std::runtime_error("cannot write " + file.string());
  bool isWritten = true;
  for (std::string_view rest = bytes; isWritten && !rest.empty();) {
    const ssize_t written = write(descriptor, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    isWritten = written > 0;
    if (isWritten) rest.remove_prefix(static_cast<std::size_t>(written));
  }
  isWritten = close(descriptor) == 0 && isWritten;
  if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace olvane::server
