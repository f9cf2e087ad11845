/*
 * Fills a popup with one row for each dragon break or sub break in the arguments that Init
 * receives. Init keeps the arguments in members, draws the member's header from them, and then
 * adds rows to the table and writes their level, name, description and dragon, with times for
 * dragon breaks only. During the king event the texts and waiting times come from fields meant for
 * the king being fought. The title is placed last, because the layouts for a single row and for an
 * empty sub break list move the headline it hangs on.
 */
#include "guildbattle/live/member_hearts_popup.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guildbattle/live/guild_battle_heart_popup.h"
#include "model/events/detect_event_term.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/atlas_heart_text.h"
#include "model/units/atlas_subbreak_text.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "shell/lists/row_feed.h"
#include "units/display/thumb_beast_ctrl.h"

namespace olvane {
namespace {

constexpr float FIXED_HEART_SPRITE_WIDTH_SCROLL = 486;
constexpr float FIXED_HEART_LABEL_WIDTH_SCROLL = 470;
constexpr float FIXED_HEART_ADD_WIDTH_NON_SCROLL = 20;
constexpr float BADGE_GAP = 4;
constexpr float BADGE_Y = 2;

bool IsKingTerm() { return DetectEventTerm::GetEventTermType() == EventTermType::Event_King; }

// A row without this part is passed over, whereas LabelAt needs its path to exist.
void Activate(const Ref<SceneObject>& item, std::string_view path, bool shown) {
  if (const auto found = item->Find(path)) found->SetActive(shown);
}

Ref<Label> LabelAt(const Ref<SceneObject>& item, std::string_view path) { return item->Find(path)->Get<Label>(); }

void ShowName(const Ref<SceneObject>& item, const std::string& name, const std::string& badgeSprite) {
  const Ref<Label> label = LabelAt(item, "NameSkill/Name");
  label->SetText(name);
  const Ref<SceneObject> badge = item->Find("NameSkill/Name/ResonanceBadge");
  // The mark is hidden throughout the king event, and otherwise when the break has no sprite for
  // it.
  badge->SetActive(!IsKingTerm() && !badgeSprite.empty());
  if (IsKingTerm() || badgeSprite.empty()) return;
  badge->Get<Sprite>()->SetSprite(badgeSprite);
  // The mark follows the printed text, so the name must be set first: a name printed 120 wide puts
  // it at x 124.
  badge->SetLocalPosition({label->PrintedSize().x + BADGE_GAP, BADGE_Y, 0});
}

}  // namespace

DEFINE_COMPONENT(MemberHeartsPopup, FIELDS(HeartsMemberListItemTemplate, SingleHeartsPopupPositionSlideY,
                                           SingleHeartPopupCloseButtonPositionY, NoHeartPopupTitlePositionY,
                                           NoHeartPopupCloseButtonPositionY));

std::string MemberHeartsPopup::ToStrigForHeartsSecs(int seconds) {
  // Zero is shown as a dash, not as a time. Otherwise 95 seconds give "1 : 35" and 60 give "1 :
  // 00".
  if (seconds == 0) return "-";
  return Format("{0} : {1:00}", seconds / 60, seconds % 60);
}

void MemberHeartsPopup::Init(Params param) {
  const auto args = ArgsOf<MemberHeartsPopup>(param);
  isJoined = args.joined;
  hearted = args.used;
  isFront = args.front;
  userName = args.name;
  userId = args.userId;
  leaderCard = args.leader;
  isMemberRankPopup = args.fromRanks;
  guildBattleSpecialRuleSchedule = args.rule;
  // Reads the members assigned above, so it has to come after them.
  InitMemberItem();

  if (args.hearts) {
    // A copy, so that cutting it to the rows shown leaves the list in the arguments whole.
    auto list = *args.hearts;
    list.resize(RowFeed::Shown(list.size(), GuildBattleHeartPopup::MAX_BREAK_ROWS, "A member's dragon breaks"));
    const Rec<GuildBattleKing> king = LiveKing();
    for (const auto& info : list) {
      const Ref<SceneObject> item = AddItem();
      // A break whose master record is not found still gets its row, with the level from the
      // member's data but no name, mark or text.
      const Rec<Heart> heart = Heart::Find(info->HeartId);
      LabelAt(item, "NameSkill/LV")->SetText(Format("Lv{0}", info->Level));
      ShowName(item, heart ? heart->Label : "",
               heart ? Heart::HeartResonanceIconSpriteName(heart->ResonanceKindEnum()) : "");
      int waiting = info->ActualLatencySecs;
      int effect = info->ActualReactionSecs;
      std::string text = heart ? heart->FlavorTextPopup : "";
      if (IsKingTerm()) {
        // The ordinary values are dropped first. For a king that is neither of the two below, or
        // with no king at all, both times start from 0 and the text stays empty; the effect time
        // stays 0 for every king.
        effect = 0;
        waiting = 0;
        text = "";
        if (king && king->IsVuvevu() && heart) {
          waiting = heart->WaitSecForKing;
          text = heart->TextForKing;
        } else if (king && king->IsAtlas() && heart) {
          waiting = heart->WaitSecForAtlas;
          const Rec<AtlasHeartText> atlas = AtlasHeartText::Find(heart->AtlasHeartTextId);
          text = atlas ? atlas->AtlasTextPopup : "";
        }
      }
      // Applied after the choice above, so a special rule also works on a king's waiting time. The
      // effect time is not changed by it.
      if (guildBattleSpecialRuleSchedule) waiting = guildBattleSpecialRuleSchedule->CalculationLatencySecs(waiting);
      LabelAt(item, "TimePrepare/Time")->SetText(ToStrigForHeartsSecs(waiting));
      LabelAt(item, "TimeEffect/Time")->SetText(ToStrigForHeartsSecs(effect));
      FillDescription(item, text);
      FillDragon(item, info->BeastId);
      // The flag belongs to the member, not to the break, so all rows show the same mark.
      Activate(item, "NameSkill/NameSkill_Yet", !hearted);
      Activate(item, "NameSkill/NameSkill_Done", hearted);
    }
    if (list.size() == 1) SingleLayout();
  }

  if (args.subbreaks) {
    auto list = *args.subbreaks;
    list.resize(RowFeed::Shown(list.size(), GuildBattleHeartPopup::MAX_BREAK_ROWS, "A member's sub breaks"));
    const Rec<GuildBattleKing> king = LiveKing();
    for (const auto& info : list) {
      const Ref<SceneObject> item = AddItem();
      const Rec<Subbreak> subbreak = Subbreak::Find(info->SubbreakId);
      LabelAt(item, "NameSkill/LV")->SetText(Format("Lv{0}", info->Level));
      ShowName(item, subbreak ? subbreak->Label : "",
               subbreak ? Subbreak::HeartResonanceIconSpriteName(subbreak->ResonanceKindEnum()) : "");
      std::string text = subbreak ? subbreak->FlavorTextPopup : "";
      if (IsKingTerm()) {
        text = "";
        if (king && king->IsVuvevu() && subbreak) {
          text = subbreak->TextForKing;
        } else if (king && king->IsAtlas() && subbreak) {
          const Rec<AtlasSubbreakText> atlas = AtlasSubbreakText::Find(subbreak->AtlasSubbreakTextId);
          text = atlas ? atlas->AtlasTextPopup : "";
        }
      }
      FillDescription(item, text);
      FillDragon(item, info->BeastId);
      // Sub breaks show neither a waiting nor an effect time, so both parts go and the dragon part
      // below is raised.
      Activate(item, "TimePrepare", false);
      Activate(item, "TimeEffect", false);
      item->Find("BeastUI")->SetLocalY(FIXED_SUB_UI_ADD_Y);
      // The card rises beside the name, which with its level moves clear of it; the dragon's name stays under it.
      for (const char* part : {"NameSkill/LV", "NameSkill/Name"}) {
        const Ref<SceneObject> label = item->Find(part);
        label->SetLocalX(label->LocalPosition().x + SUB_NAME_SHIFT_X);
      }
      const Ref<SceneObject> dragonName = item->Find("BeastUI/Beast");
      dragonName->SetLocalY(dragonName->LocalPosition().y - FIXED_SUB_UI_ADD_Y);
      // The negative amount takes from the frame the same 44 that the dragon part was raised by.
      if (const auto frame = item->Get<Sprite>()) KsCommon::Grow(frame, -FIXED_SUB_UI_ADD_Y);
      const Ref<SceneObject> yet = item->Find("NameSkill/NameSkill_Yet");
      // The row comes from the template shared with dragon breaks, so its headline sprites are
      // exchanged before one of the two is shown.
      yet->Get<Sprite>()->SetSprite("dragon_popup_sub_headline");
      yet->SetActive(!hearted);
      const Ref<SceneObject> done = item->Find("NameSkill/NameSkill_Done");
      done->Get<Sprite>()->SetSprite("popup_subhearted");
      done->SetActive(hearted);
    }
    HeartIcon->SetSprite("popup_subdora_icon");
    if (list.size() == 1) SingleLayout();
    // Only the sub break list has a notice for being empty; an empty list of dragon breaks leaves
    // the layout as it is.
    if (list.empty()) {
      NoSubBreakUI->SetActive(true);
      Headline->SetLocalY(NoHeartPopupTitlePositionY);
      CloseButton->SetLocalY(NoHeartPopupCloseButtonPositionY);
    }
  }
  // What the window lists, over the member whose they are.
  TitleLabel->SetText(args.subbreaks ? "サブドラ" : "ドラゴンブレイク");
  // Has to follow every move of the headline. With the default values an empty sub break list puts
  // the headline at 120 and the title at 195.
  TitleLabel->Object()->SetLocalY(Headline->LocalPosition().y + TITLE_ABOVE_HEADLINE);
}

void MemberHeartsPopup::InitMemberItem() {
  HeartIconYet->SetActive(!hearted);
  HeartIconDone->SetActive(hearted);
  NotJoined->SetActive(!isJoined);
  Joined->SetActive(isJoined);
  PositionFront->SetActive(isFront);
  PositionBack->SetActive(!isFront);
  NameLabel->SetText(userName);
  // Without a leader card the thumbnail is left untouched.
  if (leaderCard) ImageDownloadManager::LoadTexture(leaderCard, CARD_PING_TYPE::FaceUp, CharaThumbnail->Get<Picture>());
  // Opened from the planned order, the popup hides these groups again, whatever the lines above
  // switched on inside them.
  if (isMemberRankPopup) {
    baseJoined->SetActive(false);
    hearts->SetActive(false);
    position->SetActive(false);
  }
}

Ref<SceneObject> MemberHeartsPopup::AddItem() {
  const Ref<SceneObject> item = HeartsMemberListItemTemplate.Instantiate(HeartsTableRoot);
  // The table is laid out anew after each row, before the caller fills the row in.
  HeartsTableRoot->Get<Table>()->Reposition();
  return item;
}

void MemberHeartsPopup::FillDescription(const Ref<SceneObject>& item, const std::string& text) {
  const Ref<Label> label = LabelAt(item, "BeastUI/Detail/ScrollView/Table/Text");
  label->SetText(text);
  // A text exactly 150 high still counts as fitting. Above that the scroll parts appear and the
  // widths are 486 for the box and 470 for the text; otherwise both gain the 20 that the bar would
  // take, giving 506 and 490.
  const bool scrolls = label->Measure(text).y > FIXED_HEART_LABEL_HEIGHT_UNDER_5_LINE;
  for (const char* part : {"BeastUI/Detail/Padding", "BeastUI/Detail/ScrollBar", "BeastUI/Detail/SkillScrollBG"}) {
    Activate(item, part, scrolls);
  }
  item->Find("BeastUI/Detail")
      ->Get<Sprite>()
      ->SetWidth(scrolls ? FIXED_HEART_SPRITE_WIDTH_SCROLL
                         : FIXED_HEART_SPRITE_WIDTH_SCROLL + FIXED_HEART_ADD_WIDTH_NON_SCROLL);
  label->Object()->SetWidth(scrolls ? FIXED_HEART_LABEL_WIDTH_SCROLL
                                    : FIXED_HEART_LABEL_WIDTH_SCROLL + FIXED_HEART_ADD_WIDTH_NON_SCROLL);
  item->Find("BeastUI/Detail/ScrollView")->Get<ScrollView>()->ResetPosition();
}

void MemberHeartsPopup::FillDragon(const Ref<SceneObject>& item, std::int64_t beastId) {
  const Rec<Beast> beast = Beast::Find(beastId);
  LabelAt(item, "BeastUI/Beast/Name")->SetText(beast ? beast->Label : "");
  // An unknown dragon leaves the name empty and creates no thumbnail.
  if (beast) ThumbBeastCtrl::Create(item->Find("BeastUI/ThumbRoot"))->Init(beast);
}

void MemberHeartsPopup::SingleLayout() {
  // The headline and the table move by the same amount and keep their distance, while the button
  // gets a fixed height. The moves are relative, so a second call would shift them again.
  KsCommon::MoveDown(Headline, -SingleHeartsPopupPositionSlideY);
  KsCommon::MoveDown(HeartsTableRoot, -SingleHeartsPopupPositionSlideY);
  CloseButton->SetLocalY(SingleHeartPopupCloseButtonPositionY);
}

}  // namespace olvane
