/*
 * Shows one player's profile, either the player's own with editing panels or another's with
 * buttons to greet, follow, invite and block. BeforeInit fetches the player and hands it on
 * through Prepare; Init stores it in _showUser, settles _isOwnView, and DispPage fills the
 * sections from those. The leader view lets an orb and a dragon picture take turns in front: their
 * depths decide which one leads, and small indicators follow by tweens. Sections change size and
 * visibility, so TableReposition runs after them and is also given to the message lists as a
 * callback.
 */
#include "social/profile/profile_page.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/per_run.h"
#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_beast.h"
#include "model/decks/user_deck_card.h"
#include "model/guild/guild.h"
#include "model/guild/guild_position.h"
#include "model/guild/guild_user.h"
#include "model/masters/global_setting.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/social/rating_setting.h"
#include "model/social/title.h"
#include "model/social/user_block.h"
#include "model/social/user_fav.h"
#include "model/social/user_title.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "net/api_common.h"
#include "social/decoration_ctrl.h"
#include "social/messages/message_kind_ctrl.h"
#include "social/rating_font.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

// What the first step asked the server for: the player shown.
struct Loaded {
  // BeforeInit stores this with Prepare and Init reads it back with Prepared, so both must name
  // the same type.
  Rec<OtherUser> user;
};
constexpr float TITLE_SHIFT = 120;
constexpr float ROOKIE_HEADER_ADD = 110;
constexpr float LARGE_DRAGON_SCALE = 1.15f;
constexpr float ICON_THUMB_X = -244;

// An entry has either a sprite for the plate or the path of an icon prefab; DispGuildRankHeader
// tests the sprite first and loads the icon when it is null.
struct GradeLook {
  std::int64_t gradeId;
  const char* sprite;
  const char* icon;
};

constexpr float TOP_GRADE_SCALE = 0.44f;

constexpr GradeLook GRADE_LOOKS[] = {
    {50, "guild_grade_d", nullptr},
    {40, "guild_grade_c", nullptr},
    {30, "guild_grade_b", nullptr},
    {20, "guild_grade_a", nullptr},
    {10, nullptr, "Prefab/GradeIcon/GradeIconS"},
    {7, nullptr, "Prefab/GradeIcon/GradeIconZ"},
};

}  // namespace

DEFINE_COMPONENT(ProfilePage, FIELDS(LeaderAnimationLockTime, titlelabel),
                 ACTIONS(OnLeaderViewAnimationLeft, OnLeaderViewAnimationRight, OnClickTitle, OnClickDamageRanking,
                         OnClickRookieInfo, ShowChat, OnGuildName, OnUserTextEdit, OnBattleDataButton,
                         OnBlockListButton, OnFavListButton, OnHelloButton, OnFavButton, OnInviteGuildButton,
                         OnBlockUser, OnOpenDeckSelect, OnChangeOpenDeck, OnShowOpenDeck, OnClickLeaderIconPage,
                         OnClickShowDetail));

// An error answer ends in false before anything is prepared, and an answer without a player
// throws, so Init can use the prepared user without a null test.
Coroutine<bool> ProfilePage::BeforeInit(ChangeParams param) {
  const Data answer = co_await UsersApi::Show(ArgsOf<ProfilePage>(*param).userId);
  if (ApiCommon::HasError(answer)) co_return false;
  const Rec<OtherUser> user = AnswerOf<UsersApi::UserAnswer>(answer)->User;
  // Without its player the page has nothing to show: the page manager tells the player so, as of an answer that cannot
  // be read, where a page that said nothing left the tap without a word.
  if (!user) throw DataError("The profile's answer holds no player");
  Prepare(*param, Loaded{user});
  co_return true;
}

Routine ProfilePage::Init(Params param) {
  co_await Base::Init(param);
  _deckOpenTypeSelectorSet = {{User::DECK_OPEN_TYPE::Free, "全体に公開"},
                              {User::DECK_OPEN_TYPE::GuildOnly, "ギルドのみ公開"},
                              {User::DECK_OPEN_TYPE::Close, "非公開"}};
  // The later fields are read from _showUser, so it is set first; DispPage depends on all of them,
  // including the selector texts above.
  _showUser = Prepared<Loaded>(param).user;
  _isOwnView = _showUser->Id == User::Me()->Id;
  _summary = _showUser->UserSummary();
  _selectedDeckOpenType = _showUser->DeckOpenTypeEnum();
  DispPage();
  ShowLeaderViewLater();
}

Routine ProfilePage::ShowLeaderViewLater() {
  co_await Seconds(0.1f);
  for (const Ref<SceneObject>& part : {LeaderViewAnimator.Get(), EffectMask.Get(), InputController.Get()}) {
    part->SetActive(true);
  }
}

Routine ProfilePage::AfterInit(Params param) {
  co_await Base::AfterInit(param);
  // The view starts with the orb in front.
  if (!OrbInFront()) {
    // With the dragon in front, the depths are exchanged first. The handler is set before the
    // dragon's indicator starts down, so that its finish brings the orb's indicator up; the orb's
    // own handler is cleared so that nothing follows that.
    SwapLeaderDepths();
    PositionTween(FrontDragonSprite)->onFinished.Set(Bind(this, &ProfilePage::MoveOrbUp));
    PositionTween(FrontOrbSprite)->onFinished.Clear();
    MoveDragonDown();
  }
  ShowFrontPicture();
  tableRepositionCoroutine = RepositionLater();
}

namespace {

// Held outside the page object, so a position left by one ProfilePage can be picked up by a later
// one.
PerRun<std::optional<Vec2>> scrollOnReturn;

}  // namespace

Routine ProfilePage::RepositionLater() {
  co_await Seconds(0.5f);
  // The table is laid out before the scroll position is set on it. The position is used once and
  // then dropped; another player's profile leaves it for the next own profile.
  TableReposition();
  if (std::optional<Vec2>& kept = ScrollOnReturn(); kept && _isOwnView) {
    PageScroll->SetPosition(*kept);
    kept.reset();
  }
}

std::optional<Vec2>& ProfilePage::ScrollOnReturn() { return *scrollOnReturn; }

std::string_view ProfilePage::RatingFontPath() const { return RatingSetting::PATH_RATING_FONT_PROFILE; }

bool ProfilePage::IsBlockedUser() const {
  const RecList<UserBlock> blocks = User::Me()->UserBlocks();
  return std::ranges::any_of(blocks, [&](const Rec<UserBlock>& block) { return block->TargetUserId == _showUser->Id; });
}

void ProfilePage::DispPage() {
  DispGuildRankHeader();
  DispShowLeader();
  DispUserText();
  DispDeckOpen();
  DispMyCode();
  DispButtons();
  DispMessages();
  DispLeaderIcon();
  DispHeader();
  DispBlock();
  TableReposition();
}

void ProfilePage::DispGuildRankHeader() {
  const Rec<GuildUser> member = _showUser->GuildUser();
  const Rec<Guild> guild = member ? member->Guild() : nullptr;
  GuildRank->SetActive(guild != nullptr);
  if (!guild) return;
  GuildNameRankHeaderLabel->SetText(guild->Label);
  // A grade id missing from the table leaves the plate as the scene has it.
  for (const GradeLook& look : GRADE_LOOKS) {
    if (guild->GradeId != look.gradeId) continue;
    if (look.sprite) {
      GuildRankSprite->SetSprite(look.sprite);
    } else {
      GuildRankSprite->SetEnabled(false);
      GuildRankSprite->Object()->SetLocalY(-2);
      // The glowing medal of a top grade is drawn for a large frame: it takes the plate's height here.
      if (const Template icon = Template::Find(look.icon)) {
        icon.Instantiate(GuildRankSprite->Object())->SetLocalScale(TOP_GRADE_SCALE);
      }
    }
  }
  // With a dummy rating the default label is left alone; otherwise it gives way to the real
  // number, in a font picked by that number.
  if (guild->ApplyDummyRating) return;
  rtDefaultLabel->Object()->SetActive(false);
  rtLabel->SetText(std::to_string(guild->Rating));
  RatingFont::ChangeFont(guild->Rating, rtLabel);
  rtLabel->Object()->SetActive(true);
}

void ProfilePage::DispShowLeader() {
  // Each lookup passes a null on to the next, so a missing deck, leader, beast or record just
  // leaves its picture unloaded.
  const Rec<UserDeck> deck = _showUser->UsedDeck();
  const Rec<UserDeckCard> leader = deck ? deck->LeaderCard() : nullptr;
  const Rec<UserDeckBeast> beast = deck ? deck->LeaderBeast() : nullptr;
  const Rec<UserCard> userCard = leader ? leader->UserCard() : nullptr;
  const Rec<UserBeast> userBeast = beast ? beast->UserBeast() : nullptr;
  if (const Rec<Card> orb = userCard ? userCard->Card() : nullptr) {
    ImageDownloadManager::LoadTexture(orb, CARD_PING_TYPE::Stand, SphereTexture);
  }
  if (const Rec<Beast> dragon = userBeast ? userBeast->Beast() : nullptr) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(dragon, BEAST_PING_TYPE::Stand, false), DragonTexture);
    const auto scale = dragon->StandViewScale();
    if (scale == Unit::UnitStandViewScale::Large || scale == Unit::UnitStandViewScale::ExLarge) {
      // Large dragons gain 15 percent, rounded down to whole units: a side of 301 becomes 346.
      const Vec2 size = DragonTexture->Size();
      DragonTexture->SetSize({std::floor(size.x * LARGE_DRAGON_SCALE), std::floor(size.y * LARGE_DRAGON_SCALE)});
    }
  }
  // A player without a deck has nothing to turn.
  ShowLeaderPanel->SetActive(userCard || userBeast);
}

void ProfilePage::DispUserText() {
  if (_isOwnView) {
    UserCommentEditInput->SetValue(_showUser->Caption.Typed());
  } else {
    UserCommentLabel->SetText(_showUser->Caption);
    const Vec2 size = UserCommentPanel->Size();
    const int extra = KsCommon::CalcAddTextHeight(UserCommentLabel, UserCommentLabel->Text(), 1);
    // With 40 units of extra text the panel gains 20 above and 20 below its middle, so the label
    // is then lifted by 20.
    UserCommentPanel->SetSize({size.x, size.y + extra});
    // The panel grows both ways from its middle; the comment keeps its place under the panel's top.
    KsCommon::MoveDown(UserCommentLabel->Object(), -extra / 2.0f);
  }
  UserCommentPanel->Object()->SetActive(!_isOwnView);
  UserCommentEditPanel->SetActive(_isOwnView);
}

void ProfilePage::DispDeckOpen() {
  OpenDeckEditPanel->SetActive(_isOwnView);
  for (const auto& [type, text] : _deckOpenTypeSelectorSet) {
    if (type == _selectedDeckOpenType) OpenDeckSelectLabel->SetText(text);
  }
  if (const Rec<UserTitle> title = _showUser->RepresentUserTitle()) {
    TitleRoot->SetActive(true);
    DecorationCtrl::Create(TitleRoot)->Init(title, false);
    // A medal alone says nothing to a player who has not won it: it is named beside it.
    TitleCaption->SetActive(true);
    // A null Title() gives an empty name. Rank 3 adds a second line reading 第3位, while rank 0
    // shows the name alone.
    const std::string name = title->Title() ? title->Title()->Label : "";
    // Named as the list of medals names it.
    TitleNameLabel->SetText(title->Rank > 0 ? Format("{0}\n第{1}位", name, title->Rank) : name);
    KsCommon::MoveDown(DeckOpenRootTransform, TITLE_SHIFT);
  }
  const bool isMe = _showUser->Id == User::Me()->Id;
  TitleButton->SetActive(isMe);
  if (isMe && GlobalSetting::IsDamageRankingStart()) {
    DamageRankingButton->SetActive(true);
    UpdateUserTitleButton->SetLocalX(-180);
    DamageRankingButton->SetLocalX(180);
  }
  const Rec<GuildUser> mine = User::Me()->GuildUser();
  const Rec<GuildUser> theirs = _showUser->GuildUser();
  // Two players without a guild do not count as sharing one.
  const bool sameGuild = mine && theirs && mine->GuildId == theirs->GuildId;
  const bool hasDeck = _showUser->UsedDeck() != nullptr;
  // Goes by the setting held in _showUser, not by _selectedDeckOpenType, and never offers the
  // owner this panel. A guild-only deck shows to a fellow member, provided a deck is in use.
  switch (_showUser->DeckOpenTypeEnum()) {
    case User::DECK_OPEN_TYPE::Free: OpenDeckShowPanel->SetActive(hasDeck && !_isOwnView); break;
    case User::DECK_OPEN_TYPE::GuildOnly: OpenDeckShowPanel->SetActive(hasDeck && !_isOwnView && sameGuild); break;
    default: OpenDeckShowPanel->SetActive(false); break;
  }
  // Reads the panel's state set by the switch, so it has to follow it; the owner keeps the section
  // for the edit panel.
  DeckOpenRootTransform->SetActive(_isOwnView || OpenDeckShowPanel->ActiveSelf());
}

void ProfilePage::DispMyCode() {
  MyCodePanal->SetActive(_isOwnView);
  if (_isOwnView) MyCodeLabel->SetText(User::Me()->InviteCode);
}

void ProfilePage::DispButtons() {
  OwnButtonsPanel->SetActive(_isOwnView);
  OtherButtonsPanel->SetActive(!_isOwnView);
  if (_isOwnView) return;
  DispGreeting();
  const bool follows = _showUser->UserFav() != nullptr;
  FavButton->SetSprite(follows ? "btn_green" : "btn_orange");
  FavSettingButtonLabel->Object()->SetActive(follows);
  FavButtonLabel->Object()->SetActive(!follows);

  const Rec<GuildUser> mine = User::Me()->GuildUser();
  const Rec<GuildUser> theirs = _showUser->GuildUser();
  const Rec<Guild> myGuild = User::Me()->JoinedGuild();
  // Being in no guild counts as being in a different one, but the inviting player still needs a
  // guild with room, which the next test checks.
  const bool otherGuild = !mine || !theirs || mine->GuildId != theirs->GuildId;
  if (otherGuild && _showUser->IsNotInvited() && myGuild && myGuild->HasRemainMembers()) {
    return EnableInviteGuildButton();
  }
  // Reached when no invitation can be sent. A balloon marks the two invited cases, IsInvited
  // taking precedence; otherwise, as when the player's guild is full, the button is just disabled.
  InviteGuildButton->SetInteractable(false);
  if (_showUser->IsInvited()) {
    DisableInviteGuildButton();
  } else if (_showUser->IsInvitedByGuildMember()) {
    DisableInviteGuildButtonByGuildMember();
  }
}

void ProfilePage::EnableInviteGuildButton() { InviteGuildButton->SetInteractable(true); }

void ProfilePage::DisableInviteGuildButton() {
  InviteGuildButton->SetInteractable(false);
  InvitedBalloon->SetActive(true);
  InvitedBalloonByGuildMember->SetActive(false);
}

void ProfilePage::DisableInviteGuildButtonByGuildMember() {
  InviteGuildButton->SetInteractable(false);
  InvitedBalloon->SetActive(false);
  InvitedBalloonByGuildMember->SetActive(true);
}

void ProfilePage::DispMessages() { MessageKindCtrl->Init(_showUser, Bind(this, &ProfilePage::TableReposition)); }

void ProfilePage::DispLeaderIcon() {
  IconPanel->SetActive(_isOwnView);
  if (!_isOwnView) return;
  const Rec<Card> icon = _showUser->LeaderCard();
  if (!icon) return;
  IconName->SetText(icon->Label);
  const Ref<ThumbCardCtrl> thumb = ThumbCardCtrl::Create(IconPanel);
  thumb->Init(icon, ThumbCardCtrl::DISPLAY_TYPE::CardKind, ThumbCardCtrl::DECK_ICON::None);
  thumb->Object()->SetLocalX(ICON_THUMB_X);
}

void ProfilePage::DispHeader() {
  const Rec<GuildUser> member = _showUser->GuildUser();
  if (const Rec<Card> icon = _showUser->LeaderCard()) {
    ImageDownloadManager::LoadTexture(icon, CARD_PING_TYPE::FaceUp, LeaderIcon);
  }
  const auto show = [this](const char* sprite) {
    Badge->SetSprite(sprite);
    Badge->Object()->SetActive(true);
  };
  // There is a single badge, so a later call wins: an ace who also holds position 1 wears
  // badge_master.
  if (member && member->IsAce()) show("badge_ace");
  const Rec<GuildPosition> position = member ? member->GuildPosition() : nullptr;
  if (position && position->PositionId == 1) show("badge_master");
  if (position && position->PositionId == 2) show("badge_sub_master");
  UserNameLabel->SetText(_showUser->Label);
  UserLevelLabel->SetText(std::to_string(_showUser->Level));
  UserStatusLabel->SetText(Extentions::ToCommaString(_showUser->AtkDfnSum));
  // Without guild membership the rate reads 0%. Both labels are filled, because dispHeaderRookie
  // decides later which header shows.
  const std::string rate = Format("{0}%", member ? member->CurrentAttendRate() : 0);
  BattlesRateLabel->SetText(rate);
  RookieBattlesRateLabel->SetText(rate);
  HeaderInfo->SetActive(true);
  dispHeaderRookie();
}

// Leaves the header as DispHeader filled it unless the player is a rookie and the support has
// started. The background grows by 110 from its present height, so this is meant to run once per
// page.
void ProfilePage::dispHeaderRookie() {
  if (!_showUser->IsRookie || !GlobalSetting::IsRookieSupportStart()) return;
  const Vec2 size = HeaderBg->Size();
  HeaderBg->SetSize({size.x, size.y + ROOKIE_HEADER_ADD});
  RookieLimitLabel->SetText(KsCommon::RemainTimeFormatD(_showUser->RookieLimitTime() - Times::Now()));
  RookieMyInfo->SetActive(true);
  RookieCountdown();
  const bool bonus = _showUser->IsRookiePowerBonus();
  HeaderNormal->SetActive(!bonus);
  RookieBonus->SetActive(bonus);
  if (bonus) {
    RookieStatusLabel->SetText(Extentions::ToCommaString(_showUser->AtkDfnSum));
    RookieBonusStatusLabel->SetText(Extentions::ToCommaString(_showUser->AtkDfnSumAdd()));
  }
}

Routine ProfilePage::RookieCountdown() {
  while (true) {
    // The time left is worked out from the clock on each pass, so late wake-ups do not add up.
    // Exactly zero still counts as running; the first negative value ends the loop.
    const TimeSpan remaining = _showUser->RookieLimitTime() - Times::Now();
    if (remaining < TimeSpan()) break;
    RookieLimitLabel->SetText(KsCommon::RemainTimeFormatD(remaining));
    co_await Times::UntilNextSecond();
  }
  RookieLimitMessageLabel->SetText("新人ボーナス");
  RookieLimitLabel->SetText("期間終了");
}

void ProfilePage::DispBlock() {
  BlockButton->SetSprite(IsBlockedUser() ? "btn_blacklist_ban" : "btn_blacklist_add");
  BlockButtonLabel->SetText(IsBlockedUser() ? "ブロック中" : "ブロック");
  BlockButtonPanel->SetActive(!_isOwnView);
}

void ProfilePage::TableReposition() {
  // Calls also come from a delayed routine and from the message lists, and these can arrive when
  // the page has gone.
  if (!Alive()) return;
  PageTable->Reposition();
}

// The higher depth is in front; equal depths count as the dragon leading.
bool ProfilePage::OrbInFront() const { return SphereTexture->Depth() > DragonTexture->Depth(); }

void ProfilePage::SwapLeaderDepths() {
  const int sphere = SphereTexture->Depth();
  SphereTexture->SetDepth(DragonTexture->Depth());
  DragonTexture->SetDepth(sphere);
}

// The picture behind steps back and dims.
void ProfilePage::ShowFrontPicture() {
  // Goes by the present depths, so it must follow any swap. The front picture gets full alpha and
  // size, the other 0.55 and 0.8.
  const bool orb = OrbInFront();
  SphereTexture->SetAlpha(orb ? 1.0f : 0.55f);
  DragonTexture->SetAlpha(orb ? 0.55f : 1.0f);
  SphereTexture->Object()->SetLocalScale(orb ? 1.0f : 0.8f);
  DragonTexture->Object()->SetLocalScale(orb ? 0.8f : 1.0f);
}

Ref<TweenPosition> ProfilePage::PositionTween(const Ref<SceneObject>& indicator) {
  return indicator->Get<TweenPosition>();
}

// Position and alpha run together in the same direction; the finish handlers used here hang on the
// position tween alone.
void ProfilePage::PlayIndicator(const Ref<SceneObject>& indicator, bool forward) {
  for (const Ref<Tweener>& tween :
       {Ref<Tweener>(PositionTween(indicator)), Ref<Tweener>(indicator->Get<TweenAlpha>())}) {
    tween->SetEnabled(true);
    tween->Play(forward);
  }
}

// Forward means that the orb's indicator leaves and the dragon's arrives, backward the reverse.
// That is why MoveOrbDown and MoveDragonUp play forward, while MoveDragonDown and MoveOrbUp play
// backward.
void ProfilePage::MoveOrbDown() { PlayIndicator(FrontOrbSprite, true); }

void ProfilePage::MoveDragonDown() { PlayIndicator(FrontDragonSprite, false); }

void ProfilePage::MoveDragonUp() {
  PlayIndicator(FrontDragonSprite, true);
  // One indicator is left active, and StartShowLeaderAnimation reads which one it is to choose the
  // next chain.
  FrontOrbSprite->SetActive(false);
  FrontDragonSprite->SetActive(true);
}

void ProfilePage::MoveOrbUp() {
  PlayIndicator(FrontOrbSprite, false);
  FrontDragonSprite->SetActive(false);
  FrontOrbSprite->SetActive(true);
}

void ProfilePage::StartShowLeaderAnimation(LeaderRotateAnimationState state) {
  // Ignores a new turn while one is running; UnlockLeaderViewLater lifts the lock after
  // LeaderAnimationLockTime.
  if (_isLeaderViewAnimation) return;
  _isLeaderViewAnimation = true;
  const bool orbInFront = OrbInFront();
  switch (state) {
    case LeaderRotateAnimationState::Right: _prevAnimatorTrigger = orbInFront ? "Right2" : "Right1"; break;
    case LeaderRotateAnimationState::Left: _prevAnimatorTrigger = orbInFront ? "Left1" : "Left2"; break;
    case LeaderRotateAnimationState::None: _prevAnimatorTrigger.clear(); break;
  }
  // The two pictures trade places: the front one slides out to the side of the trigger and the other comes forward.
  const float side = state == LeaderRotateAnimationState::Right ? 1.0f : -1.0f;
  // The front picture's centre moves 120 to the side and the other's goes to 0: Right with the orb
  // in front gives 120 and 0, Left with the dragon in front gives 0 and -120. None counts as left
  // here.
  SphereCenter->SetLocalX(orbInFront ? 120 * side : 0);
  DragonCenter->SetLocalX(orbInFront ? 0 : 120 * side);
  // The swap falls halfway through the lock: with a lock of 0.6 seconds it comes at 0.3, before
  // another turn can start.
  SwapDepthsLater(LeaderAnimationLockTime * 0.5f);
  if (!_TweenController) _TweenController = InputController->Get<TweenAlpha>();
  if (_TweenController) {
    _TweenController->ResetToBeginning();
    _TweenController->PlayForward();
  }
  // The indicator that is up goes down, and its finish brings the other up. The other's handler
  // has to be cleared, or the one left from the previous turn would fire at the end of its rise
  // and bring the first one back.
  if (FrontOrbSprite->ActiveSelf()) {
    PositionTween(FrontOrbSprite)->onFinished.Set(Bind(this, &ProfilePage::MoveDragonUp));
    PositionTween(FrontDragonSprite)->onFinished.Clear();
    MoveOrbDown();
  } else {
    PositionTween(FrontDragonSprite)->onFinished.Set(Bind(this, &ProfilePage::MoveOrbUp));
    PositionTween(FrontOrbSprite)->onFinished.Clear();
    MoveDragonDown();
  }
  UnlockLeaderViewLater();
}

// Depths change before ShowFrontPicture reads them; the centres then return to 0, undoing the side
// shift of the turn.
Routine ProfilePage::SwapDepthsLater(float delay) {
  co_await Seconds(delay);
  SwapLeaderDepths();
  ShowFrontPicture();
  SphereCenter->SetLocalX(0);
  DragonCenter->SetLocalX(0);
}

Routine ProfilePage::UnlockLeaderViewLater() {
  co_await Seconds(LeaderAnimationLockTime);
  _isLeaderViewAnimation = false;
}

}  // namespace olvane
