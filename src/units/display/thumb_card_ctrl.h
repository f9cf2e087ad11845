/*
 * Declares the orb form of the shared thumbnail, with a corner for its kind or skill lines and an
 * optional count of evolution feeds.
 */
#pragma once

#include <optional>
#include <string>

#include "units/display/thumb_ctrl.h"

namespace olvane {

struct Card;
struct Skill;
struct UserCard;

// The thumbnail of an orb. One whose master is missing shows an empty frame.
class ThumbCardCtrl : public ThumbCtrl {
  COMPONENT(ThumbCardCtrl, ThumbCtrl);

 public:
  // Skill and CardKind each have a sprite of their own, Boost uses the marks of the base class,
  // and None leaves the corner empty.
  NESTED_ENUM(DISPLAY_TYPE, Skill = 0, CardKind = 1, Boost = 2, None = 3);

  static constexpr char TEMPLATE[] = "Card/ThumbCardCtrl";
  // The highest count shown as a number; above it the text below is used.
  static constexpr int MAX_EVOL_FEED_COUNT = 99;
  static constexpr char MAX_OVER_EVOL_FEED_COUNT_TEXT[] = "99+";

  static Ref<ThumbCardCtrl> Create(const Ref<SceneObject>& parent);

  void Init(const Rec<Card>& card, DISPLAY_TYPE type = DISPLAY_TYPE::CardKind, DECK_ICON deckIcon = DECK_ICON::None);
  void Init(const Rec<UserCard>& userCard, DISPLAY_TYPE type = DISPLAY_TYPE::CardKind,
            DECK_ICON deckIcon = DECK_ICON::None, bool showEvolFeedCount = false);
  // Both Init overloads end here. It does not touch `userUnit`, so a direct call leaves the
  // followed lock as it was. A feed count that is empty or 0 is not shown.
  void InitCardInfo(const Rec<Card>& card, DISPLAY_TYPE type, const RecList<Skill>& skills, DECK_ICON deckIcon,
                    std::optional<int> evolFeedCount = {});

  // Reads the stored master, so it needs an orb that has one.
  std::string RarityStr() const;
  void SetSelectedLeaderIcon();

 private:
  std::string SkillLineSpriteName(const RecList<Skill>& skills) const;
  void ShowEvolFeedCount(int count);

  Wired<Sprite> kindSprite{this, "kindSprite"};
  Wired<Sprite> skillSprite{this, "skillSprite"};
  Wired<SceneObject> evolFeedCountRoot{this, "evolFeedCountRoot"};
  Wired<Label> evolFeedCountText{this, "evolFeedCountText"};
  // Null for an empty frame.
  Rec<Card> card;
};

}  // namespace olvane
