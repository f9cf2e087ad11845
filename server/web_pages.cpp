/*
 * Builds the links, tab bars, picture paths and labels that pages put into their answers.
 * `ShowTabs` writes into the request's answer and makes its links with `PageUrl`, which reads
 * "auth" from that same answer, so "auth" must be set before either is called.
 */
#include "server/web_pages.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>

namespace olvane::server {

std::string PageUrl(const Request& request, std::string_view path, std::string_view query) {
  return fmt::format("/web/{}?{}{}{}", path, query, query.empty() ? "" : "&", request.answer["auth"].Text());
}

std::size_t ShowTabs(Request& request, const Pairs& tabs, std::string_view key) {
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // A value that names no tab leaves the first one chosen.
    if (request.Has(key) && request.Field(key) == tabs[i].first) chosen = i;
  }
  // `PageUrl` puts "/web/" in front again, so the first part of the path is cut: "web/shop/list"
  // gives "shop/list".
  const std::string path = request.path.substr(request.path.find('/') + 1);
  for (const auto& [value, label] : tabs) {
    request.answer["tabs"].Add(Row{{"label", label},
                                   {"url", PageUrl(request, path, fmt::format("{}={}", key, value))},
                                   {"on", value == tabs[chosen].first},
                                   {"share", 100 / tabs.size()}});
  }
  request.answer["has_tabs"] = tabs.size() > 1;
  // `at` throws on an empty list of tabs, for which there is no tab to choose.
  request.answer["is_" + tabs.at(chosen).first] = true;
  return chosen;
}

std::string WithCommas(std::int64_t number) { return fmt::format("{}", fmt::group_digits(number)); }

std::string ItemPicture(World& world, const Row& item) {
  const Row& icon = world["icons"].At(item["icon_id"]);
  return fmt::format("/asset_bundle/images/icon/{0:06}_{1:02}/{0:06}_small.png", icon["image_number"].Int(),
                     icon["version_number"].Int());
}

std::string UnitPicture(const Row& unit) {
  // A set "image_evol_step" overrides the unit's real step for the picture alone.
  const Value& step = unit["image_evol_step"].IsNull() ? unit["evol_step"] : unit["image_evol_step"];
  return fmt::format("/asset_bundle/images/chara/{0:05}_{1}_{2:02}/{0:05}_{1}_combined.png", unit["image_number"].Int(),
                     step.Int(), unit["version_number"].Int());
}

std::string RarityName(std::int64_t rarity) {
  constexpr const char* kNames[] = {"", "N", "R", "SR", "UR", "LG"};
  // Ranks outside 1 to 5 give an empty name, which `RarityTag` turns into a plain "tag"; 3 gives
  // "SR" and so "tag sr".
  return rarity >= 1 && rarity < std::ssize(kNames) ? kNames[rarity] : "";
}

std::string RarityTag(std::int64_t rarity) {
  std::string name = RarityName(rarity);
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name.empty() ? "tag" : "tag " + name;
}

}  // namespace olvane::server
