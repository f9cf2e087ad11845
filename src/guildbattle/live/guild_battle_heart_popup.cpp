/*
 * Shows dragon breaks and sub breaks in a battle, either for the player to choose from or as the
 * ones now running. Init fills the choice from its arguments and keeps the callback that invokes
 * it; UpdateActiveHeartInfo fills the running break from the battle status and stacks its items in
 * a frame sized to fit. Both use GuildBattleHeartItemCtrl for a single break, whose texts are set
 * first and then measured for the layout. AlwaysUpdate keeps what depends on the clock current:
 * the late notes, the summon countdown and its button.
 */
#include "guildbattle/live/guild_battle_heart_popup.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/decks/user_deck.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/atlas_heart_text.h"
#include "model/units/atlas_subbreak_text.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "units/display/list_item_skill_tag_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"

namespace olvane {
namespace {

constexpr char ITEM_TEMPLATE[] = "GuildBattle/UI/GuildBattleHeartItemCtrl";
constexpr char SKILL_HEART_NAME[] = "skill_01";
constexpr char SKILL_SUBBREAK_NAME[] = "skill_02";
// A single break stands higher in its frame than a list would, where the frame's top leaves room above it for the
// player's HP and AP under the battle's time.
constexpr float HEART_SINGLE_INVOKE_ROOT = 216;
// Added to the measured height of the hint's text to give the height of its parchment.
constexpr float DEFAULT_DOZUZU_BG = 48;
constexpr float HEART_DOZUZU_Y = -230;
// Under a single break the hint stands just below its item, clear of a speaker standing small at the lower left.
constexpr float HEART_SINGLE_DOZUZU_Y = -59;
constexpr float SUBBREAK_DOZUZU_Y = -580;
// A running break's frame hangs from its top edge and grows down to hold its items and the close button.
constexpr float ITEMS_BELOW_FRAME_TOP = 60;
// 発動する moves aside for the note of a break that would strike after the battle's end.
constexpr float LATE_BUTTON_X = -140;
constexpr float FRAME_FOOT_ROOM = 130;
constexpr float ITEM_GAP = 12;
constexpr float CLOSE_BUTTON_ABOVE_FOOT = 60;

constexpr float BADGE_GAP = 4;
constexpr float BADGE_Y = 2;
constexpr float FIXED_HEART_LABEL_HEIGHT_UNDER_5_LINE = 150;
// With a scroll bar the label is 470 wide on a parchment of 486; without one both gain 20, to 490
// and 506, so the margin of 16 stays the same.
constexpr float FIXED_HEART_LABEL_WIDTH_SCROLL = 470;
constexpr float FIXED_HEART_SPRITE_WIDTH_SCROLL = 486;
constexpr float FIXED_HEART_ADD_WIDTH_NON_SCROLL = 20;
constexpr float FIXED_SUBBREAK_LABEL_WIDTH_SCROLL = 600;
// The bar of a long description stands beside its parchment, clear of the text.
constexpr float SCROLL_BAR_OUTSET = 14;
constexpr char SKILL_KIND_SPRITE_SUB_NAME[] = "dragon_popup_sub_headline";
constexpr float FIXED_SUB_UI_UP = -10;
constexpr float FIXED_SUB_FRAME_HEIGHT = 340;
constexpr float SUB_DETAIL_Y = 64;
constexpr float SUB_BOOTER_Y = -120;

// Reads the battle's state holder without a check, so it may be called only once that exists.
bool IsKingBattle() { return GuildDataManager::Instance()->IsGuildBattleEventKing; }

// Against a king a dragon break waits as long as that king allows, and has no running time of its own.
int KingWaitingSeconds(const Rec<Heart>& heart) {
  const Rec<GuildBattleKing> king = LiveKing();
  if (!heart || !king) return 0;
  if (king->IsVuvevu()) return heart->WaitSecForKing;
  if (king->IsAtlas()) return heart->WaitSecForAtlas;
  // Zero also stands for a king of another kind, just as for a missing break or king above.
  return 0;
}

// Picks the description by opponent. Only the two kinds of king tested here have texts of their
// own; another king, or none found, falls back to the ordinary popup text. An Atlas text whose
// record is missing gives an empty description, not the ordinary one.
std::string HeartText(const Rec<Heart>& heart) {
  if (!heart) return "";
  if (!IsKingBattle()) return heart->FlavorTextPopup;
  const Rec<GuildBattleKing> king = LiveKing();
  if (king && king->IsVuvevu()) return heart->TextForKing;
  if (king && king->IsAtlas()) {
    const Rec<AtlasHeartText> atlas = AtlasHeartText::Find(heart->AtlasHeartTextId);
    return atlas ? atlas->AtlasTextPopup : "";
  }
  return heart->FlavorTextPopup;
}

// Follows the same choice as HeartText, but from the sub break's own fields and its own Atlas
// table, so a new kind of king has to be added in both.
std::string SubbreakText(const Rec<Subbreak>& subbreak) {
  if (!subbreak) return "";
  if (!IsKingBattle()) return subbreak->FlavorTextPopup;
  const Rec<GuildBattleKing> king = LiveKing();
  if (king && king->IsVuvevu()) return subbreak->TextForKing;
  if (king && king->IsAtlas()) {
    const Rec<AtlasSubbreakText> atlas = AtlasSubbreakText::Find(subbreak->AtlasSubbreakTextId);
    return atlas ? atlas->AtlasTextPopup : "";
  }
  return subbreak->FlavorTextPopup;
}

// Writes minutes and two-digit seconds: 95 gives 95 / 60 = 1 and 95 % 60 = 35, so 1：35. Zero reads
// 0：00, or a dash where the caller wants no time to show as none.
std::string Seconds(int seconds, bool dashForZero) {
  if (dashForZero && seconds == 0) return "-";
  return Format("{0}：{1:00}", seconds / 60, seconds % 60);
}

// A fainted member of the front line can invoke nothing.
bool RefusedWhileFainted() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Both conditions must hold: a member at 0 HP who is not in the front line is let through.
  if (state->GuildBattle->Status->HP(User::Me()->GuildUser()) == 0 && state->IsFront()) {
    KsDialogManager::ShowAlertDialog("気絶中のため使用できません。");
    return true;
  }
  return false;
}

}  // namespace

DEFINE_COMPONENT(GuildBattleHeartItemCtrl, ACTIONS(OnTapInvoke));
DEFINE_COMPONENT(GuildBattleHeartPopup, FIELDS(iconTemplate), ACTIONS(OnClickClose, OnClickSubInvoke));

void GuildBattleHeartItemCtrl::ShowTimes(bool shown) {
  // The ids have to match the template's spelling exactly; one that is not found is skipped
  // silently.
  for (const char* root : {"timePrepareLabecRoot", "timeEffectLabelRoot"}) {
    if (const auto found = Object()->FindById(root)) found->SetActive(shown);
  }
}

void GuildBattleHeartItemCtrl::ShowDragon(const Rec<Beast>& beast) {
  const Ref<SceneObject> root = Object()->FindById("DragonThumbRoot");
  // Clearing first lets the item be filled again without a second thumbnail on top of the old one,
  // and leaves the place empty when there is no dragon.
  root->DestroyChildren();
  if (beast) ThumbBeastCtrl::Create(root)->Init(beast);
}

// Puts the texts and the resonance badge in place. Callers measure the description afterwards, so
// this has to run before LayoutDescription or SetDescriptionWidths.
void GuildBattleHeartItemCtrl::Fill(const Shown& shown) {
  DragonNameLabel->SetText(shown.dragon);
  DragonSkillNameLabel->SetText(shown.name);
  DragonSkillLevelLabel->SetText(Format("Lv{0}", shown.level));
  // No badge is shown against a king, nor for a break without a sprite name.
  const bool badged = !IsKingBattle() && !shown.badge.empty();
  DragonSkillResonanceBadgeSprite->SetActive(badged);
  if (badged) {
    DragonSkillResonanceBadgeSprite->SetSprite(shown.badge);
    // The badge follows the name just set above, so that text must come first: a name printed 180
    // wide puts it at x = 180 + 4 = 184.
    DragonSkillResonanceBadgeSprite->Object()->SetLocalPosition(
        {DragonSkillNameLabel->PrintedSize().x + BADGE_GAP, BADGE_Y, 0});
  }
  DragonSkillDetailLabel->SetText(shown.text);
}

void GuildBattleHeartItemCtrl::FillTimes(int waiting, int effect) {
  TimePrepareLabel->SetText(Seconds(waiting, false));
  // An effect of zero shows a dash, as it does for breaks against a king, while a wait of zero
  // still reads as a time.
  TimeEffectLabel->SetText(Seconds(effect, true));
}

void GuildBattleHeartItemCtrl::CreateTags(const std::string& tags) {
  if (!tagRoot) return;
  // Old chips go even when the new tags are empty, so a refilled item keeps none from the break
  // before.
  tagRoot->DestroyChildren();
  if (tags.empty()) return;
  ListItemSkillTagCtrl::AddChips(tagRoot, tags, ListItemSkillTagCtrl::TEMPLATE);
}

bool GuildBattleHeartItemCtrl::LayoutDescription() {
  // Measured against a limit of 150: a text exactly that tall still fits without a bar, and
  // anything taller scrolls.
  const bool scrolls =
      DragonSkillDetailLabel->Measure(DragonSkillDetailLabel->Text()).y > FIXED_HEART_LABEL_HEIGHT_UNDER_5_LINE;
  const float spare = scrolls ? 0 : FIXED_HEART_ADD_WIDTH_NON_SCROLL;
  DragonSkillDetailLabelScrollBG->SetActive(scrolls);
  SetDescriptionWidths(FIXED_HEART_SPRITE_WIDTH_SCROLL + spare, FIXED_HEART_LABEL_WIDTH_SCROLL + spare);
  // The view goes back to its start after the widths change, so a new text is read from the top.
  ResetScrollBar();
  return scrolls;
}

void GuildBattleHeartItemCtrl::SetDescriptionWidths(float background, float label) {
  DragonSkillDetailSprite->SetWidth(background);
  DragonSkillDetailLabel->SetWidth(label);
  // The view reaches past the parchment's right edge by as much on each side, so that the bar and its groove, just
  // outside that edge, stay inside the view.
  const Ref<SceneObject> view = DragonSkillDetailLabelScrollView->Object();
  // For a parchment of 486 the view is 486 + 4 * 14 = 542 wide, reaching 271 from the centre. The
  // bar stands at 243 + 14 = 257, which is 14 outside the parchment and 14 inside the view.
  view->SetWidth(background + 4 * SCROLL_BAR_OUTSET);
  const float barX = background / 2 + SCROLL_BAR_OUTSET;
  if (const auto bar = view->FindById("scrollBar")) bar->SetLocalX(barX);
  DragonSkillDetailLabelScrollBG->SetLocalX(barX);
}

float GuildBattleHeartItemCtrl::Height() const { return frameSprite->Height(); }

void GuildBattleHeartItemCtrl::ResetScrollBar() { DragonSkillDetailLabelScrollView->ResetPosition(); }

// Fills the item for a break the player owns and may invoke. The owned record must exist, while
// its break, beast and dragon may be missing and then leave empty texts or no thumbnail. The
// callback and the id are kept for OnTapInvoke.
void GuildBattleHeartItemCtrl::InitUserHeartInfo(const Rec<UserBeastHeart>& owned,
                                                 std::function<void(std::int64_t)> action) {
  invoke = std::move(action);
  heartId = owned->HeartId;
  const Rec<Heart> heart = owned->Heart();
  int waiting = 0;
  int effect = 0;
  if (IsKingBattle()) {
    waiting = KingWaitingSeconds(heart);
  } else {
    // The times on the owned record win over the general ones of the break: 25 there against 30 in
    // general gives 25. Only an absent value falls back, so a stored zero counts as zero.
    waiting = owned->ActualLatencySecs.value_or(heart ? heart->LatencySecs : 0);
    effect = owned->ActualReactionSecs.value_or(heart ? heart->ReactionSecs : 0);
  }
  // A special rule changes the wait whichever branch it came from, against a king too, but leaves
  // the effect time alone.
  if (const auto rule = GuildDataManager::Instance()->GuildBattleSpecialRuleSchedule()) {
    waiting = rule->CalculationLatencySecs(waiting);
  }
  const Rec<UserBeast> beast = owned->UserBeast();
  const Rec<Beast> dragon = beast ? beast->Beast() : nullptr;
  Fill({.dragon = dragon ? dragon->Label : "",
        .name = heart ? heart->Label : "",
        .badge = heart ? Heart::HeartResonanceIconSpriteName(heart->ResonanceKindEnum()) : "",
        .text = HeartText(heart),
        .level = owned->Level});
  FillTimes(waiting, effect);
  // Kept with the rule already applied, because ShowWhetherItStrikesInTime below adds it to the
  // present time. It has to be set before that call.
  waitingSecs = waiting;
  LayoutDescription();
  ShowDragon(dragon);
  ShowTimes(true);
  userHeartRoot->SetActive(true);
  activeHeartRoot->SetActive(false);
  ShowWhetherItStrikesInTime();
}

// Runs again on each update of the popup, since the answer changes as time passes. With 30 seconds
// left, a wait of 40 is late and one of 30 is not, because striking exactly at the end still
// counts as in time. An item without the note or the button is left alone.
void GuildBattleHeartItemCtrl::ShowWhetherItStrikesInTime() {
  if (!lateNote || !InvokeDragonSkill) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const bool late =
      state && state->GuildBattle && Times::Now().AddSeconds(waitingSecs) > state->GuildBattle->EndAtWithLossTime();
  lateNote->SetActive(late);
  InvokeDragonSkill->SetLocalX(late ? LATE_BUTTON_X : 0);
}

void GuildBattleHeartItemCtrl::OnTapInvoke() {
  // Checked at the tap and not when the item is filled, because the player may faint while the
  // popup is open.
  if (RefusedWhileFainted()) return;
  if (invoke) invoke(heartId);
}

void GuildBattleHeartItemCtrl::ShowBooter(const Rec<GuildUser>& booter) {
  DragonUserName->SetText(Format("[FFF9AD]{0}[-]が召喚!!", booter ? booter->Label : PlayerText()));
  // Without a booter, or if the leader's card is not found, the face picture is left as it is.
  if (const Rec<Card> leader = booter ? Card::Find(booter->LeaderCardId) : nullptr) {
    ImageDownloadManager::LoadTexture(leader, CARD_PING_TYPE::FaceUp, DragonUserFace);
  }
  userHeartRoot->SetActive(false);
  activeHeartRoot->SetActive(true);
}

// Fills the item for a break already invoked, from the battle status and not from an owned record,
// so it works for either side's break. A status without a level shows Lv1.
void GuildBattleHeartItemCtrl::UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status,
                                                     const Rec<GuildUser>& booter) {
  const Rec<Heart> heart = Heart::Find(status->HeartId);
  const Rec<Beast> dragon = Beast::Find(status->HeartBootBeastId);
  Fill({.dragon = dragon ? dragon->Label : "",
        .name = heart ? heart->Label : "",
        .badge = heart ? Heart::HeartResonanceIconSpriteName(heart->ResonanceKindEnum()) : "",
        .text = HeartText(heart),
        .level = status->HeartLevel.value_or(1)});
  if (IsKingBattle()) {
    // Against a king the times in the status are passed over for the king's own wait, and the
    // effect shows a dash.
    FillTimes(KingWaitingSeconds(heart), 0);
  } else {
    FillTimes(status->HeartLatencySecs, status->HeartReactionSecs);
  }
  LayoutDescription();
  ShowDragon(dragon);
  ShowTimes(true);
  ShowBooter(booter);
}

// Shared by the running sub break and the one being chosen; a missing sub break clears the tags
// and leaves its texts empty.
void GuildBattleHeartItemCtrl::FillSubbreak(const Rec<Subbreak>& subbreak, const Rec<Beast>& dragon, int level) {
  CreateTags(subbreak ? subbreak->Tag : "");
  Fill({.dragon = dragon ? dragon->Label : "",
        .name = subbreak ? subbreak->Label : "",
        .badge = subbreak ? Subbreak::HeartResonanceIconSpriteName(subbreak->ResonanceKindEnum()) : "",
        .text = SubbreakText(subbreak),
        .level = level});
}

void GuildBattleHeartItemCtrl::UpdateActiveSubbreakInfo(const Rec<GuildBattleStatus>& status,
                                                        const Rec<GuildUser>& booter) {
  const Rec<Subbreak> subbreak = Subbreak::Find(status->SubbreakId);
  const Rec<Beast> dragon = Beast::Find(status->SubbreakBeastId);
  skillKindFrame->SetSprite(SKILL_KIND_SPRITE_SUB_NAME);
  skillKindFrame->SetActive(true);
  FillSubbreak(subbreak, dragon, status->SubbreakLevel.value_or(1));
  LayoutDescription();
  ShowDragon(dragon);
  ShowTimes(false);
  mainUI->SetLocalY(FIXED_SUB_UI_UP);
  // FitFrameToItems reads this height back through Height to stack the items, so the sub break
  // must be filled before the frame is fitted.
  frameSprite->SetHeight(FIXED_SUB_FRAME_HEIGHT);
  // Without its times the rest moves up into the lower frame.
  DragonSkillDetailSprite->Object()->SetLocalY(SUB_DETAIL_Y);
  activeHeartRoot->SetLocalY(SUB_BOOTER_Y);
  ShowBooter(booter);
}

void GuildBattleHeartItemCtrl::UpdateSelectSubbreakInfo(const Rec<UserBeastSubbreak>& owned) {
  const Rec<UserBeast> beast = owned->UserBeast();
  const Rec<Beast> dragon = beast ? beast->Beast() : nullptr;
  FillSubbreak(owned->Subbreak(), dragon, owned->Level);
  const bool scrolls =
      DragonSkillDetailLabel->Measure(DragonSkillDetailLabel->Text()).y > FIXED_HEART_LABEL_HEIGHT_UNDER_5_LINE;
  // The label is 600 wide in both cases; only the parchment changes, to 600 with a long text and
  // 620 with a text that fits.
  SetDescriptionWidths(scrolls ? FIXED_SUBBREAK_LABEL_WIDTH_SCROLL
                               : FIXED_SUBBREAK_LABEL_WIDTH_SCROLL + FIXED_HEART_ADD_WIDTH_NON_SCROLL,
                       FIXED_SUBBREAK_LABEL_WIDTH_SCROLL);
  ResetScrollBar();
  ShowDragon(dragon);
  ShowTimes(false);
  userHeartRoot->SetActive(false);
  activeHeartRoot->SetActive(false);
  // The chosen sub break stands on the popup itself, its parchment as wide as the popup allows.
  frameSprite->SetActive(false);
}

// Opens in one of three ways. Without an invoke action it does nothing, and the popup is left to
// UpdateActiveHeartInfo. With sub breaks it sets up their choice, even if breaks were passed as
// well. Otherwise it lists the breaks, if there are any.
void GuildBattleHeartPopup::Init(Params param) {
  const auto args = ArgsOf<GuildBattleHeartPopup>(param);
  if (!args.invoke) return;
  const InvokeAction invoke = args.invoke;
  if (!args.subbreaks.empty()) {
    if (!selectSubbreakItemCtrl) return;
    userBeastSubbreaks = args.subbreaks;
    subSelectAction = invoke;
    if (!iconTemplate || !selectSubbreakIconRoot) {
      // With no place for icons the first sub break is chosen directly, without an anchor, so the
      // marker is left where it is.
      if (!userBeastSubbreaks.empty()) OnClickSubSelect(userBeastSubbreaks.front(), nullptr);
      return;
    }
    // Reads the kept list by index, not the local arguments, so that list must stay unchanged
    // until the icons have been made.
    const auto makeIcon = [this](std::size_t index) {
      const Rec<UserBeastSubbreak>& owned = userBeastSubbreaks[index];
      const Ref<SceneObject> icon = iconTemplate.Instantiate(selectSubbreakIconRoot);
      const Rec<UserBeast> beast = owned->UserBeast();
      if (beast && beast->Beast()) ThumbBeastCtrl::Create(icon)->Init(beast->Beast());
      icon->Get<Button>()->onClick.Set(Bind(this, &GuildBattleHeartPopup::OnClickSubSelect, owned, icon));
      // The first one is selected as its icon is made, so there is something to summon before the
      // player taps an icon.
      if (index == 0) OnClickSubSelect(owned, icon);
    };
    const auto repositioned = [this] {
      if (const auto grid = selectSubbreakIconRoot->Get<Grid>()) grid->Reposition();
    };
    RowFeed::Fill(this, userBeastSubbreaks.size(), MAX_BREAK_ROWS, "The sub break popup", makeIcon, repositioned);
    return;
  }
  if (args.hearts.empty()) return;
  // Done before the rows are filled, because laidOut moves the hint only if it is already active.
  dozuzuUpdate(DOZUZU_KIND::HEART);
  // Copied, and captured by value below, so the callback does not depend on this method's local
  // arguments.
  const auto hearts = args.hearts;
  const auto makeItem = [this, hearts, invoke](std::size_t index) {
    const Rec<UserBeastHeart>& owned = hearts[index];
    const Ref<SceneObject> item = Template::Load(ITEM_TEMPLATE).Instantiate(heartRoot);
    const auto ctrl = item->Get<GuildBattleHeartItemCtrl>();
    ctrl->InitUserHeartInfo(owned, invoke);
    guildBattleHeartItemCtrlList.push_back(ctrl);
    // Padded to five digits so that the names sort in the order of their ids: 42 becomes
    // heart_00042 and comes before heart_00100.
    item->SetName(Format("heart_{0:00000}", owned->HeartId));
  };
  const auto laidOut = [this, single = hearts.size() == 1] {
    Relayout();
    if (!single) return;
    // A lone break is raised to 216, and its hint moves from the -230 set by dozuzuUpdate to -59;
    // with several, both stay where they were.
    heartRoot->SetLocalY(HEART_SINGLE_INVOKE_ROOT);
    if (dozuzuRoot && dozuzuRoot->ActiveSelf()) dozuzuRoot->SetLocalY(HEART_SINGLE_DOZUZU_Y);
  };
  RowFeed::Fill(this, hearts.size(), MAX_BREAK_ROWS, "The dragon break popup", makeItem, laidOut);
}

void GuildBattleHeartPopup::Relayout() {
  if (const auto table = heartRoot->Get<Table>()) table->Reposition();
  if (heartScrollView) heartScrollView->ResetPosition();
}

void GuildBattleHeartPopup::OnClickClose() {
  // Each listed description is wound back before the popup is hidden, so it shows its start when
  // the popup is opened again.
  for (const Ref<GuildBattleHeartItemCtrl>& item : guildBattleHeartItemCtrlList) item->ResetScrollBar();
  Object()->SetActive(false);
}

void GuildBattleHeartPopup::FitFrameToItems() {
  // The running break and its sub break stand one under the other below the frame's top.
  const float top = popupFrame->Object()->LocalPosition().y;
  heartRoot->SetLocalY(top - ITEMS_BELOW_FRAME_TOP);
  // Height used so far, counted down from heartRoot. Items of 500 and 340 are centred at -250 and
  // at -(500 + 12) - 170 = -682, which makes 852. The frame is then 60 + 852 + 130 = 1042 tall and
  // the close button stands 982 below its top.
  float below = 0;
  for (const Ref<GuildBattleHeartItemCtrl>& item : {heartItemCtrl, subbreakItemCtrl}) {
    // An item not yet made or switched off takes no room, and the gap below is added only after an
    // item that does.
    if (!item || !item->Object()->ActiveSelf()) continue;
    if (below > 0) below += ITEM_GAP;
    const float height = item->Height();
    item->Object()->SetLocalPosition(0, -below - height / 2);
    below += height;
  }
  // The hint, when there is one, stands on its parchment under the items.
  if (dozuzuRoot && dozuzuRoot->ActiveSelf() && dozuzuBg) {
    below += ITEM_GAP;
    const float hint = dozuzuBg->Height();
    // The items are placed relative to heartRoot, but the hint is not, so the offset of heartRoot
    // is added here. After 852 of items a hint of 100 has its centre at top - 60 - 864 - 50 = top
    // - 974.
    dozuzuRoot->SetLocalY(top - ITEMS_BELOW_FRAME_TOP - below - hint / 2);
    below += hint;
  }
  const float height = ITEMS_BELOW_FRAME_TOP + below + FRAME_FOOT_ROOM;
  popupFrame->SetHeight(height);
  if (closeButton) closeButton->SetLocalY(top - height + CLOSE_BUTTON_ABOVE_FOOT);
}

// Sets the hint's text, place and parchment height for one situation, or hides it for the two
// kinds that have none. The heights set here are starting points, which laidOut and
// FitFrameToItems may replace.
void GuildBattleHeartPopup::dozuzuUpdate(DOZUZU_KIND kind) {
  if (!dozuzuRoot) return;
  switch (kind) {
    case DOZUZU_KIND::DEFAULT:
    case DOZUZU_KIND::NO_DOZUZU: return dozuzuRoot->SetActive(false);
    case DOZUZU_KIND::HEART:
      dozuzuLabel->SetText("[4F2507FF]ドラゴンブレイクは\n一つしか使えないから注意してね！[-]");
      dozuzuRoot->SetLocalY(HEART_DOZUZU_Y);
      break;
    case DOZUZU_KIND::SUBBREAK:
      dozuzuLabel->SetText(Format(
          "[4F2507FF]サブドラはドラブレ発動の[-]\n[FF0000]{0}秒前[-][4F2507FF]までしか召喚できないから注意してね！[-]",
          GuildDataManager::Instance()->SubDragonBrakeLimitTimeForEventSchedule()));
      dozuzuRoot->SetLocalY(SUBBREAK_DOZUZU_Y);
      break;
    case DOZUZU_KIND::NO_SUBBREAK:
      dozuzuLabel->SetText("[4F2507FF]サブドラは\nデッキを編成して使おう♪[-]");
      dozuzuRoot->SetLocalY(SUBBREAK_DOZUZU_Y);
      break;
  }
  dozuzuRoot->SetActive(true);
  // Measured after the new text is set, so the parchment follows it: a text 60 tall gets 60 + 48 =
  // 108.
  if (dozuzuBg) dozuzuBg->SetHeight(dozuzuLabel->Measure(dozuzuLabel->Text()).y + DEFAULT_DOZUZU_BG);
}

// Makes the item on first use and stores it in the caller's field through the reference, so later
// status updates refill the same item instead of adding another.
Ref<GuildBattleHeartItemCtrl> GuildBattleHeartPopup::Item(Ref<GuildBattleHeartItemCtrl>& kept, const char* name) {
  if (kept) return kept;
  const Ref<SceneObject> item = Template::Load(ITEM_TEMPLATE).Instantiate(heartRoot);
  item->SetName(name);
  kept = item->Get<GuildBattleHeartItemCtrl>();
  return kept;
}

void GuildBattleHeartPopup::UpdateActiveHeartInfo(const Rec<GuildBattleStatus>& status, const Rec<GuildUser>& booter,
                                                  const Rec<GuildUser>& subBooter, bool isEnemy) {
  // Hides any earlier hint first, and once a sub break has been summoned it stays hidden, since
  // only the other branch below brings one up.
  dozuzuUpdate(DOZUZU_KIND::DEFAULT);
  Item(heartItemCtrl, SKILL_HEART_NAME)->UpdateActiveHeartInfo(status, booter);
  if (subBooter) {
    Item(subbreakItemCtrl, SKILL_SUBBREAK_NAME)->Object()->SetActive(true);
    subbreakItemCtrl->UpdateActiveSubbreakInfo(status, subBooter);
  } else {
    const Rec<UserDeck> deck = User::Me()->UsedDeck();
    // The other side's break gets no hint. On the player's side, having no deck or no sub breaks
    // in it asks for a deck to be set up; otherwise the hint tells how late a sub dragon can still
    // be summoned.
    const DOZUZU_KIND kind = isEnemy                                               ? DOZUZU_KIND::NO_DOZUZU
                             : !deck || deck->SelectedUserBeastSubbreaks().empty() ? DOZUZU_KIND::NO_SUBBREAK
                                                                                   : DOZUZU_KIND::SUBBREAK;
    if (kind == DOZUZU_KIND::NO_SUBBREAK || !status->CanSubbreakStart()) {
      if (subbreakItemCtrl) subbreakItemCtrl->Object()->SetActive(false);
    } else if (isEnemy && subbreakItemCtrl) {
      subbreakItemCtrl->Object()->SetActive(false);
    }
    // Comes before FitFrameToItems, which makes room for the hint only if it is active and needs
    // its final parchment height.
    dozuzuUpdate(kind);
  }
  // The sub-break choice keeps the layout of its template, with the running break at its head.
  if (userBeastSubbreaks.empty()) FitFrameToItems();
  // Refreshes the countdown and the button at once, so they do not show old values until the next
  // regular update.
  if (limitTimer) AlwaysUpdate();
  if (heartScrollView) heartScrollView->ResetPosition();
}

void GuildBattleHeartPopup::AlwaysUpdate() {
  for (const Ref<GuildBattleHeartItemCtrl>& item : guildBattleHeartItemCtrlList) {
    if (item) item->ShowWhetherItStrikesInTime();
  }
  if (!limitTimer) return;
  const Rec<GuildBattleStatus> status = GuildDataManager::Instance()->GuildBattle->Status;
  // A status without a limit counts as no time left, which shows zero and closes the summon.
  const TimeSpan left =
      status->SubbreakLimitAt ? GuildBattleStatus::LeftWithinTheBattle(*status->SubbreakLimitAt) : TimeSpan::Zero();
  const bool open = left > TimeSpan::Zero();
  // A countdown shows a second while any of it is left, so its last text would be 0:01 beside a closed summon: once
  // the deadline has passed it reads nothing left.
  limitTimer->SetText(KsCommon::MinutesSecondsText(open ? left : TimeSpan::Zero()));
  if (invocButton) {
    // Set from the same value as the countdown, so the button can be pressed only while time is
    // left, and its sprite matches.
    invocButton->SetInteractable(open);
    if (const auto sprite = invocButton->Object()->Get<Sprite>()) {
      sprite->SetSprite(open ? "popup_button_summon" : "popup_button_summon_disable");
    }
  }
}

// Remembers the choice for OnClickSubInvoke and shows its details. The marker becomes a child of
// the chosen icon, at its centre, so a single marker serves the whole row and moves with the icon.
void GuildBattleHeartPopup::OnClickSubSelect(const Rec<UserBeastSubbreak>& subbreak, const Ref<SceneObject>& anchor) {
  currentSubSelect = subbreak;
  selectSubbreakItemCtrl->UpdateSelectSubbreakInfo(subbreak);
  if (selectmarker && anchor) {
    selectmarker->SetParent(anchor);
    selectmarker->SetLocalPosition({0, 0, 0});
    selectmarker->SetActive(true);
  }
}

void GuildBattleHeartPopup::OnClickSubInvoke() {
  // Fainting may happen after the choice was made, so it is tested at the moment of summoning.
  // Without a callback or a choice the tap does nothing.
  if (RefusedWhileFainted()) return;
  if (subSelectAction && currentSubSelect) subSelectAction(currentSubSelect->SubbreakId);
}

}  // namespace olvane
