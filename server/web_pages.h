#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/request.h"

// What several web pages show.
namespace olvane::server {

// Of the page at `path` below web/, with the player still signed in.
std::string PageUrl(const Request& request, std::string_view path, std::string_view query = "");
// Fills parts/tabs.html from pairs of value and label, and sets "is_<value>" for the tab that the query parameter `key`
// names, or else the first. Gives that tab's place.
std::size_t ShowTabs(Request& request, const Pairs& tabs, std::string_view key = "tab");
std::string WithCommas(std::int64_t number);
// The URL paths of their small pictures.
std::string ItemPicture(World& world, const Row& item);
std::string UnitPicture(const Row& cardOrBeast);
// A unit's rarity as players read it ("SR"), and the class that gives its tag the rarity's colour.
std::string RarityName(std::int64_t rarity);
std::string RarityTag(std::int64_t rarity);

}  // namespace olvane::server
