// The rows of the planned battle order, which the preparation shows before the members are matched.

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/button.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/transform_util.h"
#include "guildbattle/live/member_hearts_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "model/guild/guild_user.h"
#include "model/guild/rookie.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/livebattle/guild_member_list_item.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/labels/access_time_label.h"
#include "shell/popups/popup_manager.h"

namespace olvane {
namespace {

// The last index in front, not the number of members there: indexes 0 to 4 make five.
constexpr int FRONT_INDEX_NUMBER = 4;
constexpr float SUM_SPRITE_DEFAULT_X = 81;
constexpr float SUM_LABEL_DEFAULT_X = 160;
constexpr float POSITION_ROOT_DEFAULT_X = 418;
constexpr float FRAME_ADD_SIZE_Y = 40;
constexpr float BACKHOPE_ROOT_DEFAULT_Y = -147;
constexpr float HEART_BADGE_ADD_X = 4;
constexpr float HEART_BADGE_DEFAULT_Y = 2;

// A part that the row does not have is passed over, so one list of names can serve rows that
// differ.
void Activate(const Ref<SceneObject>& row, std::string_view path, bool shown) {
  if (const auto found = row->FindById(path)) found->SetActive(shown);
}

Ref<Label> LabelOf(const Ref<SceneObject>& row, std::string_view id) {
  const auto found = row->FindById(id);
  return found ? found->Get<Label>() : nullptr;
}

bool IsFrontRow(const GuildMemberListItem& record) { return record.Index <= FRONT_INDEX_NUMBER; }

int Place(const GuildMemberListItem& record) {
  // Places count from 1 separately in front and back: index 4 is fifth in front, and index 5 is
  // first at the back.
  return IsFrontRow(record) ? record.Index + 1 : record.Index - FRONT_INDEX_NUMBER;
}

bool IsOwn(const GuildMemberListItem& record) {
  const Rec<GuildUser> me = User::Me()->GuildUser();
  // While the user has no guild member record, no row counts as their own.
  return me && me->Id == record.GuildUserId;
}

void Grow(const Ref<SceneObject>& row, std::string_view id, float by) {
  if (const auto found = row->FindById(id)) {
    if (const auto sprite = found->Get<Sprite>()) KsCommon::Grow(sprite, by);
  }
}

// A name with its resonance mark just after it.
void ShowBreak(const Ref<SceneObject>& row, std::string_view labelId, std::string_view badgeId, std::int64_t beastId,
               const std::string& sprite) {
  // The text is the dragon's name, looked up by beastId; only the mark, passed in as a sprite
  // name, comes from the break itself.
  const Ref<Label> label = LabelOf(row, labelId);
  const Rec<Beast> beast = Beast::Find(beastId);
  label->SetText(beast ? beast->Label : "");
  // Switched on explicitly, because a label for an empty slot may be hidden, as the second sub
  // break's is further down.
  label->Object()->SetActive(true);
  const Ref<SceneObject> badge = row->FindById(badgeId);
  badge->SetActive(!sprite.empty());
  if (sprite.empty()) return;
  badge->Get<Sprite>()->SetSprite(sprite);
  // Measured after the text is set: a name printed 110 wide puts the mark at x 114.
  badge->SetLocalPosition({label->PrintedSize().x + HEART_BADGE_ADD_X, HEART_BADGE_DEFAULT_Y, 0});
}

}  // namespace

Ref<SceneObject> MemberListItemCtrl::IconTexture() const { return Object()->FindById("iconTexture"); }

void MemberListItemCtrl::InitBeforeMatching(const Rec<GuildMemberListItem>& record) {
  const Ref<SceneObject> row = Object();
  nameLabel->SetText(record->Label);
  if (const auto sum = row->FindById("atkDfnSumSprite")) {
    sum->Get<Sprite>()->SetSprite("member_list_total_parameter_long_header");
    sum->SetLocalX(SUM_SPRITE_DEFAULT_X);
  }
  // The total is grouped by thousands, so 1234567 reads 1,234,567. The colour tag is left open and
  // so covers the whole number.
  atkDfnSumLabel->SetText(Format("[fffaae]{0:#,0}", record->TotalAtkDfn));
  atkDfnSumLabel->Object()->SetLocalX(SUM_LABEL_DEFAULT_X);
  if (const auto position = row->FindById("positionRoot")) position->SetLocalX(POSITION_ROOT_DEFAULT_X);
  frontBadge->SetActive(IsFrontRow(*record));
  backBadge->SetActive(!IsFrontRow(*record));
  LabelOf(row, "rankLabel")->SetText(Format("{0}位で参加予定", Place(*record)));
  const bool own = IsOwn(*record);
  Activate(row, "yell", own);
  youMark->SetActive(own);
  for (const char* button : {"yellButton", "yellButtonAlready", "noRemainYellButton"}) Activate(row, button, !own);
  // Grow adds to the size the sprite has now, so this method is meant to run once on a row:
  // another call would add 40 to both frames again.
  Grow(row, "selfFrameSprite", FRAME_ADD_SIZE_Y);
  selfFrame->SetActive(own);
  frame->SetActive(!own);
  rookieBadge->SetActive(record->IsRookie);
  // Being a rookie is not enough for the bonus mark: the member's total of attack and defence is
  // weighed as well.
  Activate(row, "rookieBonus", Rookie::IsRookiePowerBonus(record->IsRookie, record->TotalAtkDfn));
  // The order is only planned at this point, so the parts about AP, joining and breaks have
  // nothing to tell yet.
  for (const char* hidden : {"aP", "joinedBadge", "heartsRoot"}) Activate(row, hidden, false);
  Activate(row, "loginRoot", true);
  AccessTimeLabel::Show(*LabelOf(row, "loginLabel"), record->AccessAt);
  // The wish for a place at the back is shown on every row that has this part, with a text for
  // either answer.
  if (const auto wish = row->FindById("backHopeRoot")) {
    wish->SetLocalY(BACKHOPE_ROOT_DEFAULT_Y);
    wish->SetActive(true);
  }
  LabelOf(row, "backHopeLabel")->SetText(record->WantBack ? "[FFFD6E]後衛希望あり[-]" : "後衛希望なし");
  Grow(row, "frame", FRAME_ADD_SIZE_Y);
}

// A member whose deck selects no dragon break, or no sub break, keeps the slots empty.
void MemberListItemCtrl::InitBeforeMatchingDragon(const Rec<GuildMemberListItem>& record,
                                                  const Rec<GuildBattleSchedule>& schedule, DateTime dateTime,
                                                  bool isSub) {
  const Ref<SceneObject> row = Object();
  nameLabel->SetText(record->Label);
  if (const auto position = row->FindById("positionRoot")) position->SetLocalX(POSITION_ROOT_DEFAULT_X);
  frontBadge->SetActive(IsFrontRow(*record));
  backBadge->SetActive(!IsFrontRow(*record));
  LabelOf(row, "rankLabel")->SetText(Format("{0}位で参加予定", Place(*record)));
  const bool own = IsOwn(*record);
  selfFrame->SetActive(own);
  frame->SetActive(!own);
  rookieBadge->SetActive(record->IsRookie);
  // One row layout serves both lists, and isSub decides which of the two groups is seen.
  Activate(row, "heartsRoot", !isSub);
  Activate(row, "subbreakRoot", isSub);

  const auto& hearts = record->Hearts;
  const auto& subbreaks = record->Subbreaks;
  if (!isSub && !hearts.empty()) {
    const Rec<Heart> first = Heart::Find(hearts[0]->HeartId);
    // The name and the mark have different sources: if the heart's record is missing, the dragon's
    // name still appears, without a mark.
    ShowBreak(row, "firstHeartLabel", "firstHeartBadge", hearts[0]->BeastId,
              first ? Heart::HeartResonanceIconSpriteName(first->ResonanceKindEnum()) : "");
    // The second slot is switched either way, so its parts do not stay visible for a member with a
    // single break.
    const bool two = hearts.size() == 2;
    Activate(row, "secondHeartYetSprite", two);
    Activate(row, "secondHeartValue", two);
    if (two) {
      const Rec<Heart> second = Heart::Find(hearts[1]->HeartId);
      ShowBreak(row, "secondHeartLabel", "secondHeartBadge", hearts[1]->BeastId,
                second ? Heart::HeartResonanceIconSpriteName(second->ResonanceKindEnum()) : "");
    }
  }
  if (isSub && !subbreaks.empty()) {
    // Shown only once there is a first sub break, so that an empty slot carries no headline.
    Activate(row, "firstSubbreakYetSprite", true);
    const Rec<Subbreak> first = Subbreak::Find(subbreaks[0]->SubbreakId);
    ShowBreak(row, "firstSubbreakLabel", "firstSubbreakBadge", subbreaks[0]->BeastId,
              first ? Subbreak::HeartResonanceIconSpriteName(first->ResonanceKindEnum()) : "");
    const bool two = subbreaks.size() == 2;
    Activate(row, "secondSubbreakYetSprite", two);
    if (two) {
      const Rec<Subbreak> second = Subbreak::Find(subbreaks[1]->SubbreakId);
      ShowBreak(row, "secondSubbreakLabel", "secondSubbreakBadge", subbreaks[1]->BeastId,
                second ? Subbreak::HeartResonanceIconSpriteName(second->ResonanceKindEnum()) : "");
    } else {
      // Here the label itself is switched off, where the dragon breaks above switch
      // secondHeartValue.
      Activate(row, "secondSubbreakLabel", false);
    }
  }

  // The rule of the popup's own day: a slot's start time always carries today's date, which tomorrow's battle does not.
  const Rec<GuildBattleSpecialRuleSchedule> rule =
      schedule ? GuildBattleSpecialRuleSchedule::GetGuildBattleSpecialRuleSchedule(dateTime, schedule->Id) : nullptr;
  const Rec<Card> leader = Card::Find(record->LeaderCardId);
  // The records are captured by value because the function runs on a later click, when this
  // method's local variables are gone.
  const auto open = [record, rule, leader, isSub] {
    // Whether the member has joined or used a break is left at its default, since fromRanks makes
    // the popup hide those groups.
    ScreenOf<MemberHeartsPopup>::Args args{
        .name = record->Label, .leader = leader, .front = IsFrontRow(*record), .fromRanks = true, .rule = rule};
    if (isSub) {
      // Only one of the two lists is handed over. The popup takes its title from whether subbreaks
      // is set, so even an empty list opens as sub breaks, with the notice that there are none.
      args.subbreaks = record->Subbreaks;
    } else {
      args.hearts = record->Hearts;
    }
    PopupManager::CreatePopup<MemberHeartsPopup>(std::move(args));
  };
  // The two kinds have separate buttons, and a row without the wanted one simply opens no popup.
  if (const auto trigger = row->FindById(isSub ? "detailSubButtonEvent" : "detailButtonEvent")) {
    trigger->Get<Button>()->onClick.Set(Bind(this, open));
  }
  // These parts tell of a battle under way, such as who has joined and which breaks are used. They
  // are hidden at the end, whatever was set above.
  for (const char* hidden : {"aP", "yell", "totalParameter", "joinedLabel", "heartsDoneLabel", "firstHeartDoneSprite",
                             "secondHeartDoneSprite", "joinedBadge", "heartBadge", "subbreakBadge"}) {
    Activate(row, hidden, false);
  }
}

}  // namespace olvane
