// Decoding a first full download: 10 MB in 20 tables of mixed numbers and Japanese text; and a run of small maps.

#include <benchmark/benchmark.h>

#include <msgpack.hpp>
#include <random>

#include "bench/limits.h"
#include "net/message_pack_reader.h"

namespace olvane {
namespace {

// Twenty tables of 6800 rows by 12 columns make 1,632,000 cells in the answer.
constexpr int TABLES = 20;
constexpr int ROWS = 6800;
// The names stand in the order in which PackRow packs its values, and their number sets each
// table's array length. A name added here without a value there would leave every table 6800 cells
// short of its header.
const std::vector<std::string> COLUMNS = {"id",    "card_id", "level",  "rarity", "power",      "rate",
                                          "label", "text",    "locked", "mark",   "publish_at", "cost"};
// In UTF-8 these take 6 to 24 bytes, so MessagePack gives each a one-byte header. The longest of
// TEXTS takes 54 bytes, past the 31 that such a header can hold, and so gets a longer one.
const std::vector<std::string> LABELS = {"炎竜", "蒼き月の巫女", "古代樹の守り手", "雷鳴の騎士ガルド"};
const std::vector<std::string> TEXTS = {"", "敵1体にダメージ", "味方全体の攻撃力と魔法防御力を上げる"};

// Packs exactly one value for each of COLUMNS, with no header of its own, since a table is one
// flat array.
void PackRow(msgpack::packer<msgpack::sbuffer>& packer, int id, std::mt19937& random) {
  packer.pack(id).pack(random() % 1'000'000).pack(random() % 120).pack(random() % 5).pack(random() % 30'000);
  packer.pack(random() % 1000 / 7.0).pack(LABELS[random() % LABELS.size()]).pack(TEXTS[random() % TEXTS.size()]);
  packer.pack(random() % 2 == 0).pack_nil().pack(1'700'000'000 + random() % 10'000'000).pack(random() % 40);
}

std::shared_ptr<const std::string> MakeAnswer() {
  // The fixed seed gives the same bytes on every call, so both decoders read identical input.
  std::mt19937 random(1);
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  packer.pack_map(1).pack("_reloads").pack_map(TABLES);
  for (int table = 0; table < TABLES; ++table) {
    // The length must be known before the cells: one for the column count, then the row of names
    // and 6800 rows of 12, so 1 + 6801 * 12 = 81,613 elements.
    packer.pack("table_" + std::to_string(table)).pack_array(1 + (ROWS + 1) * COLUMNS.size()).pack(COLUMNS.size());
    for (const std::string& column : COLUMNS) packer.pack(column);
    for (int id = 1; id <= ROWS; ++id) PackRow(packer, id, random);
  }
  return std::make_shared<const std::string>(buffer.data(), buffer.size());
}

// Pushes and nested answers: many small maps, each with its own keys.
constexpr int MAPS = 50'000;
// MakeMaps pairs these with values by index, and the header it packs for each map promises as many
// pairs as there are names.
const std::vector<std::string> MAP_KEYS = {"id",   "user_id", "guild_id", "kind", "label",     "text",
                                           "rate", "point",   "locked",   "mark", "sended_at", "order"};

std::shared_ptr<const std::string> MakeMaps() {
  std::mt19937 random(1);
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  packer.pack_array(MAPS);
  for (int id = 1; id <= MAPS; ++id) {
    packer.pack_map(MAP_KEYS.size());
    packer.pack(MAP_KEYS[0]).pack(id).pack(MAP_KEYS[1]).pack(random() % 100'000);
    packer.pack(MAP_KEYS[2]).pack(random() % 1000).pack(MAP_KEYS[3]).pack(random() % 5);
    packer.pack(MAP_KEYS[4])
        .pack(LABELS[random() % LABELS.size()])
        .pack(MAP_KEYS[5])
        .pack(TEXTS[random() % TEXTS.size()]);
    packer.pack(MAP_KEYS[6]).pack(random() % 1000 / 7.0).pack(MAP_KEYS[7]).pack(random() % 30'000);
    packer.pack(MAP_KEYS[8]).pack(random() % 2 == 0).pack(MAP_KEYS[9]).pack_nil();
    // The sum is past 32 bits, so this value takes a 64-bit integer, unlike the tables'
    // publish_at.
    packer.pack(MAP_KEYS[10]).pack(1'700'000'000'000 + random() % 10'000'000).pack(MAP_KEYS[11]).pack(id % 40);
  }
  return std::make_shared<const std::string>(buffer.data(), buffer.size());
}

template <class Decoder>
void DecodeMaps(benchmark::State& state, Decoder decode) {
  // Built before the loop, so that packing is not timed. The decoded result is a temporary, so its
  // destruction is timed with the decoding.
  const auto answer = MakeMaps();
  for (auto _ : state) benchmark::DoNotOptimize(decode(answer));
  state.SetBytesProcessed(state.iterations() * answer->size());
  state.counters["MB"] = answer->size() / 1e6;
}

template <class Decoder>
void Decode(benchmark::State& state, Decoder decode) {
  const auto answer = MakeAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(decode(answer));
  state.SetBytesProcessed(state.iterations() * answer->size());
  state.counters["MB"] = answer->size() / 1e6;
}

const auto OURS = [](const std::shared_ptr<const std::string>& bytes) { return MessagePackReader::Unpack(bytes); };
// Given no reference function, msgpack copies the strings into the result's own zone.
const auto PEERS = [](const std::shared_ptr<const std::string>& bytes) {
  return msgpack::unpack(bytes->data(), bytes->size());
};

// Limit: no slower than the peer, which is the reference.
constexpr ShortForm REPEATED{.repetitions = 3};
// The limit finds its reference by name, so the name must match the peer's registration below.
LIMITED_BENCHMARK(
    "Decode/ours", [](benchmark::State& state) { Decode(state, OURS); },
    {TimesLimit("cpu_ms", 1, "Decode/msgpack_cxx")}, REPEATED)
    ->Unit(benchmark::kMillisecond);
LIMITED_BENCHMARK(
    "Decode/msgpack_cxx", [](benchmark::State& state) { Decode(state, PEERS); }, {}, REPEATED)
    ->Unit(benchmark::kMillisecond);
LIMITED_BENCHMARK(
    "DecodeMaps/ours", [](benchmark::State& state) { DecodeMaps(state, OURS); },
    {TimesLimit("cpu_ms", 1, "DecodeMaps/msgpack_cxx")}, REPEATED)
    ->Unit(benchmark::kMillisecond);
LIMITED_BENCHMARK(
    "DecodeMaps/msgpack_cxx", [](benchmark::State& state) { DecodeMaps(state, PEERS); }, {}, REPEATED)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
