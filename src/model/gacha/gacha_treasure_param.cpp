#include "model/gacha/gacha_treasure_param.h"

#include <nlohmann/json.hpp>
#include <string>

#include "base/sequences.h"
#include "model/gacha/gacha_data.h"

namespace olvane {
namespace {

// A cell names a prize in a few tens of bytes. The reader holds tens of bytes for each value of a text, so one of the
// answer's whole size, a value or a level of nesting a byte, would take gigabytes: a longer cell names no prize.
constexpr std::size_t MAX_CELL_BYTES = 1024;

// Each cell travels as a JSON text of its own.
GachaTreasureSheetParam ReadCell(const std::string& text) {
  if (text.size() > MAX_CELL_BYTES) return {};
  const auto cell = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto integer = [&](const char* key) -> std::optional<std::int64_t> {
    const auto found = cell.find(key);
    if (found == cell.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
  };
  return {.item_id = integer("item_id"),
          .rare = static_cast<int>(integer("rare").value_or(0)),
          .amount = integer("amount")};
}

}  // namespace

void GachaTreasureParam::setParseData(const Data& answer) {
  const Data board = answer[GachaData::GACHA_TYPE_TREASURE];
  Hit_mum = board["hit_mum"].ToInt();
  Hit_Rare = board["hit_rare"].ToInt();
  Rounded_count = board["rounded_count"].ToInt();
  Openeds = board["openeds"].As<std::optional<std::vector<int>>>();

  const auto sheets = board["all_sheet"].As<std::vector<std::vector<std::string>>>();
  Sheet1 = Seq::Select(Seq::AtOrNull(sheets, 0), ReadCell);
  Sheet2 = Seq::Select(Seq::AtOrNull(sheets, 1), ReadCell);
}

}  // namespace olvane
