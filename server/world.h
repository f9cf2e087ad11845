#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/calendar.h"
#include "server/table.h"

namespace olvane::server {

// A message for the long polls of a channel.
struct Push {
  std::string channel;
  Row message;
  Time publishedAt = 0;
};

// Everything the server knows: the tables of all players, the time, and its luck.
class World {
 public:
  // `scenarios` names folders of `folder`/scenarios, separated by commas; they lie over the tables in that order.
  World(const std::filesystem::path& folder, std::string_view scenarios, Time now, std::uint64_t seed);

  // A table is read at its first use. One without a file starts empty.
  Table& operator[](std::string_view name);
  bool Has(std::string_view name) const;
  std::vector<std::string> TableNames() const;

  Time Now() const { return now; }
  Time Today() const { return StartOfDay(now); }
  void SetNow(Time time) { now = time; }

  // Both ends are included.
  std::int64_t Random(std::int64_t low, std::int64_t high);
  bool Chance(double probability);
  Row& Pick(const Rows& rows);
  Row& PickWeighted(const Rows& rows, std::string_view weightColumn);
  std::string RandomToken();

  void Publish(std::string channel, Row message);
  std::list<Push>& Outbox() { return outbox; }

  // The tables that differ from their files, by name. The others are left out, so that they follow their files
  // and their dates stay relative to the day of play.
  Row Changes();
  void ApplyChanges(const Row& changes);

 private:
  struct Loaded {
    Table table;
    std::uint64_t fingerprintOfFiles = 0;
  };

  void AddFiles(const std::filesystem::path& folder);

  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files;
  std::map<std::string, Loaded, std::less<>> tables;
  std::list<Push> outbox;
  std::mt19937_64 generator;
  Time startedAt;
  Time now;
};

}  // namespace olvane::server
