/*
 * Copies the scratch part of a draw's answer into plain fields, the totals and fever flags from
 * its top level and the lists for each scratch from the nested sheet.
 */
#include "model/gacha/gacha_scratch_param.h"

#include "model/gacha/gacha_data.h"

namespace olvane {

void GachaScratchParam::setParseData(const Data& answer) {
  const Data regular = answer[GachaData::GACHA_TYPE_SCRATCH];
  // The regular key wins when both have a value; the collaboration's is read only without it.
  const Data scratch = regular.HasValue() ? regular : answer[GachaData::GACHA_TYPE_COLLABO_SCRATCH];
  HasPoint = scratch["has_point"].ToInt();
  TotalPoint = scratch["total_point"].ToInt();
  InBeforeFever = scratch["in_before_fever"].ToBool();
  InCurrentFever = scratch["in_current_fever"].ToBool();
  InAfterFever = scratch["in_after_fever"].ToBool();
  NextFeverNeedPoint = scratch["next_fever_need_point"].ToInt();

  const Data sheet = scratch["sheet"];
  Rank = sheet["rank"].ToInt();
  GetPoints = sheet["get_points"].As<std::vector<int>>();
  GetPointRanks = sheet["get_point_ranks"].As<std::vector<int>>();
}

}  // namespace olvane
