/*
 * Declares the panel that shows a guild's grade, weekly results, borders and rating. Its owner
 * creates it, calls Init once with the guild, and may later call ShowWeekBegun to clear the week's
 * counts and ShowResults to write new ones. The widgets are found by name in the panel's scene
 * object.
 */
#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

struct GuildSummary;

class Label;
class Slider;
class Sprite;
class Table;
struct Guild;

// A guild's grade: its icon, the week's results, where it stands between the borders, and its rating.
class GuildGradeBorderCtrl : public Component {
  COMPONENT(GuildGradeBorderCtrl, Component);

 public:
  // The two limits also mean "no border": a demotion border at 0 or a promotion border at 100
  // hides its slider and icon.
  static constexpr int MIN_DEMOTION_BORDER = 0;
  static constexpr int MAX_PROMOTION_BORDER = 100;
  static constexpr float RATING_BUTTON_ROOT_HEIGHT = 90;
  // Month and day without leading zeros, then the short weekday in brackets.
  static constexpr char DATE_FORMAT[] = "M/d(ddd)";
  static constexpr char KEY_ICO_RT_UP[] = "ico_rt_up";
  static constexpr char KEY_ICO_RT_DOWN[] = "ico_rt_down";

  // The guild must not be null, as it is read at once.
  void Init(const Rec<Guild>& guild);
  void OnClickRt();
  void OnClickReward();
  void OnClickRanking();
  // The week's results and the term's dates, of the summary of the guild's battles.
  void ShowResults(const Rec<GuildSummary>& summary);
  // A week just begun has seen no battle.
  void ShowWeekBegun();

 private:
  void ShowGradeIcon(const Guild& guild);
  void ShowBorders(const Guild& guild);
  void ShowRating(const Rec<Guild>& guild);

  // True once the panel listens for reloaded summaries.
  bool followsSummary = false;

  Wired<Sprite> gradeIconSprite{this, "gradeIconSprite"};
  Wired<SceneObject> effectGradeIconRoot{this, "effectGradeIconRoot"};
  Wired<Label> winCountLabel{this, "winCountLabel"};
  Wired<Label> loseCountLabel{this, "loseCountLabel"};
  Wired<Label> drawCountLabel{this, "drawCountLabel"};
  Wired<Label> countDaysLabel{this, "countDaysLabel"};
  Wired<Slider> gradeBorderSlider{this, "gradeBorderSlider"};
  Wired<Slider> demotionBorderSlider{this, "demotionBorderSlider"};
  Wired<SceneObject> demotionIconObj{this, "demotionIconObj"};
  Wired<Slider> promotionBorderSlider{this, "promotionBorderSlider"};
  Wired<SceneObject> promotionIconObj{this, "promotionIconObj"};
  Wired<Table> ratingTable{this, "ratingTable"};
  // Stays visible until a real rating replaces it.
  Wired<Label> ratingDefaultLabel{this, "ratingDefaultLabel"};
  Wired<Label> ratingLabel{this, "ratingLabel"};
  Wired<Label> ratingDiffLabel{this, "ratingDiffLabel"};
  Wired<Sprite> arrowSprite{this, "arrowSprite"};
  // The parts that show a rating change, switched on together.
  WiredList<SceneObject> ratingWidgetList{this, "ratingWidget"};
  Wired<Label> ratingRankLabel{this, "ratingRankLabel"};
  Wired<SceneObject> buttonRoot{this, "buttonRoot"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
};

}  // namespace olvane
