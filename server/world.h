#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/calendar.h"
#include "server/table.h"

namespace olvane::server {

// A message for the long polls of a channel. It is not handed out before `deliverAt`.
struct Push {
  std::string channel;
  Row message;
  Time deliverAt = 0;
};

// What a test makes happen to the next push of a channel.
struct PushFault {
  enum class Kind { Drop, Repeat, Delay, Reorder };
  Kind kind = Kind::Drop;
  Time seconds = 0;  // of a delay
};

// Everything the server knows: the tables of all players, the time, and its luck.
class World {
 public:
  // `scenarios` names folders of `folder`/scenarios, separated by commas; they lie over the tables in that order. A
  // scenario whose folder has a `stands_on` file (a name a line) brings those worlds under it.
  World(const std::filesystem::path& folder, std::string_view scenarios, Time now, std::uint64_t seed);

  // A table is read at its first use. One without a file starts empty.
  Table& operator[](std::string_view name);
  bool Has(std::string_view name) const;
  std::vector<std::string> TableNames() const;

  Time Now() const { return now; }
  // When this world was made, which the actors' schedules count from.
  Time BornAt() const { return bornAt; }
  Time Today() const { return StartOfDay(now); }
  void SetNow(Time time) { now = time; }
  // The first row of `table` whose term, from the date in column `from` to the one in `to`, holds the clock. Neither
  // end belongs to the term.
  Row* Current(std::string_view table, std::string_view from, std::string_view to);

  // Both ends are included.
  std::int64_t Random(std::int64_t low, std::int64_t high);
  bool Chance(double probability);
  Row& Pick(const Rows& rows);
  Row& PickWeighted(const Rows& rows, std::string_view weightColumn);
  std::string RandomToken();
  // While an actor acts, the luck above is its own: drawn from the world's seed, the actor's name, the moment it acts
  // for and how many times it acted for that moment before (as a test steps it by hand), and never from how many draws
  // the player's requests made. Ended by passing no name.
  void DrawAs(std::optional<std::string_view> actor, Time at = 0);

  // Queues the message for the channel's polls, stamping its "sended_at" unless it has one or `isStamped` is false.
  void Publish(std::string channel, Row message, bool isStamped = true);
  std::list<Push>& Outbox() { return outbox; }
  // Rising with every call, in milliseconds of the clock: the stamp of a push, and of an answer that a push may race.
  std::int64_t NextStamp();
  // The next push of `channel` is dropped, sent twice, held back, or sent after the one that follows it.
  void PlanPush(std::string channel, PushFault fault);

  // A generator of its own for each name, seeded by the world's seed and the name, so that one actor's draws leave
  // another's schedule alone.
  std::mt19937_64& Stream(std::string_view name);
  // When each actor acts next, by name; see population.h.
  std::map<std::string, Time, std::less<>>& ActorSchedule() { return actorSchedule; }
  bool actorsPaused = false;
  // While the actors are stepped by hand: an actor whose players keep moments of their own lets the next of them act
  // now, as one step of it acts once.
  bool actorsStepped = false;
  // While the actors catch up on moments that a jump of the clock passed over.
  bool actorsCatchingUp = false;
  // While engaged, each act of the other players that changed the world, as a line: who acted, at which second of the
  // world's life, and a digest of what the act published (see population.h). Runs of one seed compare them.
  std::optional<std::vector<std::string>> movesJournal;
  // In a world of strangers, what every other player writes (see strangers.h).
  std::optional<std::string> strangersText;

  // The tables that differ from their files, by name, and the moment from which the files' dates count. The other
  // tables are left out, so that they follow their files; their dates stay those of the first start.
  Row Changes();
  // Changes whenever a cell of a table that differs from its files does: a table first read as its files give it adds
  // nothing, so that a look into the world that changes nothing leaves it as it was.
  std::uint64_t FingerprintOfChanges();
  // Before any table is read.
  void ApplyChanges(const Row& changes);

 private:
  void LayScenario(const std::filesystem::path& scenarios, std::string_view name, std::vector<std::string>& laid,
                   int depth);

  struct Loaded {
    Table table;
    std::uint64_t fingerprintOfFiles = 0;
  };

  void AddFiles(const std::filesystem::path& folder);

  std::map<std::string, std::vector<std::filesystem::path>, std::less<>> files;
  std::map<std::string, Loaded, std::less<>> tables;
  void Enqueue(Push push);

  std::list<Push> outbox;
  std::map<std::string, std::list<PushFault>, std::less<>> plannedPushes;
  std::map<std::string, Push, std::less<>> heldBack;
  std::map<std::string, std::mt19937_64, std::less<>> streams;
  std::map<std::string, Time, std::less<>> actorSchedule;
  std::int64_t lastStamp = 0;
  std::uint64_t seed;
  std::mt19937_64 generator;
  std::optional<std::mt19937_64> actorGenerator;
  // By actor: the last moment it acted for, and how many times it acted for it.
  std::map<std::string, std::pair<Time, std::uint32_t>, std::less<>> lastActs;
  std::mt19937_64& Luck() { return actorGenerator ? *actorGenerator : generator; }
  Time startedAt;  // "now" and "today" in the files count from here
  Time bornAt;
  Time now;
};

}  // namespace olvane::server
