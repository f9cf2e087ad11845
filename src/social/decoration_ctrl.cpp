/*
 * Builds the scene objects of a medal from a title or a trophy record. Each `Init` passes the
 * inner record and the placing to a coroutine that waits for the picture, then `Build` sorts the
 * medal into a family. Except for the plain family, DecorationUtil supplies a setting,
 * `Instantiate` makes its template under this control, and the branch fills in numbers and glows.
 * The picture has to come first, because its size is used to lay out the medal.
 */
#include "social/decoration_ctrl.h"

#include "assets/image_download_manager.h"
#include "assets/resource_util.h"
#include "base/format.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/guild/guild_trophy.h"
#include "model/guildbattle/league_grade.h"
#include "model/social/title.h"
#include "model/social/trophy.h"
#include "model/social/user_title.h"
#include "social/decoration_item.h"

namespace olvane {
namespace {

// Set only on the bare picture of `BuildPlain`, which has no template to give it a depth.
constexpr int PLAIN_DEPTH = 100;

using MedalSetting = DecorationUtil::DecorationSetting;

// Joins the kinds of titles and trophies into one set, so that a single `Build` serves both record
// types.
enum class Family { Others, League, Bravery, Region, Ryugeki, Raid, Tournament };

// The names differ between the two enums: a Ranking title becomes Ryugeki and a RescueRanking
// title becomes Raid. A kind without a case falls to Others and is drawn as its picture alone.
Family FamilyOf(const Title& title) {
  switch (title.KindEnum()) {
    case Title::KIND::League: return Family::League;
    case Title::KIND::Bravery: return Family::Bravery;
    case Title::KIND::Region: return Family::Region;
    case Title::KIND::Ranking: return Family::Ryugeki;
    case Title::KIND::RescueRanking: return Family::Raid;
    case Title::KIND::Tournament: return Family::Tournament;
    default: return Family::Others;
  }
}

// A guild's bravery medal has no frame of its own.
Family FamilyOf(const Trophy& trophy) {
  // Neither Bravery nor Raid is returned here, so those branches of `Build` run for titles only.
  switch (trophy.KindEnum()) {
    case Trophy::KIND::League: return Family::League;
    case Trophy::KIND::Region: return Family::Region;
    case Trophy::KIND::Ranking: return Family::Ryugeki;
    case Trophy::KIND::Tournament: return Family::Tournament;
    default: return Family::Others;
  }
}

// `fontPath` leads to a template that names the font, not to the font itself. When nothing is
// found, the label keeps both the font and the size it has; the size is never changed alone.
void SetFont(const Ref<Label>& label, const std::string& fontPath, int size) {
  const std::string font = DecorationUtil::getFont(fontPath);
  if (font.empty()) return;
  label->SetFontSize(size);
  label->SetFont(font);
}

// `hideEffect` wins over the setting: a bravery medal placed first asks for both glows, yet gets
// neither when it is set. With `withRank1` false the second glow is left as the template has it.
// Both objects are optional in a template, hence the null checks.
void ShowEffects(const DecorationItem& item, const MedalSetting& setting, bool hideEffect, bool withRank1) {
  if (item.Effect()) item.Effect()->SetActive(setting.showEffect && !hideEffect);
  if (withRank1 && item.EffectRank1()) item.EffectRank1()->SetActive(setting.showEffectRank1 && !hideEffect);
}

// Wraps the number in the signs of the format, so 12 becomes ".12,".
std::string EventTitle(int eventNumber) { return Format(DecorationCtrl::NAME_EVENT_TITLE, eventNumber); }

}  // namespace

DEFINE_COMPONENT(DecorationCtrl);

Ref<DecorationCtrl> DecorationCtrl::Create(const Ref<SceneObject>& parent) {
  return ResourceUtil::LoadTemplate(TEMPLATE).Instantiate<DecorationCtrl>(parent);
}

void DecorationCtrl::Init(const Rec<UserTitle>& userTitle, bool hideEffect) {
  if (userTitle) LoadTitle(userTitle->Title(), userTitle->Rank, hideEffect);
}

void DecorationCtrl::Init(const Rec<GuildTrophy>& guildTrophy, bool hideEffect) {
  if (guildTrophy) LoadTrophy(guildTrophy->Trophy(), guildTrophy->Rank, hideEffect);
}

// Needs no null check of its own, since `LoadTrophy` ends at once on a null trophy.
void DecorationCtrl::Init(const Rec<Trophy>& trophy, int placing, bool hideEffect) {
  LoadTrophy(trophy, placing, hideEffect);
}

// The record is taken by value so that the coroutine frame holds it across the wait; a reference
// could dangle once the caller has returned.
Routine DecorationCtrl::LoadTitle(Rec<Title> title, int placing, bool hideEffect) {
  if (!title) co_return;
  const std::shared_ptr<Texture> texture = co_await ImageDownloadManager::LoadTexture(title);
  Build(title, true, texture, placing, hideEffect);
}

Routine DecorationCtrl::LoadTrophy(Rec<Trophy> trophy, int placing, bool hideEffect) {
  if (!trophy) co_return;
  const std::shared_ptr<Texture> texture = co_await ImageDownloadManager::LoadTexture(trophy);
  Build(trophy, false, texture, placing, hideEffect);
}

// Works for any record with `KindEnum`, `EventNumber` and `LeagueGrade`; the overload of
// `FamilyOf` is picked by the record type.
template <class Medal>
void DecorationCtrl::Build(const Rec<Medal>& medal, bool isTitle, std::shared_ptr<Texture> texture, int placing,
                           bool hideEffect) {
  // Without a picture nothing is built, not even the empty frame.
  if (!texture) return;
  // A missing number becomes 0. League, bravery, raid and tournament take 0 as no edition, while
  // region and Ryugeki write whatever number they get.
  const int eventNumber = medal->EventNumber.value_or(0);
  switch (FamilyOf(*medal)) {
    case Family::League:
      return BuildLeague(DecorationUtil::GetDecorationSettingForLeague(medal->LeagueGrade(), eventNumber, placing),
                         texture, eventNumber, hideEffect);
    case Family::Bravery: {
      // The optional is read unchecked because the bravery rule returns a setting for every
      // placing, as do the region and Ryugeki rules below. A rule that starts to return none needs
      // a check like the one in `BuildLeague`.
      const MedalSetting setting = *DecorationUtil::GetDecorationSettingForBravery(placing);
      const Ref<DecorationItem> item = Instantiate(setting, texture);
      if (eventNumber != 0) item->EventNumLabel()->SetText(EventTitle(eventNumber));
      return ShowEffects(*item, setting, hideEffect, true);
    }
    case Family::Region: {
      const Ref<DecorationItem> item = Instantiate(*DecorationUtil::GetDecorationSettingForRegion(), texture);
      item->EventNumLabel()->SetText(EventTitle(eventNumber));
      return;
    }
    case Family::Ryugeki: {
      const MedalSetting setting = *DecorationUtil::GetDecorationSettingForRyugeki(eventNumber, placing);
      const Ref<DecorationItem> item = Instantiate(setting, texture);
      SetFont(item->EventNumLabel(), setting.eventNumFont, setting.eventNumFontSize);
      item->EventNumLabel()->SetText(EventTitle(eventNumber));
      return;
    }
    case Family::Raid:
    case Family::Tournament: {
      const bool isRaid = FamilyOf(*medal) == Family::Raid;
      const MedalSetting setting = isRaid ? DecorationUtil::GetDecorationSettingForRaid(eventNumber, placing)
                                          : DecorationUtil::GetDecorationSettingForTournament(eventNumber, placing);
      const Ref<DecorationItem> item = Instantiate(setting, texture);
      if (eventNumber != 0) item->EventNumLabel()->SetText(EventTitle(eventNumber));
      // Tournament places 1 to 3 have templates of their own and get no number; from 4 on the
      // placing is written out.
      if (!isRaid && placing >= 4) item->RankLabel()->SetText(std::to_string(placing));
      return ShowEffects(*item, setting, hideEffect, false);
    }
    case Family::Others: return BuildPlain(texture);
  }
  (void)isTitle;
}

// The template's root must carry a DecorationItem, since the item is used without a check. The
// medal is centred on the control and its picture takes the texture's own size.
Ref<DecorationItem> DecorationCtrl::Instantiate(const MedalSetting& setting, const std::shared_ptr<Texture>& texture) {
  const Ref<SceneObject> medal = ResourceUtil::InstantiateTemplate(setting.templatePath, Object());
  medal->SetLocalPosition(Vec3(0));
  const Ref<DecorationItem> item = medal->Get<DecorationItem>();
  item->BgTexture()->SetTexture(texture);
  item->BgTexture()->SetSize(texture->Size());
  return item;
}

void DecorationCtrl::BuildLeague(const std::optional<MedalSetting>& setting, const std::shared_ptr<Texture>& texture,
                                 int eventNumber, bool hideEffect) {
  // No setting means an unknown or missing grade, and then no medal is drawn.
  if (!setting) return;
  const Ref<DecorationItem> item = Instantiate(*setting, texture);
  const Ref<Label>& rank = item->RankLabel();
  // Set even when empty: for grade z in places 1 to 3 this blanks the label, and the font step
  // below is skipped.
  rank->SetText(setting->rankStr);
  if (!setting->rankFont.empty()) {
    SetFont(rank, setting->rankFont, setting->rankFontSize);
    if (setting->resetFontColor) rank->SetColor(Color::White());
  }
  item->EventNumLabel()->Object()->SetActive(eventNumber != 0);
  if (eventNumber != 0) item->EventNumLabel()->SetText(EventTitle(eventNumber));
  ShowEffects(*item, *setting, hideEffect, true);
}

void DecorationCtrl::BuildPlain(const std::shared_ptr<Texture>& texture) {
  const Ref<Picture> picture = SceneObject::Create("Texture", Object())->AddComponent<Picture>();
  picture->SetDepth(PLAIN_DEPTH);
  picture->SetTexture(texture);
  picture->SetSize(texture->Size());
}

}  // namespace olvane
