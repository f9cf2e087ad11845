/*
 * Draws a hint for a page and builds the paths of its pictures.
 */
#include "model/home/hint.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/sampling.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Hint, "hints", COLUMNS(Id, Chara, Face, Page, Text));

Rec<Hint> Hint::Sample(PAGE page) {
  return Extentions::WeightedSample(Where([&](const Hint& hint) { return hint.PageEnum() == page; }));
}

std::string Hint::CharaName() const {
  // 0 is no CHARA value, so it is handled before the cast.
  if (Chara == 0) return "Hero";
  return IsDevil() ? "maou" : EnumName(static_cast<CHARA>(Chara));
}

std::string Hint::MainTexture() const {
  // Only the face is lowercased: Chara 0 with Face 1 gives "Story/Hero_normal".
  return Concat("Story/", CharaName(), "_", ToLower(EnumName(static_cast<FACE>(Face))));
}

std::string Hint::FukidashiTexture() const { return "Story/hukidashi_" + CharaName(); }

}  // namespace olvane
