/*
 * Reads the sound definitions and plans one product for each name that has an output path. All
 * files are read into one map before anything is resolved, so a recipe may use a $name from
 * another file or from further down. Resolve flattens a recipe into plain words, and Synthesise
 * later plays and encodes them when the product is made.
 */
#include <fmt/format.h>

#include <sstream>

#include "tools/bake/planners.h"
#include "tools/bake/score.h"
#include "tools/bake/wav.h"

namespace olvane::bake {
namespace {

constexpr int kDeepestNesting = 20;

// "name = words", continued on indented lines.
struct Definition {
  std::string Place;
  Score Recipe;
};
using Definitions = std::map<std::string, Definition>;

void ReadDefinitions(const fs::path& file, Definitions& definitions) {
  std::istringstream in(ReadFile(file));
  // Points into the map, whose entries stay in place as others are added. It starts empty for each
  // file, so a definition cannot continue from one file into the next.
  Definition* current = nullptr;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    Score words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    // Only a leading space continues a definition; a line that starts with a tab begins a new one.
    if (!line.starts_with(' ') || !current) {
      if (words.size() < 2 || words[1] != "=") throw ContentError(place, "expected \"name = ...\"");
      const auto [entry, isNew] = definitions.emplace(words[0], Definition{place, {}});
      if (!isNew) throw ContentError(place, fmt::format("{} is already at {}", words[0], entry->second.Place));
      current = &entry->second;
      words.erase(words.begin(), words.begin() + 2);
    }
    current->Recipe.insert(current->Recipe.end(), words.begin(), words.end());
  }
}

void Resolve(const Definition& definition, const Definitions& definitions, int depth, Score& score) {
  // A circle such as a = $b, b = $a ends here, once it is more than 20 levels below the sound.
  if (depth > kDeepestNesting) throw ContentError(definition.Place, "uses itself");
  for (const std::string& word : definition.Recipe) {
    if (!word.starts_with('$')) {
      score.push_back(word);
    } else if (const auto used = definitions.find(word.substr(1)); used != definitions.end()) {
      // The words are put in where the name stood, and may include "+", so an ingredient can bring
      // whole layers along.
      Resolve(used->second, definitions, depth + 1, score);
    } else {
      throw ContentError(definition.Place, word + " is not defined");
    }
  }
}

// The client asks for every sound as .mp3 and goes by the content. Other names only serve as ingredients.
std::string PathOf(const std::string& name) {
  // These two names must be tested before the prefixes, which they match as well.
  if (name == "bgm_01" || name == "se_start") return "builtin/" + name + ".wav";
  if (name.starts_with("bgm_")) return "served/asset_bundle/sounds/bgm/" + name + ".mp3";
  if (name.starts_with("se_")) return "served/asset_bundle/sounds/se/" + name + ".mp3";
  return "";
}

std::string Synthesise(const Score& score, bool isMusic, const std::string& place) {
  try {
    return EncodeWav((isMusic ? PlayMusic(score) : PlayEffect(score)).Samples(), kSampleRate);
  } catch (const std::logic_error& error) {
    throw ContentError(place, error.what());
  }
}

}  // namespace

std::vector<Product> PlanSounds(const fs::path& content) {
  Definitions definitions;
  for (const fs::path& file : FilesUnder(content / "sounds", ".txt")) ReadDefinitions(file, definitions);
  std::vector<Product> products;
  for (const auto& [name, definition] : definitions) {
    if (PathOf(name).empty()) continue;
    Score score;
    Resolve(definition, definitions, 0, score);
    const bool isMusic = name.starts_with("bgm_");
    // The text holds the recipe after replacement, so it changes when an ingredient does. The
    // callback takes copies because the definitions are gone once this function returns.
    products.push_back({PathOf(name), fmt::format("sound {} {}", isMusic, fmt::join(score, " ")),
                        [score, isMusic, place = definition.Place] { return Synthesise(score, isMusic, place); }});
  }
  return products;
}

}  // namespace olvane::bake
