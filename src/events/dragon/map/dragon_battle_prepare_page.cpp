/*
 * Prepares a search or a chase: shows the area or the chased dragon, the orbs and the bonus of the
 * united members, and leads on to the battle, the map or the window for MP. BeforeInit fetches the
 * members, and Init copies them and the MP into fields that loops then work on: MP coming back,
 * members lapsing and, in a chase, the time until the dragon escapes. `isChase` decides which half
 * of the page shows and where the cost comes from. In a tutorial the page loads without a request,
 * and its buttons for battle, resigning and empty slots do nothing.
 */
#include "events/dragon/map/dragon_battle_prepare_page.h"

#include <algorithm>

#include "assets/background_util.h"
#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/screens.h"
#include "events/dragon/dragon_battle_rate_setting.h"
#include "events/dragon/droprate/dragon_drop_rate_list_popup.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "events/dragon/lists/encount_dragon_pattern_popup.h"
#include "events/dragon/map/confirm_regain_stamina_popup.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "gacha/screens.h"
#include "guild/guild_page.h"
#include "model/core/answer.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/dragon_battle_encount_pattern.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/dragon/user_dragon.h"
#include "model/guild/guild.h"
#include "model/home/home_setting.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr char ESCAPED[] = "{0}は逃亡しました。\nもう一度ドラゴンを探しに行きましょう。";
constexpr char TERM_ENDED[] = "{0}の出現期間が終了しました。\n新たなドラゴンを探しに行きましょう。";
constexpr char ASK_RESIGN[] = "追撃をあきらめてもよろしいですか？";
constexpr int MAX_SHOWN_MEMBERS = 5;
constexpr float MEMBER_POPUP_MARGIN = 40;
// The member list's top below the popup's panel, and its height beside the frame's panes.
constexpr float LIST_TOP = -50;
constexpr float LIST_EXTRA = 10;
constexpr float LIST_LEAST_HEIGHT = 60;

// Clears the history, so that going back does not lead to the preparation page of a chase that is
// over.
void GoToMap() {
  PageManager::GoScene<DragonBattleMapPage>({}, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
}

// The search cost of an area: that of the group of its current schedule, 0 without one.
int SearchCostOf(const Rec<DragonBattleMap>& map) {
  const Rec<DragonBattleMapSchedule> schedule = map ? map->CurrentSchedule() : nullptr;
  const Rec<DragonBattleEncountPatternGroup> group = schedule ? schedule->DragonBattleEncountPatternGroup() : nullptr;
  return group ? group->Mp : 0;
}

}  // namespace

DEFINE_COMPONENT(DragonBattlePreparePage,
                 FIELDS(ShrinkDistance, TableBasePositionY, GuildMemberPaneHeight, GuildMemberPaneTemplate),
                 ACTIONS(OnClickSearch, OnClickChase, OnClickResign, OnClickMaou, OnClickList, OnClickOpen,
                         OnClickClose, OnClickNullThumb));

std::string DragonBattlePreparePage::bgm() const { return DragonBattleMapPage::MapBgm(); }

Coroutine<bool> DragonBattlePreparePage::BeforeInit(ChangeParams param) {
  if (TutorialManager::NowTutorial()) {
    Prepare(*param, Loaded{});
    co_return true;
  }
  const bool fromBattle = PageManager::IsCurrentPage<HomeBossPage>();
  const Data answer = co_await DragonBattleApi::PrepareChase();
  if (ApiCommon::HasError(answer)) {
    // A finished battle has no way out of its own.
    if (fromBattle) {
      PageManager::GoScene<TitlePage>({}, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
    }
    co_return false;
  }
  Prepare(*param, Loaded{AnswerOf<DragonBattleApi::PrepareChaseAnswer>(answer)->CoMembers});
  co_return true;
}

Routine DragonBattlePreparePage::Init(Params param) {
  dragonBattleMap = ArgsOf<DragonBattlePreparePage>(param).map;
  // As many as a guild holds, so that the count, its bonus and the list of members agree on a longer answer.
  const RecList<User>& named = Prepared<Loaded>(param).users;
  users = Seq::Take(named, static_cast<int>(RowFeed::Shown(named.size(), Guild::MAX_MEMBERS, "The united members")));
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  const int unitedMinutes = setting ? setting->ActiveUnitedMinutes : 0;
  memberExpireTimes.clear();
  for (const auto& member : users) {
    if (member->DragonBattledAt) memberExpireTimes.push_back(member->DragonBattledAt->AddMinutes(unitedMinutes));
  }
  // CountMembers looks only at the front, so the earliest time has to stand there. A member who
  // battled at 12:00 lapses at 12:30 when the setting says 30 minutes.
  std::ranges::sort(memberExpireTimes);
  guildMemberCount = static_cast<int>(users.size());

  // Needs both the flag and the record, so ShowChasedDragon can use the record without testing it.
  isChase = UserDragon::IsChased() && UserDragon::ChasedDragon();
  const Rec<User> me = User::Me();
  const Rec<HomeSetting> rules = HomeSetting::instance();
  currentMp = me->Stamina;
  maxMp = rules ? rules->MaxStamina : 0;
  // The loop counts on from the MP set just above. The test keeps another run of Init from
  // starting a second loop, which would add each point twice.
  if (!refreshMpLabelCoroutine.IsRunning()) refreshMpLabelCoroutine = RefreshMpLabel();
  CountMembers();

  ImageDownloadManager::LoadTexture(CreateImageInfo(BackGroundUtil::FieldBgKind(dragonBattleMap->MapPos)),
                                    FieldBgTexture);
  MPLabel->SetText(Format("{0}/{1}", currentMp, maxMp));
  MpProgressBar->SetValue(maxMp > 0 ? static_cast<float>(currentMp) / static_cast<float>(maxMp) : 0);

  ChaseBalloonObject->SetActive(isChase);
  // May replace the area by the one recorded for the dragon, so the schedule, name and picture
  // below have to come after it.
  if (isChase) ShowChasedDragon();

  const Rec<DragonBattleMapSchedule> schedule = dragonBattleMap ? dragonBattleMap->CurrentSchedule() : nullptr;
  // The chased dragon's area may have no schedule left.
  InfoLabel->SetText(schedule ? Format("{0}[FFFF80] {1}[-]", schedule->Label, dragonBattleMap->GetTermLabel())
                              : std::string());
  FieldNameLabel->SetText(dragonBattleMap->Label);
  ImageDownloadManager::LoadTexture(CreateImageInfo(dragonBattleMap, MAP_PING_TYPE::Prepare), FieldPictTexture);

  // Sets the cards and their number, from which applyMemberBonusLabels works out the damage
  // further down.
  FillOrbs();
  for (const auto& object : SearchObjects) object->SetActive(!isChase);
  for (const auto& object : ChaseObjects) object->SetActive(isChase);
  // Opening and closing at once sizes the member popup to its count and leaves it shut, with the
  // open button showing.
  OnClickOpen();
  OnClickClose();

  if (isChase) {
    ChaseMpLabel->SetText(userDragon->CostMp ? Format("消費MP {0}", *userDragon->CostMp) : std::string());
  } else {
    SearchMpLabel->SetText(Format("消費MP {0}", SearchCostOf(dragonBattleMap)));
  }
  applyMemberBonusLabels();
  co_return;
}

void DragonBattlePreparePage::ShowChasedDragon() {
  userDragon = UserDragon::ChasedDragon();
  dragon = userDragon->Dragon();
  if (const Rec<DragonBattleMap> chasedMap = userDragon->DragonBattleMap()) dragonBattleMap = chasedMap;
  const Rec<Beast> beast = dragon->Beast();
  ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(beast), BEAST_PING_TYPE::Combined), DragonIconTexture);
  DragonNameLabel->SetText(beast->Label);
  DragonLevelLabel->SetText(std::to_string(userDragon->Level));
  DragonCostLabel->SetText(Extentions::ToCommaString(beast->Cost));
  ShowDropRate();
  // The gauge is the share of HP left, 3000 of 12000 giving 0.25, and 0 for a dragon without a
  // maximum.
  DragonHPSlider->SetValue(userDragon->MaxHp > 0 ? static_cast<float>(userDragon->HpLeft()) / userDragon->MaxHp : 0);
  DragonHPLabel->SetText(Format("{0:#,0} / {1:#,0}", userDragon->HpLeft(), userDragon->MaxHp));
  checkChaseRemainTimeCoroutine = CheckChaseRemainTime();
}

// OnClickMaou calls this again with a fresh record, without filling the rest of the page or
// starting another countdown.
void DragonBattlePreparePage::ShowDropRate() {
  DragonDropRateLabel->SetText(DropRateTexts::Shown(userDragon->DropRate, dragon->Beast()->IsUltraRare()) + "%");
}

// Fills the slots from the first without gaps, since null cards are dropped beforehand. Three
// cards for five slots show three thumbs and turn on the empty marks of the other two. Cards
// beyond the slots stay in `cards` but do not count in `orbCount`, which the damage figure goes by
// and the battle receives.
void DragonBattlePreparePage::FillOrbs() {
  const Rec<User> me = User::Me();
  cards = TutorialManager::Kind() == TutorialKind::NewUser ? RecList<UserCard>{User::TutorialUrOrb()}
                                                           : me->DragonBattleMembers();
  cards = Seq::Where(cards, [](const Rec<UserCard>& card) { return static_cast<bool>(card); });
  const int shown = std::min<int>(static_cast<int>(cards.size()), static_cast<int>(ThumbCardCtrls.size()));
  for (int i = 0; i < static_cast<int>(ThumbCardCtrls.size()); ++i) {
    ThumbCardCtrls[i]->Object()->SetActive(i < shown);
    if (i < static_cast<int>(NullThumbs.size())) NullThumbs[i]->SetActive(i >= shown);
    if (i < shown) ThumbCardCtrls[i]->Init(cards[i], ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCtrl::DECK_ICON::None);
  }
  orbCount = shown;
}

// Runs at the start and again whenever CountMembers takes a member off, so whatever hangs on the
// count belongs here.
void DragonBattlePreparePage::applyMemberBonusLabels() {
  const int n = guildMemberCount;
  for (const auto& object : InactiveBonusObjects) object->SetActive(n == 0);
  for (const auto& object : BonusObjects) object->SetActive(n > 0);
  const Rec<User> me = User::Me();
  DamageRookieBonus->SetActive(me->IsRookie);
  // What the orbs that fight deal together in an attack that every one of them hits, with the bonus of the members
  // counted now: the battle deals that with its own dice, so a round of misses is seen to do a small share of it.
  std::vector<float> powers;
  for (const Rec<UserCard>& card : Seq::Take(cards, orbCount))
    powers.push_back(static_cast<float>(card->TotalStrength()));
  DamageLabel->SetText(
      Format("{0:#,0}", DragonBattle::DragonBattleRateSetting::RoundOfHits(powers, User::DragonBattleDamageRate(n))));
  if (n > 0) {
    MemberCountLabel->SetText(Format("{0}人", n));
    BonusSpriteLabel->SetText(std::to_string(n));
    DamageSpriteLabel->SetText(Format("{0}", User::DragonBattleDamageRate(n)));
  }
  // The moves are relative, so the flag lets them happen once; a second run would push everything
  // further down. With a distance of 60 the VS sprite goes down 30, the other objects 60, and the
  // frame of the orbs loses 60 in height.
  if (n == 0 && !isRepositioned) {
    KsCommon::MoveDown(VSSprite, static_cast<float>(ShrinkDistance / 2));
    for (const auto& object : NeededRepositionObjects) {
      KsCommon::MoveDown(object, static_cast<float>(ShrinkDistance));
    }
    KsCommon::Grow(OrbBgSprite, -static_cast<float>(ShrinkDistance));
    isRepositioned = true;
  }
}

// Adds to the field and not to a copy, so the MP that onRegainStamina sets after a potion is what
// the next gain builds on.
Routine DragonBattlePreparePage::RefreshMpLabel() {
  const Rec<User> me = User::Me();
  const Rec<HomeSetting> rules = HomeSetting::instance();
  std::optional<DateTime> next;
  if (me->LastUpdateStamina) next = me->NextUpdateStaminaTime();
  while (true) {
    RemainTimeLabel->SetText(DragonBattleMapPage::RegainText(me));
    RemainTimeWord->SetActive(!RemainTimeLabel->Text().empty());
    if (const int gained = DragonBattleMapPage::Regained(currentMp, maxMp, next, rules ? rules->RecoverInterval : 0)) {
      currentMp += gained;
      MPLabel->SetText(Format("{0}/{1}", currentMp, maxMp));
      MpProgressBar->SetValue(static_cast<float>(currentMp) / static_cast<float>(maxMp));
    }
    co_await Times::UntilNextSecond();
  }
}

// Takes at most one member off in a pass: three who lapse together are gone after three passes.
// The count is taken from the times left, and the loop ends when there are none.
Routine DragonBattlePreparePage::CountMembers() {
  while (!memberExpireTimes.empty()) {
    if (memberExpireTimes.front() < Times::Now()) {
      memberExpireTimes.erase(memberExpireTimes.begin());
      guildMemberCount = static_cast<int>(memberExpireTimes.size());
      applyMemberBonusLabels();
    }
    co_await Seconds(1);
  }
}

// The dragon leaves at the earlier of two times, and the message tells which. Met at 12:00 with a
// limit of 90 minutes, it escapes at 13:30; if its own term ends at 13:00, that time wins and the
// text speaks of the term. Equal times keep the escape text. Without an end date only the limit
// counts, and without a meeting time the limit runs from now.
Routine DragonBattlePreparePage::CheckChaseRemainTime() {
  std::string message = ESCAPED;
  const DateTime appearanceEnd = dragon->EndAt.value_or(DateTime::MaxValue());
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  DateTime escape =
      userDragon->EncounteredAt.value_or(Times::Now()).AddMinutes(setting ? setting->ChaseLimitMinutes : 0);
  if (escape > appearanceEnd) {
    escape = appearanceEnd;
    message = TERM_ENDED;
  }
  while (true) {
    const DateTime now = Times::Now();
    const TimeSpan left = KsCommon::CountdownLeft(escape - now);
    // Whole minutes, so that an hour or more reads 90:00 and not 30:00.
    ChaseRemainTimeLabel->SetText(Format("{0:D2}:{1:D2}", KsCommon::WholeMinutes(left), left.Seconds()));
    // Below one second the label already reads 00:00, so the dialog agrees with what the player
    // sees.
    if (left.TotalSeconds() < 1) break;
    // Looked at every frame, so that the seconds turn with the clock's and not up to a second after it.
    co_await NextFrame();
  }
  const std::string name = dragon->Beast()->Label;
  KsDialogManager::ShowDialog(Format(message, name), [] { GoToMap(); });
}

int DragonBattlePreparePage::SearchCost() const {
  // A chase costs what the server counted when the dragon was met.
  if (isChase && userDragon && userDragon->CostMp) return *userDragon->CostMp;
  return SearchCostOf(dragonBattleMap);
}

void DragonBattlePreparePage::goBattleScene() {
  // MP equal to the cost is enough. Too little opens the potion window and ends here: a recovery
  // only refreshes the figures, and the player presses again.
  if (currentMp < SearchCost()) {
    PopupManager::CreatePopup<ConfirmRegainStaminaPopup>(
        {.onRegainStamina = Bind(this, &DragonBattlePreparePage::onRegainStamina)});
    return;
  }
  // Stopped before leaving, or the escape dialog could come up during the change and lead the
  // player to the map.
  checkChaseRemainTimeCoroutine.Stop();
  PageManager::GoScene<HomeBossPage>(
      {.dragonBattleMapID = dragonBattleMap->Id, .bossParam = HomeBossPage::Param(cards), .orbCount = orbCount},
      {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
}

// In the tutorial its script takes the player on from here: none of the page's own ways leads elsewhere meanwhile.
void DragonBattlePreparePage::OnClickSearch() {
  if (!TutorialManager::NowTutorial()) goBattleScene();
}
void DragonBattlePreparePage::OnClickChase() {
  if (!TutorialManager::NowTutorial()) goBattleScene();
}

void DragonBattlePreparePage::onRegainStamina() {
  const Rec<User> me = User::Me();
  currentMp = me->Stamina;
  MPLabel->SetText(Format("{0}/{1}", currentMp, maxMp));
  MpProgressBar->SetValue(maxMp > 0 ? static_cast<float>(currentMp) / static_cast<float>(maxMp) : 0);
}

void DragonBattlePreparePage::OnClickResign() {
  if (!TutorialManager::NowTutorial()) resign();
}

Routine DragonBattlePreparePage::resign() {
  // The dialog's callback writes through a reference, which holds because the routine waits below
  // with the flag in its frame. Unless the yes callback runs, it stays false and the chase goes
  // on.
  bool decided = false;
  co_await KsDialogManager::ShowDialog(ASK_RESIGN, [&decided] { decided = true; }, [] {});
  if (!decided) co_return;
  const Data answer = co_await DragonBattleApi::CancelChase();
  if (!ApiCommon::HasError(answer)) GoToMap();
}

void DragonBattlePreparePage::OnClickMaou() {
  // Rereads the dragon by its id and redraws its rate. The page is held by a Ref, as it may be
  // gone by the time this is called. In a search there is no dragon and nothing happens; a row no
  // longer found leaves the old one in place.
  const auto refresh = [self = Ref<DragonBattlePreparePage>(this)] {
    if (!self || !self->userDragon) return;
    const std::int64_t id = self->userDragon->Id;
    if (const Rec<UserDragon> row = UserDragon::Find(id)) {
      self->userDragon = row;
      self->ShowDropRate();
    }
  };
  PopupManager::CreatePopup<DragonDropRateListPopup>(
      {.isFromHomeBossSelectPage = true, .mapImage = dragonBattleMap->ImageType}, refresh);
}

void DragonBattlePreparePage::OnClickList() {
  PopupManager::CreatePopup<DragonBattle::EncountDragonPatternPopup>({.mapId = dragonBattleMap->Id});
}

// Frame and list grow with the members up to five, beyond which the list scrolls. With panes of 80
// and three members the frame is 240 + 40 = 280 high and the list 250; with none the list keeps
// its least height of 60.
void DragonBattlePreparePage::OnClickOpen() {
  const int m = std::min(guildMemberCount, MAX_SHOWN_MEMBERS);
  PopupObject->SetActive(true);
  PopupSprite->SetHeight(static_cast<float>(GuildMemberPaneHeight * m) + MEMBER_POPUP_MARGIN);
  PopupPanel->SetLocalY(static_cast<float>(TableBasePositionY + m * GuildMemberPaneHeight));
  // The list fills the frame down to its bottom edge, so that a longer list scrolls inside all of it.
  const float listHeight = std::max(LIST_LEAST_HEIGHT, static_cast<float>(GuildMemberPaneHeight * m) + LIST_EXTRA);
  // Measured before the list is resized below, since the scroll bar grows by the same difference.
  // Opening again with the same count gives 0.
  const float grown = listHeight - static_cast<float>(PopupScrollView->Object()->Size().y);
  if (const Ref<SceneObject> bar = PopupScrollView->Object()->Find("scrollBar")) {
    bar->SetHeight(static_cast<float>(bar->Size().y) + grown);
  }
  // The position set is the middle of the list: at a height of 250 it is -175, which keeps the top
  // at -50.
  for (const Ref<SceneObject>& list : {PopupScrollView->Object(), Ref<SceneObject>(ScrollCollider)}) {
    list->SetHeight(listHeight);
    list->SetLocalY(LIST_TOP - listHeight / 2);
  }
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  const int unitedMinutes = setting ? setting->ActiveUnitedMinutes : 0;
  // Picked by the clock at the moment of opening, so the rows can be fewer than the users fetched.
  // The lambda below copies the result, as rows may still be made after this method has returned.
  const RecList<User> united = Seq::Where(users, [&](const Rec<User>& member) {
    return member->DragonBattledAt && member->DragonBattledAt->AddMinutes(unitedMinutes) >= Times::Now();
  });
  const auto makePane = [this, united](std::size_t index) {
    GuildMemberPaneTemplate.Instantiate<GuildMemberPane>(PopupTableObject->Object())->Init(united[index]);
  };
  ScrollCollider->SetActive(guildMemberCount > MAX_SHOWN_MEMBERS);
  memberPanes = RowFeed::Fill(this, united.size(), Guild::MAX_MEMBERS, "The united members", makePane,
                              [this] { PopupTableObject->Reposition(); });
  OpenButton->SetActive(false);
  CloseButton->SetActive(true);
}

void DragonBattlePreparePage::OnClickClose() {
  PopupScrollView->ResetPosition();
  PopupObject->SetActive(false);
  // The feed must stop before the rows go, or it could still add panes to the closed table, and
  // they would stand among those of the next opening.
  memberPanes.Stop();
  PopupTableObject->Object()->DestroyChildren();
  OpenButton->SetActive(true);
  CloseButton->SetActive(false);
}

void DragonBattlePreparePage::OnClickNullThumb() {
  if (TutorialManager::NowTutorial()) return;
  PageManager::GoScene<GachaPage>({}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
