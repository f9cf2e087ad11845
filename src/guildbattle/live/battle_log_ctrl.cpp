/*
 * Turns the entries of a battle's log into table rows and queues balloons for the members who
 * acted. Init works through the entries already there. After it, AlwaysUpdate hands each later
 * arrival to OnNewLog and, apart from that, adds rows at a pace set by the backlog, the scroll
 * position and any presentation that holds the displays. SyncUpdate shows the queued balloons one
 * per call. Entries are addressed by running number, with lastIndex for rows and lastTakenUp for
 * arrivals, so both must be brought up to the oldest kept entry before they index the log. A
 * subclass fills the row through FillRow, where an item's Init has to come before its LoadTexture.
 */
#include "guildbattle/live/battle_log_ctrl.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/controls/button.h"
#include "engine/controls/table.h"
#include "engine/input/touches.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "framework/date_time_util.h"
#include "framework/time_texts.h"
#include "framework/transform_util.h"
#include "guildbattle/live/footer_ctrl.h"
#include "guildbattle/live/player_enemies_ctrl.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_battle_enemy.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

// Added to the measured height of the full text to get the unfolded row: a text 120 high gives a
// row of 270.
constexpr float FOLD_PAD = 150;
// Taken off again for rows without a skill, which stand open and have no arrows.
constexpr float DRAGON_ROW_TRIM = 30;
// A text that measures less than this needs no folding.
constexpr float ONE_LINE = 30;
// The close arrow stands this far above the foot of the unfolded row.
constexpr float CLOSE_ABOVE_FOOT = 40;
constexpr float CARD_THUMB_SCALE = 0.71f;
constexpr float BEAST_THUMB_SCALE = 0.6f;
// The texts' width, and the narrower one that keeps them clear of the combo or chain badge at the row's right.
constexpr float TEXT_WIDTH = 460;
constexpr float BADGED_TEXT_WIDTH = 384;
// A king's row that counts what the king has: a tag a little wider than its words, just after the king's name.
constexpr float KING_COUNT_BADGE_MARGIN = 8;
constexpr float KING_COUNT_GAP = 12;
constexpr float BACK_LINE_TAG_GAP = 10;

// Subtracting from the largest value makes a newer, higher id give a smaller number, so newer rows
// sort first by name. The zero padding keeps all names equally long, so that text order is also
// number order.
std::string RowName(std::int64_t id) {
  return Format("{0:000000000000000000000000}", std::numeric_limits<std::int64_t>::max() - id);
}

// Every row tells its time alike, in the short form of the clock: the hour without a leading zero (0:01, 23:58).
std::string RowTime(const GuildBattleLog& log) { return Extentions::MomentText(log.CreatedAt.ToLocalTime(), "H:mm"); }

// The name of what was set off: a heart comes before a skill, and a skill before a sub break.
// Empty when the entry has none of them, or when the sub break is not found.
std::string Invoked(const GuildBattleLog& log) {
  if (log.Heart()) return log.Heart()->Label;
  if (log.Skill()) return log.Skill()->Label;
  if (log.IsSubbreak()) {
    if (const Rec<Subbreak> subbreak = Subbreak::Find(log.SubbreakId)) return subbreak->Label;
  }
  return "";
}

}  // namespace

DEFINE_COMPONENT(BattleLogItemCtrl, ACTIONS(OnTapFold));
DEFINE_COMPONENT(BattleLogCtrlBase, FIELDS(BattleLogTemplate));
DEFINE_COMPONENT(BattleLogCtrl);

// The common form of a row, for what a member did. The steps build on each other: name before tag,
// badges before text widths, texts before heights, and frame and maxHeight before the row is
// opened or closed.
void BattleLogItemCtrl::Init(const Rec<GuildBattleLog>& log, const Ref<Table>& parentTable, TYPE type) {
  table = parentTable;
  timeLabel->SetText(RowTime(*log));
  // A past log looks up no member, so its name comes from the user record and its back line tag
  // stays hidden.
  const Rec<GuildUser> member = type == TYPE::CurrentLogs ? log->GuildUser() : nullptr;
  nameLabel->SetText(member ? member->Label : log->User() ? log->User()->Label : PlayerText());
  ShowBackLineTag(member);

  if (log->Heart()) {
    combo->SetActive(false);
    comboNum->Object()->SetActive(false);
    chain->SetActive(false);
  } else if (log->Skill() && log->Skill()->IsMagic()) {
    combo->SetActive(false);
    // A chain shows its number from 1 on, while the badge itself follows DisplayCombo alone: with
    // a count of 0 the badge stands without a number.
    const bool chained = log->DisplayCombo && log->MagicChainCount >= 1;
    comboNum->Object()->SetActive(chained);
    if (chained) comboNum->SetText(std::to_string(log->MagicChainCount));
    chain->SetActive(log->DisplayCombo);
  } else if (log->Skill()) {
    chain->SetActive(false);
    // A missing combo count reads as 0, so the badge starts at 2, and the value is sure to be
    // present where it is printed.
    const bool shown = log->DisplayCombo && log->Combos.value_or(0) >= 2;
    combo->SetActive(shown);
    comboNum->Object()->SetActive(shown);
    if (shown) comboNum->SetText(std::to_string(*log->Combos));
  } else if (log->IsSubbreak()) {
    combo->SetActive(false);
    comboNum->Object()->SetActive(false);
    chain->SetActive(false);
  }
  // The widths are settled ahead of the Measure calls further down, which decide the row's height
  // and whether it folds.
  const bool badged = combo->ActiveSelf() || chain->ActiveSelf();
  for (const Ref<Label>& text : {Ref<Label>(actionLabel), Ref<Label>(shortTextLabel), Ref<Label>(textLabel)}) {
    text->SetWidth(badged ? BADGED_TEXT_WIDTH : TEXT_WIDTH);
  }
  shortTextLabel->SetText(log->ShortText);
  textLabel->SetText(log->Text);

  const Rec<Card> card = Card::Find(log->CardId);
  const Rec<Beast> beast = Beast::Find(log->CardId);
  // The same id is looked up among cards and beasts; whether the entry has a skill decides which
  // of the two names counts. A record that is not found leaves the name empty.
  const std::string unit = log->Skill() ? (card ? card->Label : "") : (beast ? beast->Label : "");
  const std::string level = std::to_string(log->Level.value_or(1));
  // True for a row that shows a card and may fold. False for a dragon's row, which shows a beast
  // and stays open.
  bool orb = false;
  using TIMING = GuildBattleLog::HEART_TIMING;
  // Tested first, because a summoning entry may carry a skill too and would otherwise get the
  // skill's wording.
  if (log->SpecialId) {
    actionLabel->SetText("英雄召喚!!");
    orb = log->Skill() != nullptr;
  } else if (log->Skill() && log->Skill()->IsDefault()) {
    // A default skill is named without its level.
    actionLabel->SetText(Format("[fff55b]{0}[-]の[66ff43]{1}[-]が発動！", unit, Invoked(*log)));
    orb = true;
  } else if (log->Skill()) {
    actionLabel->SetText(Format("[fff55b]{0}[-]の[66ff43]{1}Lv.{2}[-]が発動！", unit, Invoked(*log), level));
    orb = true;
  } else if (log->IsSubbreak()) {
    actionLabel->SetText(Format("[eabf16][サブドラ][-][fff55b]{0}[-]を呼んだ！", unit));
    // The length is counted in UTF-16 units, so a single kana, three bytes in UTF-8, counts as 1
    // and is replaced by the space.
    if (Utf16Length(textLabel->Text()) == 1) textLabel->SetText(" ");
  } else if (log->HeartTimingEnum() == TIMING::Boot) {
    actionLabel->SetText(Format("[5ecdff][ドラブレ][-][fff55b]{0}[-]を呼んだ！", unit));
  } else if (log->HeartTimingEnum() == TIMING::Fire) {
    actionLabel->SetText(
        Format("[5ecdff][ドラブレ][-][fff55b]{0}[-]の[66ff43]{1}Lv.{2}[-]が発動！", unit, Invoked(*log), level));
  } else if (log->HeartTimingEnum() == TIMING::Finish) {
    actionLabel->SetText(
        Format("[5ecdff][ドラブレ][-][fff55b]{0}[-]の[66ff43]{1}Lv.{2}[-]の効果が切れた", unit, Invoked(*log), level));
    // Added before the height is measured, so the open row grows by one line break, or by two when
    // a sub break came along.
    textLabel->SetText(textLabel->Text() + (log->IsAndSubBreak() ? "\n\n" : "\n"));
  }
  // Without a card record the row has no thumbnail and thumbCardCtrl stays null, which LoadTexture
  // checks for.
  if (orb && card) {
    thumbCardCtrl = ThumbCardCtrl::Create(thumbRoot);
    thumbCardCtrl->Object()->SetLocalScale(CARD_THUMB_SCALE);
    thumbCardCtrl->Init(card, ThumbCardCtrl::DISPLAY_TYPE::None, ThumbCardCtrl::DECK_ICON::None);
  } else if (!orb) {
    ShowDragon(log);
  }
  // The two labels appear for any such entry, even when the sub beast's record is not found and no
  // second thumbnail is made.
  if (!orb && log->IsAndSubBreak()) {
    if (const Rec<Beast> sub = Beast::Find(log->SubbreakBeastId)) {
      thumbSubBeastCtrl = ThumbBeastCtrl::Create(thumbSubRoot);
      thumbSubBeastCtrl->Object()->SetLocalScale(BEAST_THUMB_SCALE);
      thumbSubBeastCtrl->Init(sub);
    }
    draLabel->SetActive(true);
    draLabelSub->SetActive(true);
  }

  // Heights run downwards from the label's position: an action label at -40 that is 30 high puts
  // the texts at -70. Both texts share the place because an open row shows the long one and a
  // closed row the short one.
  const float under = actionLabel->Object()->LocalPosition().y - actionLabel->Height();
  shortTextLabel->Object()->SetLocalY(under);
  textLabel->Object()->SetLocalY(under);
  const char* frameName = log->IsEnemy() ? "FrameEnemy" : log->IsSelf() ? "FrameSelf" : "FrameFriend";
  for (const char* name : {"FrameEnemy", "FrameSelf", "FrameFriend"})
    Object()->Find(name)->SetActive(name == frameName);
  frame = Object()->Find(frameName);
  // Measures the label's own text rather than the entry's, since the branches above may have
  // changed it. Has to come before logOpen, which takes its height from maxHeight.
  SetMaxHeight(textLabel->Measure(textLabel->Text()).y + FOLD_PAD);
  if (!orb) {
    maxHeight -= DRAGON_ROW_TRIM;
    // logOpen switches the close arrow on, so both arrows are hidden after it. As foldable stays
    // false, a tap does nothing here.
    logOpen();
    openButton->SetActive(false);
    closeButton->SetActive(false);
    return;
  }
  // The full text fits where the short one stands, so it takes that place and the row keeps its
  // short height without arrows.
  if (shortTextLabel->Measure(log->Text).y < ONE_LINE) {
    shortTextLabel->SetText(log->Text);
    openButton->SetActive(false);
    closeButton->SetActive(false);
    textLabel->Object()->SetActive(false);
    frame->SetHeight(SHORT_LOG_HEIGHT);
    return;
  }
  // May be null, in which case the search among the defeated is left out.
  const Rec<GuildUser> me = User::Me()->GuildUser();
  // A row opens that the player acted in, that knocked the player out, that set a best, or that raised anyone from a
  // faint, of either guild: the faces that come back say nothing of why, and the folded line of a heal of the whole
  // front names none of those it raised.
  const bool raised = log->Revival.value_or(false);
  const bool mine = log->UserId == User::Me()->Id ||
                    (me && std::find(log->Defeated.begin(), log->Defeated.end(), me->Id) != log->Defeated.end()) ||
                    raised || log->MaxDamage || log->MaxYell;
  // Rows of past logs start closed, whoever acted.
  SetFolding(type == TYPE::CurrentLogs && mine);
}

// Positions count down from the row's top, so a height of 300 puts the close arrow at -260, 40
// above the foot at -300.
void BattleLogItemCtrl::SetMaxHeight(float height) {
  maxHeight = height;
  closeButton->SetLocalY(CLOSE_ABOVE_FOOT - maxHeight);
}

// Makes the row answer to taps. Both frame and maxHeight must be set by now, as logOpen and
// logClose size the frame.
void BattleLogItemCtrl::SetFolding(bool startsOpen) {
  foldable = true;
  startsOpen ? logOpen() : logClose();
}

void BattleLogItemCtrl::HideBadges() {
  combo->SetActive(false);
  comboNum->Object()->SetActive(false);
  chain->SetActive(false);
}

// The front rows show ten faces; a member of the back line who acts says so beside the name.
void BattleLogItemCtrl::ShowBackLineTag(const Rec<GuildUser>& member) {
  // The tag is wired as optional, so a row may lack it.
  if (!backLineTag) return;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const Rec<GuildBattle> battle = state ? state->GuildBattle : nullptr;
  // Null, which hides the tag, without a member or a battle, or when everyone stands in front.
  // Otherwise it is the side the member fights on, as each side has its own order and front count.
  const Rec<GuildBattleMatch> match = !member || !battle || state->IsAllFront() ? nullptr
                                      : battle->IsEnemy(member)                 ? EnemyExt::AsMatch(battle->Enemy)
                                                                                : Rec<GuildBattleMatch>(battle);
  // With a FrontCount of 10, number 9 is still in front and number 10 is the first of the back
  // line.
  const bool back = match && match->No(member) >= match->FrontCount;
  backLineTag->Object()->SetActive(back);
  // Reads the printed width of the name, so the name must already be set.
  if (back) backLineTag->Object()->SetLocalX(nameLabel->PrintedSize().x + BACK_LINE_TAG_GAP);
}

// Leaves thumbBeastCtrl null when the id belongs to no beast.
void BattleLogItemCtrl::ShowDragon(const Rec<GuildBattleLog>& log) {
  const Rec<Beast> beast = Beast::Find(log->CardId);
  if (!beast) return;
  thumbBeastCtrl = ThumbBeastCtrl::Create(thumbRoot);
  thumbBeastCtrl->Object()->SetLocalScale(BEAST_THUMB_SCALE);
  thumbBeastCtrl->Init(beast);
}

// The name is that of the unit the beast's evolution starts from, not of the beast in the entry. A
// missing name stays empty and a missing level reads as 0.
std::string BattleLogItemCtrl::KingName(const Rec<GuildBattleLog>& log) const {
  const Rec<Beast> beast = Beast::Find(log->CardId);
  const Rec<IUnit> king = beast ? beast->EvolOriginUnit() : nullptr;
  return Format("{0}Lv.{1}", king ? king->Label : std::string(), log->KingLevel.value_or(0));
}

// Also sets the frame that logOpen, logClose and the height changes work on, so it comes before
// any of them.
void BattleLogItemCtrl::ShowFrame(const char* name) {
  for (const char* each : {"FrameEnemy", "FrameSelf", "FrameFriend"}) Object()->Find(each)->SetActive(false);
  frame = Object()->Find(name);
  frame->SetActive(true);
}

// Picks the form by the kind of entry, and the order matters: the king's own deeds are tested
// first, and what is then neither a barrier nor a defeat is taken for a member's action. A revival
// of a king that is neither of the two named, or a barrier or defeat outside IsAtlas, fills in
// nothing.
void BattleLogItemCtrl::InitForKing(const Rec<GuildBattleLog>& log, const Ref<Table>& parentTable, TYPE type) {
  // A folding row lays its table out again.
  table = parentTable;
  if (log->IsApRecover()) {
    InitForApRecover(log);
  } else if (log->IsAttackA() || log->IsAttackB()) {
    InitForAttackFromKing(log);
  } else if (log->IsRevive()) {
    if (log->IsVuvevu()) InitForDefeatKing(log);
    if (log->IsAtlas()) InitForDefeatKingForAtlas(log);
  } else if (log->IsGetAngry()) {
    InitForAngryKing(log);
  } else if (log->IsAssaultBarrierBreak() || log->IsMagicBarrierBreak()) {
    InitForBreakKingBarrier(log);
  } else if (log->IsFinisherAttack()) {
    InitForFinisherAttackKingForAtlas(log);
  } else if (log->IsAssaultBarrier() || log->IsMagicBarrier()) {
    if (log->IsAtlas()) InitForKingBarrierForAtlas(log);
  } else if (!log->IsDefeat()) {
    Init(log, parentTable, type);
  } else if (log->IsAtlas()) {
    InitForAppearanceKingForAtlas(log);
  }
}

// The deed belongs to the guild, so the row bears the guild's name and its leader's card. Without
// a guild it falls back on PlayerText and shows no face.
void BattleLogItemCtrl::InitForApRecover(const Rec<GuildBattleLog>& log) {
  timeLabel->SetText(RowTime(*log));
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  nameLabel->SetText(guild ? guild->Label : PlayerText());
  HideBadges();
  if (const Rec<Card> card = guild ? Card::Find(guild->LeaderCardId) : nullptr) {
    thumbCardCtrl = ThumbCardCtrl::Create(thumbRoot);
    thumbCardCtrl->Object()->SetLocalScale(CARD_THUMB_SCALE);
    thumbCardCtrl->Init(card, ThumbCardCtrl::DISPLAY_TYPE::None, ThumbCardCtrl::DECK_ICON::None);
  }
  actionLabel->SetText("自動AP回復が発動!!");
  ShowFrame("FrameFriend");
  shortTextLabel->SetText(log->ShortText);
  textLabel->Object()->SetActive(false);
  openButton->SetActive(false);
  closeButton->SetActive(false);
}

void BattleLogItemCtrl::InitForAttackFromKing(const Rec<GuildBattleLog>& log) {
  timeLabel->SetText(RowTime(*log));
  nameLabel->SetText(KingName(log));
  ShowDragon(log);
  HideBadges();
  const Rec<Beast> beast = Beast::Find(log->CardId);
  const Rec<IUnit> king = beast ? beast->EvolOriginUnit() : nullptr;
  actionLabel->SetText(Format("[fff55b]{0}[-]の[66ff43]{1}[-]が発動！", king ? king->Label : std::string(),
                              log->Skill() ? log->Skill()->Label : ""));
  // The text carries its line breaks as a backslash and an n; they become real breaks before
  // measuring, or the height would come out too small.
  const std::string text = Replace(log->Text, "\\n", "\n");
  shortTextLabel->SetText(log->ShortText);
  textLabel->SetText(text);
  const float under = actionLabel->Object()->LocalPosition().y - actionLabel->Height();
  shortTextLabel->Object()->SetLocalY(under);
  textLabel->Object()->SetLocalY(under);
  ShowFrame("FrameEnemy");
  // The short frame and hidden long text are what a one-line row keeps; for a longer text,
  // SetFolding below changes both.
  frame->SetHeight(SHORT_LOG_HEIGHT);
  textLabel->Object()->SetActive(false);
  SetMaxHeight(textLabel->Measure(text).y + FOLD_PAD);
  if (shortTextLabel->Measure(text).y < ONE_LINE) {
    shortTextLabel->SetText(text);
    openButton->SetActive(false);
    closeButton->SetActive(false);
    return;
  }
  // A king's attack starts open in past logs as well as in the live one.
  SetFolding(true);
}

void BattleLogItemCtrl::InitForAngryKing(const Rec<GuildBattleLog>& log) {
  InitForKingLog(Format("[fff55b]{0}[-]が激昂した！", KingName(log)), log);
}

void BattleLogItemCtrl::InitForBreakKingBarrier(const Rec<GuildBattleLog>& log) {
  InitForKingLog(Format("[fff55b]{0}[-]のバリアをブレイク！", KingName(log)), log);
}

// The shared form of the king's deeds that have a fixed headline: short text only, without arrows
// or folding. Callers give the finished headline.
void BattleLogItemCtrl::InitForKingLog(const std::string& actionLabelValue, const Rec<GuildBattleLog>& log) {
  using COMMAND = GuildBattleLog::KING_COMMANDS;
  timeLabel->SetText(RowTime(*log));
  const auto command = log->KingCommandsEnum();
  // The king speaks every one of its rows; what it now has (its meteors, its barrier's level) stands on a tag after
  // its name.
  nameLabel->SetText(KingName(log));
  // Stays empty unless the entry carries the number, and an empty count hides the tag. Three
  // meteors read 隕石3個, and an assault barrier of level 2 reads 攻撃バリアLv.2.
  std::string count;
  if (log->IsAtlas() && command == COMMAND::Revive && log->MeteorsCount) {
    count = Format("隕石{0}個", *log->MeteorsCount);
  } else if (log->IsAtlas() && (command == COMMAND::AssaultBarrier || command == COMMAND::MagicBarrier) &&
             log->BarrierLevel) {
    count = Format("{0}バリアLv.{1}", command == COMMAND::AssaultBarrier ? "攻撃" : "魔法", *log->BarrierLevel);
  }
  kingCountBadge->Object()->SetActive(!count.empty());
  if (!count.empty()) {
    kingCountLabel->SetText(count);
    // Both sizes come from printed text, so name and count are set first. A name 200 wide puts the
    // tag at 212, and a count 60 wide makes it 76 wide.
    kingCountBadge->Object()->SetLocalX(nameLabel->PrintedSize().x + KING_COUNT_GAP);
    kingCountBadge->SetWidth(kingCountLabel->PrintedSize().x + 2 * KING_COUNT_BADGE_MARGIN);
  }
  HideBadges();
  actionLabel->SetText(actionLabelValue);
  ShowDragon(log);
  ShowFrame("FrameEnemy");
  shortTextLabel->SetText(log->ShortText);
  textLabel->Object()->SetActive(false);
  openButton->SetActive(false);
  closeButton->SetActive(false);
}

// Frame and row object change height together; the rows below move only when the table is laid out
// again, which is left to the caller.
void BattleLogItemCtrl::logOpen() {
  openButton->SetActive(false);
  closeButton->SetActive(true);
  frame->SetHeight(maxHeight);
  Object()->SetHeight(maxHeight);
  textLabel->Object()->SetActive(true);
  shortTextLabel->Object()->SetActive(false);
}

void BattleLogItemCtrl::logClose() {
  openButton->SetActive(true);
  closeButton->SetActive(false);
  frame->SetHeight(SHORT_LOG_HEIGHT);
  Object()->SetHeight(SHORT_LOG_HEIGHT);
  textLabel->Object()->SetActive(false);
  shortTextLabel->Object()->SetActive(true);
}

// The visible close arrow is the record of the open state, so logOpen and logClose must keep the
// two arrows opposite.
void BattleLogItemCtrl::OnTapFold() {
  if (!foldable) return;
  closeButton->ActiveSelf() ? logClose() : logOpen();
  if (table) table->Reposition();
}

// The live log asks for the pictures again at their own size once the row is filled; the cache answers at once
// what the thumbnails have already fetched.
void BattleLogItemCtrl::LoadTexture(const Rec<GuildBattleLog>& log) {
  // An entry with a skill ends here even without a thumbnail, so its id is not tried as a beast's.
  if (log->Skill()) {
    const Rec<Card> card = Card::Find(log->CardId);
    if (card && thumbCardCtrl)
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Combined, thumbCardCtrl->GetThumbTexture());
    return;
  }
  if (const Rec<Beast> beast = Beast::Find(log->CardId); beast && thumbBeastCtrl) {
    ImageDownloadManager::LoadTexture(beast, BEAST_PING_TYPE::Combined, thumbBeastCtrl->GetThumbTexture());
  }
  if (!log->SubbreakBeastId || !thumbSubBeastCtrl) return;
  if (const Rec<Beast> sub = Beast::Find(*log->SubbreakBeastId)) {
    ImageDownloadManager::LoadTexture(sub, BEAST_PING_TYPE::Combined, thumbSubBeastCtrl->GetThumbTexture());
  }
}

int BattleLogCtrlBase::RowLimit() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  const int limit = setting ? setting->BattleCurrentLogLimit : 0;
  // Without the setting the limit is 0 and no row stays. The upper bound keeps the table from
  // promising more rows than the battle keeps entries.
  return std::clamp(limit, 0, static_cast<int>(KeptBattleLogs::KEPT));
}

void BattleLogCtrlBase::SkipLetGo() {
  // Entries keep their numbers when older ones are dropped: with lastIndex at 12 and 20 as the
  // oldest kept, the log goes on from 20. Indexing without this step could ask for an entry that
  // is gone.
  lastIndex = std::max(lastIndex, static_cast<int>(GuildDataManager::Instance()->BattleLogs.First()));
}

void BattleLogCtrlBase::Init() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const auto& logs = state->BattleLogs;
  SkipLetGo();
  // Of the entries that wait, the rows that the table would let go as soon as it has made them are not made.
  const int firstRow = static_cast<int>(logs.size()) - RowLimit();
  // With 120 entries and a limit of 50, firstRow is 70: the entries before it still reach the
  // balloon check and OnEarlierLog but get no row. With fewer entries than the limit, firstRow is
  // negative and each gets one.
  while (lastIndex < static_cast<int>(logs.size())) {
    const Rec<GuildBattleLog>& log = logs[lastIndex];
    const std::int64_t at = DateTimeUtil::UnixTime(log->CreatedAt);
    // The time of the last announced entry lives in the state holder, not here, so entries already
    // announced get no second balloon when a log is set up anew. An entry of the same time counts
    // as announced.
    if (at > state->LastBattleLogUnixTime) {
      state->UpdateLastBattleLogUnixTime(at);
      addShowBalloonLogs(log);
    }
    OnEarlierLog(log);
    if (lastIndex >= firstRow) addBattleLogItem(log);
    ++lastIndex;
  }
  // Drops from the front, where the oldest wait: of five queued, the first two go.
  if (needShowBalloonLogs.size() > MAX_BALLOON_LOG_COUNT) {
    needShowBalloonLogs.erase(needShowBalloonLogs.begin(), needShowBalloonLogs.end() - MAX_BALLOON_LOG_COUNT);
  }
  BattleLogTable->Reposition();
}

void BattleLogCtrlBase::AlwaysUpdate() {
  SkipLetGo();
  // What an entry does at once, as an AP recovery, is done as it comes, whatever keeps its row waiting: the rows
  // before it, which come a few at a time, a log that the player has scrolled back, or a presentation.
  TakeUpWaiting();
  // The log tells what the battle's displays show: while a presentation holds them, the rows of what came meanwhile
  // wait with them, so that no row tells of a blow whose damage has not played yet (a meteor broken while it still
  // stands on the stage). A hold that lasts beyond any presentation keeps them no longer.
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Returns before updateDelayCount is raised, so a hold does not count towards the delay of a
  // scrolled log.
  if (state && !state->EnableUIUpdate() && state->UIUpdateHeldSeconds() < ROWS_WAIT_AT_MOST_SECONDS) return;
  const int waiting = static_cast<int>(GuildDataManager::Instance()->BattleLogs.size()) - lastIndex;
  const Ref<FooterCtrl> footer = Object()->Get<FooterCtrl>();
  // Only a footer that shows something other than the chat and is scrolled to the stop position or
  // beyond holds rows back; without a footer nothing does.
  const bool heldBack = footer && footer->FooterStatus != FooterCtrl::FOOTER_STATUS::Chat &&
                        footer->ScrollY() >= BattleLogSetting::UPDATE_STOP_POSITION_Y;
  if (!heldBack) {
    // With 12 waiting, two calls add four rows each, and the last four then come one per call.
    updateLog(waiting <= BattleLogSetting::LOG_COUNT_BORDER ? BattleLogSetting::NORMAL_UPDATE_COUNT
                                                            : BattleLogSetting::MAX_UPDATE_COUNT);
  } else if (Touches::Count() == 0 && updateDelayCount > BattleLogSetting::MAX_UPDATE_DELAY_COUNT) {
    // While the player reads, a row comes only with no finger down and the counter above 3. As
    // updateLog resets it and the end of this method raises it, that is one row every fourth call.
    updateLog(BattleLogSetting::NORMAL_UPDATE_COUNT);
  }
  ++updateDelayCount;
}

// Adds at most count rows, oldest first. The count must be at least 1, because the last entry
// added is read after the loop.
void BattleLogCtrlBase::updateLog(int count) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const auto& logs = state->BattleLogs;
  if (lastIndex >= static_cast<int>(logs.size())) return;
  Rec<GuildBattleLog> last;
  for (int at = 0; at < count && lastIndex < static_cast<int>(logs.size()); ++at) {
    last = logs[lastIndex];
    // An entry that TakeUpWaiting has already handed over is passed by, so OnNewLog hears of each
    // arrival once.
    if (lastIndex >= lastTakenUp) OnNewLog(last);
    lastTakenUp = std::max(lastTakenUp, lastIndex + 1);
    addBattleLogItem(last);
    ++lastIndex;
  }
  // Only the last entry of a batch is considered for a balloon, so a fast catch-up of four rows
  // queues one at most.
  const std::int64_t time = DateTimeUtil::UnixTime(last->CreatedAt);
  if (time > state->LastBattleLogUnixTime) {
    state->UpdateLastBattleLogUnixTime(time);
    needShowBalloonLogs.push_back(last);
  }
  updateDelayCount = 0;
}

void BattleLogCtrlBase::TakeUpWaiting() {
  const auto& logs = GuildDataManager::Instance()->BattleLogs;
  // Starting no lower than lastIndex keeps the entries that Init went through from counting as
  // new. With lastIndex at 30 and a size of 32, entries 30 and 31 are handed over.
  for (lastTakenUp = std::max(lastTakenUp, lastIndex); lastTakenUp < static_cast<int>(logs.size()); ++lastTakenUp) {
    OnNewLog(logs[lastTakenUp]);
  }
}

// The oldest row goes once the table holds more than the limit; the table's last child, which sorts after every
// row, stays.
void BattleLogCtrlBase::addBattleLogItem(const Rec<GuildBattleLog>& log) {
  const Ref<SceneObject> row = BattleLogTemplate.Instantiate(BattleLogTable->Object());
  row->SetName(RowName(log->Id));
  FillRow(row, log);
  // The 1 stands for the last child, which is no row. With a limit of 50, the 51st row makes 52
  // children, and the one at index 50 is the oldest row. The limit is never below 0, so at least
  // two children exist here and the index is valid.
  if (BattleLogTable->Object()->ChildCount() > RowLimit() + 1) {
    const auto children = TransformExt::GetChildren(BattleLogTable->Object(), true);
    const Ref<SceneObject> oldest = children[children.size() - 2];
    // Taken out of the table before it is destroyed, so that the Reposition below lays out the
    // rest without it.
    oldest->SetParent(BattleLogTable->Object()->Parent());
    oldest->Destroy();
  }
  BattleLogTable->Reposition();
  if (const auto footer = Object()->Get<FooterCtrl>()) footer->UpdateHeight();
}

void BattleLogCtrlBase::addShowBalloonLogs(const Rec<GuildBattleLog>& log) {
  // One balloon per member: with A and B queued, a new deed of A drops the old one and leaves B,
  // then A.
  const auto same = std::find_if(needShowBalloonLogs.begin(), needShowBalloonLogs.end(),
                                 [&](const auto& queued) { return queued->UserId == log->UserId; });
  if (same != needShowBalloonLogs.end()) needShowBalloonLogs.erase(same);
  needShowBalloonLogs.push_back(log);
}

void BattleLogCtrlBase::ShowBalloonsAgain(const RecList<GuildBattleLog>& logs) {
  // Going backwards while inserting at the front keeps the order: A and B put back before a queued
  // C give A, B, C. If a member appears twice in the list, the later deed goes in first and the
  // earlier one is passed over.
  for (auto log = logs.rbegin(); log != logs.rend(); ++log) {
    if (!*log) continue;
    // A newer deed of the same member stands for him already.
    const bool newer =
        std::ranges::any_of(needShowBalloonLogs, [&](const auto& queued) { return queued->UserId == (*log)->UserId; });
    if (!newer) needShowBalloonLogs.insert(needShowBalloonLogs.begin(), *log);
  }
}

void BattleLogCtrlBase::SyncUpdate() {
  // While the balloons wait, the queue stays as it is and loses nothing.
  if (needShowBalloonLogs.empty() || BalloonsWait()) return;
  const Rec<GuildBattleLog> log = needShowBalloonLogs.front();
  needShowBalloonLogs.erase(needShowBalloonLogs.begin());
  ShowBalloon(log);
}

void BattleLogCtrl::FillRow(const Ref<SceneObject>& row, const Rec<GuildBattleLog>& log) {
  const Ref<BattleLogItemCtrl> item = row->Get<BattleLogItemCtrl>();
  item->Init(log, BattleLogTable, BattleLogItemCtrl::TYPE::CurrentLogs);
  // Needs the thumbnails that Init has just made; without them it would load nothing.
  item->LoadTexture(log);
}

void BattleLogCtrl::ShowBalloon(const Rec<GuildBattleLog>& log) {
  // The entry has already left the queue, so without the members' display its balloon is dropped.
  if (const auto members = Object()->Get<PlayerEnemiesCtrl>()) members->ShowActionBalloon(log);
}

}  // namespace olvane
