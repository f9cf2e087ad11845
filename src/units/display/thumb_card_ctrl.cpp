/*
 * Fills an orb's thumbnail from an owned record or from a master alone. Both Init overloads only
 * gather the skills to sum up, and InitCardInfo does the drawing for either. The display type
 * decides whether the corner tells the orb's kind, its skill lines, its boost mark or nothing. An
 * owned orb is also kept in the base class, which follows its lock.
 */
#include "units/display/thumb_card_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "model/units/card_skill.h"

namespace olvane {

DEFINE_COMPONENT(ThumbCardCtrl);

Ref<ThumbCardCtrl> ThumbCardCtrl::Create(const Ref<SceneObject>& parent) {
  return Template::Load(TEMPLATE).Instantiate<ThumbCardCtrl>(parent);
}

void ThumbCardCtrl::Init(const Rec<Card>& card, DISPLAY_TYPE type, DECK_ICON deckIcon) {
  RecList<Skill> skills;
  // Skills are gathered only for the type that shows them; for the others the list stays empty.
  if (card && type == DISPLAY_TYPE::Skill) {
    for (const auto& row : card->SkillsInCurrentEvol()) skills.push_back(row->Skill());
  }
  InitCardInfo(card, type, skills, deckIcon);
}

void ThumbCardCtrl::Init(const Rec<UserCard>& userCard, DISPLAY_TYPE type, DECK_ICON deckIcon, bool showEvolFeedCount) {
  userUnit = userCard;
  // The display type and deck icon are still passed on, so that InitCardInfo can hide the sprites
  // of an empty frame.
  if (!userCard || !userCard->Card()) return InitCardInfo(nullptr, type, {}, deckIcon);

  RecList<Skill> skills;
  if (type == DISPLAY_TYPE::Skill) {
    for (const auto& owned : userCard->UserCardSkills()) {
      // A secret skill is left out, so the icon does not give its line away.
      if (!owned->IsSecret()) skills.push_back(owned->Skill());
    }
  }
  // A count of 0 stands for "not wanted" as well as for "none", and both show nothing.
  InitCardInfo(userCard->Card(), type, skills, deckIcon, showEvolFeedCount ? userCard->EvolFeedCount() : 0);
}

void ThumbCardCtrl::InitCardInfo(const Rec<Card>& card, DISPLAY_TYPE type, const RecList<Skill>& skills,
                                 DECK_ICON deckIcon, std::optional<int> evolFeedCount) {
  this->card = card;
  ShowDeckIcon(deckIcon);
  // These two are switched before the null check, so that an empty frame shows neither.
  kindSprite->SetActive(card && type == DISPLAY_TYPE::CardKind);
  skillSprite->SetActive(card && type == DISPLAY_TYPE::Skill);
  if (!card) return;

  // EvolStep 2 with Rarity 4 gives "evol_2_r4".
  raritySprite->SetSprite(Concat("evol_", card->EvolStep, RarityStr()));
  if (type == DISPLAY_TYPE::CardKind) {
    kindSprite->SetSprite(Concat("kind_", ToLower(EnumName(card->KindEnum())), RarityStr()));
  }
  if (type == DISPLAY_TYPE::Boost) viewBoostUI(card);
  if (type == DISPLAY_TYPE::Skill) skillSprite->SetSprite(SkillLineSpriteName(skills));
  // An empty optional compares as less than any number, so it fails this test and is never
  // dereferenced.
  if (evolFeedCount > 0) ShowEvolFeedCount(*evolFeedCount);
  ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Combined, thumbTexture);
}

std::string ThumbCardCtrl::RarityStr() const { return Concat("_r", card->Rarity); }

void ThumbCardCtrl::SetSelectedLeaderIcon() {
  // Sets the mark directly instead of through SetSelected, since the leader has an icon of its own
  // and no number.
  selectedRoot->SetActive(true);
  selectedImage->SetActive(true);
  selectedImage->SetSprite("selectedIcon");
  selectedNumLabel->SetActive(false);
}

std::string ThumbCardCtrl::SkillLineSpriteName(const RecList<Skill>& skills) const {
  // Front, back and reactive.
  std::string lines = "000";
  for (const auto& skill : skills) {
    // DisplayKind is the position in the string, so it must lie from 0 to 2; `at` throws beyond
    // that. Skills of kinds 0 and 2 give "101", and several of one kind still give a single 1.
    if (skill) lines.at(static_cast<int>(skill->DisplayKind())) = '1';
  }
  // The sprites come in two sets by rarity: "101" on a rare orb gives "skill_101_r1_r3".
  const bool upToSuperRare = card->IsNormal() || card->IsRare() || card->IsSuperRare();
  return Concat("skill_", lines, upToSuperRare ? "_r1_r3" : "_r4_r5");
}

void ThumbCardCtrl::ShowEvolFeedCount(int count) {
  evolFeedCountRoot->SetActive(true);
  // 99 shows as "×99", and 100 or more as "×99+".
  evolFeedCountText->SetText(
      Format("×{0}", count > MAX_EVOL_FEED_COUNT ? MAX_OVER_EVOL_FEED_COUNT_TEXT : ToText(count)));
}

}  // namespace olvane
