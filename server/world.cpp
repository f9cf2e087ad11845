/*
 * Keeps the game's tables, its random draws and its queue of pushes. The constructor only lists
 * the files of each table; the first use of a table reads them layer by layer, runs its hook and
 * takes a fingerprint. `Changes` and `FingerprintOfChanges` later compare against that fingerprint
 * to find the tables that were altered. Draws go through `Luck`, which `DrawAs` switches between
 * the world's generator and an actor's own.
 */
#include "server/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "server/route.h"
#include "server/table_file.h"
#include "server/text.h"

namespace olvane::server {

World::World(const std::filesystem::path& folder, std::string_view scenarios, Time now, std::uint64_t seed)
    : seed(seed), generator(seed), startedAt(now), bornAt(now), now(now) {
  AddFiles(folder / "tables");
  std::vector<std::string> laid;
  for (std::string_view scenario : Split(scenarios, ',')) LayScenario(folder / "scenarios", scenario, laid, 0);
}

void World::LayScenario(const std::filesystem::path& scenarios, std::string_view name, std::vector<std::string>& laid,
                        int depth) {
  // A scenario that several others stand on is laid once, at its first place. A circle is not
  // caught here, because a name enters `laid` only after its bases; it runs on until the depth
  // passes 8.
  if (name.empty() || name == "default" || std::ranges::find(laid, name) != laid.end()) return;
  // A world that only changes a few cells of another names it in `stands_on`, which is laid first.
  if (depth > 8) throw std::runtime_error(fmt::format("the scenario \"{}\" stands on itself", name));
  const std::filesystem::path overlay = scenarios / name;
  if (!is_directory(overlay)) throw std::runtime_error(fmt::format("there is no scenario \"{}\"", name));
  if (const std::filesystem::path base = overlay / "stands_on"; is_regular_file(base)) {
    const std::string names = ReadFile(base);
    for (std::string_view line : Split(names, '\n')) {
      const std::string_view under = Trim(line);
      if (!under.empty() && under.front() != '#') LayScenario(scenarios, under, laid, depth + 1);
    }
  }
  laid.emplace_back(name);
  AddFiles(overlay);
}

void World::AddFiles(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Later folders append to the same table's list, and that order is the order in which the
    // layers are read.
    if (entry.path().extension() == ".txt") files[entry.path().stem().string()].push_back(entry.path());
  }
}

Table& World::operator[](std::string_view name) {
  if (const auto loaded = tables.find(name); loaded != tables.end()) return loaded->second.table;
  // The table enters `tables` only when it is complete, so a hook that asks for this same table
  // would start loading it anew. Hooks may read other tables: a map keeps references valid while
  // it grows.
  Loaded loaded;
  if (const auto layers = files.find(name); layers != files.end()) {
    for (const auto& file : layers->second) ReadTableFile(ReadFile(file), file.string(), startedAt, loaded.table);
  }
  const auto& hooks = Hooks::Registered().onRowRead;
  if (const auto hook = hooks.find(name); hook != hooks.end()) {
    for (Row& row : loaded.table.All()) hook->second(*this, row);
  }
  // Taken after the hook, so that what the hook fills in does not count as a change.
  loaded.fingerprintOfFiles = Fingerprint(loaded.table.All(), true);
  return tables.emplace(name, std::move(loaded)).first->second.table;
}

bool World::Has(std::string_view name) const { return tables.contains(name) || files.contains(name); }

std::vector<std::string> World::TableNames() const {
  std::set<std::string> names;
  for (const auto& [name, layers] : files) names.insert(name);
  for (const auto& [name, loaded] : tables) names.insert(name);
  return {names.begin(), names.end()};
}

std::int64_t World::Random(std::int64_t low, std::int64_t high) {
  // An empty or single range gives `low` and uses up no draw.
  if (high <= low) return low;
  return low + static_cast<std::int64_t>(Luck()() % static_cast<std::uint64_t>(high - low + 1));
}

bool World::Chance(double probability) {
  constexpr std::int64_t kSteps = 1'000'000;
  // A probability of 0.25 hits on the draws 0 to 249999; 0 never hits and 1 always does.
  return static_cast<double>(Random(0, kSteps - 1)) < probability * kSteps;
}

Row& World::Pick(const Rows& rows) { return rows.at(Random(0, std::ssize(rows) - 1)); }

Row& World::PickWeighted(const Rows& rows, std::string_view weightColumn) {
  std::int64_t total = 0;
  for (const Row& row : rows) total += row[weightColumn].Int();
  // With weights 1 and 3 the roll is 1 to 4: 1 takes the first row, 2 to 4 the second. A row of
  // weight 0 is never taken, as the roll is still above 0 when it is reached. If all weights are 0
  // the roll is 1, no row brings it down, and the call throws.
  std::int64_t roll = Random(1, total);
  for (Row& row : rows) {
    roll -= row[weightColumn].Int();
    if (roll <= 0) return row;
  }
  throw std::runtime_error(fmt::format("no row has a {}", weightColumn));
}

std::string World::RandomToken() {
  // Drawn in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and a seed must give the same token again.
  const std::uint64_t first = Luck()();
  return fmt::format("{:016x}{:016x}", first, Luck()());
}

void World::DrawAs(std::optional<std::string_view> actor, Time at) {
  if (!actor) {
    actorGenerator.reset();
    return;
  }
  auto [last, isFirst] = lastActs.try_emplace(std::string(*actor), at, 0);
  // Acting again for the same moment raises the count, so the draws differ from the first time;
  // another moment starts at 0.
  if (!isFirst) last->second = last->second.first == at ? std::pair(at, last->second.second + 1) : std::pair(at, 0U);
  // A seed_seq keeps 32 bits of each number, so the seed and the moment go in as halves.
  std::seed_seq ofTheAct{static_cast<std::uint32_t>(seed),
                         static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(std::hash<std::string_view>()(*actor)),
                         static_cast<std::uint32_t>(at),
                         static_cast<std::uint32_t>(at >> 32),
                         last->second.second};
  actorGenerator.emplace(ofTheAct);
}

Row* World::Current(std::string_view table, std::string_view from, std::string_view to) {
  for (Row& row : (*this)[table].All()) {
    if (row[from].Int() < now && now < row[to].Int()) return &row;
  }
  return nullptr;
}

void World::Publish(std::string channel, Row message, bool isStamped) {
  // Stamped before any fault applies, so a delayed or reordered push still carries the time at
  // which it was published.
  if (isStamped && !message.Columns().contains("sended_at")) message["sended_at"] = NextStamp();
  Push push{.channel = std::move(channel), .message = std::move(message), .deliverAt = now};
  const auto planned = plannedPushes.find(push.channel);
  if (planned == plannedPushes.end() || planned->second.empty()) return Enqueue(std::move(push));

  const PushFault fault = planned->second.front();
  planned->second.pop_front();
  switch (fault.kind) {
    case PushFault::Kind::Drop: return;
    case PushFault::Kind::Repeat: Enqueue(push); return Enqueue(std::move(push));
    case PushFault::Kind::Delay: push.deliverAt += fault.seconds; return Enqueue(std::move(push));
    case PushFault::Kind::Reorder: heldBack.insert_or_assign(push.channel, std::move(push)); return;
  }
}

void World::Enqueue(Push push) {
  // Copied first, since the push is moved away before the lookup. The held push follows the next
  // one of its channel.
  const std::string channel = push.channel;
  outbox.push_back(std::move(push));
  if (const auto held = heldBack.find(channel); held != heldBack.end()) {
    outbox.push_back(std::move(held->second));
    heldBack.erase(held);
  }
}

std::int64_t World::NextStamp() {
  constexpr std::int64_t kMillisecondsPerSecond = 1000;
  // At second 100 the stamps are 100000, 100001 and so on. They keep rising even if the clock
  // stands still or is set back.
  lastStamp = std::max(lastStamp + 1, now * kMillisecondsPerSecond);
  return lastStamp;
}

void World::PlanPush(std::string channel, PushFault fault) { plannedPushes[std::move(channel)].push_back(fault); }

std::mt19937_64& World::Stream(std::string_view name) {
  if (const auto found = streams.find(name); found != streams.end()) return found->second;
  const std::uint64_t nameHash = std::hash<std::string_view>()(name);
  return streams.emplace(std::string(name), std::mt19937_64(seed ^ nameHash)).first->second;
}

namespace {
constexpr std::string_view kDatesFrom = "_dates_from";
}

Row World::Changes() {
  Row changes{{kDatesFrom, startedAt}};
  for (auto& [name, loaded] : tables) {
    const Rows rows = loaded.table.All();
    // Only tables in memory are looked at, as one that was never read cannot differ from its
    // files.
    if (Fingerprint(rows, true) != loaded.fingerprintOfFiles) changes[name] = rows;
  }
  return changes;
}

std::uint64_t World::FingerprintOfChanges() {
  std::uint64_t hash = 1;
  for (auto& [name, loaded] : tables) {
    const std::uint64_t rows = server::Fingerprint(loaded.table.All(), true);
    if (rows == loaded.fingerprintOfFiles) continue;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    // The name is mixed in, so equal rows in two tables count differently. Tables come in order of
    // name, so the order in which they were read does not matter.
    hash = ((hash ^ std::hash<std::string>()(name)) * kPrime ^ rows) * kPrime;
  }
  return hash;
}

void World::ApplyChanges(const Row& changes) {
  // Must come before the loop, which reads tables from their files and counts their dates from
  // `startedAt`.
  if (const Value& datesFrom = changes[kDatesFrom]; !datesFrom.IsNull()) startedAt = datesFrom.Int();
  for (const auto& [name, rows] : changes.Columns()) {
    if (name == kDatesFrom) continue;
    // Reading the table first records the fingerprint of its files, so the rows put in below still
    // show up as changes the next time they are saved.
    Table& table = (*this)[name];
    table.Clear();
    for (const Value& row : rows.Items()) table.Insert(row.Fields());
  }
}

}  // namespace olvane::server
