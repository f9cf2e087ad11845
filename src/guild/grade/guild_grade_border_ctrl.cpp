/*
 * Fills a guild's grade panel: icon, weekly results, promotion and demotion borders, and rating.
 * Init runs the steps once, and for the player's own guild also listens for reloaded models so
 * that the results stay current. ShowResults and ShowWeekBegun can be called again later, as the
 * guild page does when the week turns. The remaining steps mostly hide parts that do not apply,
 * and none of them shows those parts again, so a panel is meant for one guild.
 */
#include "guild/grade/guild_grade_border_ctrl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/content/template.h"
#include "engine/controls/slider.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/web_page_urls.h"
#include "model/core/model_loader.h"
#include "model/guild/guild.h"
#include "model/guild/guild_grade_border.h"
#include "model/guild/guild_summary.h"
#include "model/masters/grade.h"
#include "model/social/rating_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "social/rating_font.h"

namespace olvane {

// Registers the click handlers by name, so a renamed method has to be renamed here too.
DEFINE_COMPONENT(GuildGradeBorderCtrl, ACTIONS(OnClickRt, OnClickReward, OnClickRanking));

void GuildGradeBorderCtrl::Init(const Rec<Guild>& guild) {
  ShowGradeIcon(*guild);
  ShowResults(guild->GuildSummary());
  // The player's own guild's summary comes again with any answer once the server's figures have moved (a battle's
  // result, the week begun on Monday, a new term): the panel left open shows that one, as a panel made now would.
  if (guild->IsMyGuild() && !followsSummary) {
    // Set before subscribing, so that another Init does not add a second listener.
    followsSummary = true;
    // Keeps the guild's id and not its summary, because a reload can put a new record in place of
    // the old; the lookup below then finds the present one.
    ModelLoader::Reloaded().Add(this, [this, id = guild->Id](const std::vector<std::string>& reloaded) {
      if (std::ranges::find(reloaded, "guild_summaries") == reloaded.end()) return;
      if (const Rec<GuildSummary> now = GuildSummary::FirstBy("GuildId", id)) ShowResults(now);
    });
  }
  ShowBorders(*guild);
  if (!guild->IsMyGuild()) {
    buttonRoot->SetActive(false);
    // The hidden button row leaves a gap of its own height, so the background gives up those 90
    // units.
    KsCommon::Grow(bgSprite, -RATING_BUTTON_ROOT_HEIGHT);
  }
  ShowRating(guild);
}

void GuildGradeBorderCtrl::ShowResults(const Rec<GuildSummary>& summary) {
  // Without a summary the labels keep what they show.
  if (!summary) return;
  winCountLabel->SetText(std::to_string(summary->WeeklyWinsCount));
  loseCountLabel->SetText(std::to_string(summary->WeeklyLosesCount));
  drawCountLabel->SetText(std::to_string(summary->WeeklyDrawsCount));
  // The shown guild's own term, which a player outside any guild can read too.
  countDaysLabel->SetText(summary->BattleTermFrom.ToString(DATE_FORMAT) + "〜" +
                          summary->BattleTermTo.ToString(DATE_FORMAT));
}

// The term's dates stay as they are; only ShowResults writes them.
void GuildGradeBorderCtrl::ShowWeekBegun() {
  winCountLabel->SetText("0");
  loseCountLabel->SetText("0");
  drawCountLabel->SetText("0");
}

void GuildGradeBorderCtrl::ShowGradeIcon(const Guild& guild) {
  const Rec<Grade> grade = guild.Grade();
  const std::string name = grade ? grade->Name : "";
  if (name == "z" || name == "s") {
    gradeIconSprite->SetActive(false);
    // These two grades use an effect object in place of the flat sprite, which is why the sprite
    // is hidden first.
    KsCommon::AddChild(effectGradeIconRoot,
                       Template::Load(name == "z" ? "GradeIcon/GradeIconZ" : "GradeIcon/GradeIconS"));
    return;
  }
  // A grade named "A" gives the sprite "guild_grade_a".
  gradeIconSprite->SetSprite("guild_grade_" + ToLower(name));
}

void GuildGradeBorderCtrl::ShowBorders(const Guild& guild) {
  // A grade without borders neither promotes nor demotes.
  const Rec<GuildGradeBorder> border = guild.GuildGradeBorder();
  const int demotion = border ? border->DemotionBorder : MIN_DEMOTION_BORDER;
  const int promotion = border ? border->PromotionBorder : MAX_PROMOTION_BORDER;
  if (demotion <= MIN_DEMOTION_BORDER) {
    demotionIconObj->SetActive(false);
    demotionBorderSlider->Object()->SetActive(false);
  } else {
    // Borders are percentages and the slider runs from 0 to 1: a demotion border of 20 gives 0.2.
    demotionBorderSlider->SetValue(static_cast<float>(demotion) / 100);
  }
  if (promotion >= MAX_PROMOTION_BORDER) {
    promotionIconObj->SetActive(false);
    promotionBorderSlider->Object()->SetActive(false);
  } else {
    // Measured from the opposite end to the demotion border: a promotion border of 70 gives 1 -
    // 0.7 = 0.3.
    promotionBorderSlider->SetValue(1 - static_cast<float>(promotion) / 100);
  }
  gradeBorderSlider->SetValue(guild.GradeBorderRate());
}

void GuildGradeBorderCtrl::ShowRating(const Rec<Guild>& guild) {
  // A guild with a dummy rating keeps the default label, and no rank or difference is written.
  if (guild->ApplyDummyRating) return;
  ratingDefaultLabel->SetActive(false);
  ratingLabel->SetText(std::to_string(guild->Rating));
  RatingFont::ChangeFont(guild->Rating, ratingLabel);
  if (Guild::IsDiffRating(guild)) {
    // A difference of 1 takes the up arrow, one of -1 the down arrow.
    arrowSprite->SetSprite(guild->DiffRating < 1 ? KEY_ICO_RT_DOWN : KEY_ICO_RT_UP);
    ratingDiffLabel->SetText(Guild::GetDiffRatingWithSign(guild));
    for (const Ref<SceneObject>& part : ratingWidgetList) part->SetActive(true);
  }
  ratingRankLabel->SetText(Guild::GetRank(guild));
  // Comes last, since the texts and parts set above change the widths that the table lays out.
  ratingTable->Reposition();
}

void GuildGradeBorderCtrl::OnClickRt() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_RATING_INFO()); }

void GuildGradeBorderCtrl::OnClickReward() {
  // Without a current rating term the player gets an alert and the rewards page is not opened.
  if (!RatingSetting::HasCurrentModel()) {
    KsDialogManager::ShowAlertDialog("Rt期間外のため表示できません");
    return;
  }
  PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_RATING_REWARDS());
}

void GuildGradeBorderCtrl::OnClickRanking() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_RATING_RANKINGS()); }

}  // namespace olvane
