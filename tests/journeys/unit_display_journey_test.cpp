#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/controls/grid.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/render/placement.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "framework/text_operations.h"
#include "model/items/user_item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"
#include "model/units/beast.h"
#include "model/units/beast_boost.h"
#include "model/units/beast_heart.h"
#include "model/units/beast_subbreak.h"
#include "model/units/boost.h"
#include "model/units/boost_setting.h"
#include "model/units/card_skill.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "shell/links/page_link_util.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/target.h"
#include "units/display/beast_skill_item_ctrl.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/display/card_status_ctrl.h"
#include "units/display/elm_skill_ctrl.h"
#include "units/display/limit_break_info_ctrl.h"
#include "units/display/limit_break_info_list_ctrl.h"
#include "units/display/list_item_boost_ctrl.h"
#include "units/display/list_item_card_ctrl.h"
#include "units/display/list_item_heart_ctrl.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/list_item_skill_tag_ctrl.h"
#include "units/display/screens.h"
#include "units/display/sphere_skill_item_ctrl.h"
#include "units/display/thumb_beast_ctrl.h"
#include "units/display/thumb_card_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/card_grid_item_ctrl.h"
#include "units/growth/powerup_page.h"
#include "units/items/use_item_popup.h"

namespace olvane {
namespace {

using FOOTER_TYPE = CardItemLayoutCtrl::FOOTER_TYPE;
using DECK_ICON = ThumbCtrl::DECK_ICON;

// The ready-made player's units.
constexpr int LOCKED_LEADER = 1;
constexpr int INHERITOR = 2;
constexpr int EVOLVABLE = 3;
constexpr int SPARE_ORB = 22;
constexpr int MAIN_DRAGON = 1;
constexpr int SUB_DRAGON = 3;

constexpr int TEN_STEP_CARD = 10128;
constexpr int FRONT_CAP_ITEM = 211;

class UnitDisplayJourney : public JourneyTest {
 protected:
  // An empty popup on which to lay out the pieces that screens are made of.
  void OpenBoard() {
    StartGame();
    board = PopupManager::CreatePopup(Template::FromText(
        R"(<Panel component="BasePopup" size="720 1280"><ColorBox anchor="fill" color="night"/></Panel>)", "Board"));
  }

  Ref<SceneObject> At(float x, float y) {
    const Ref<SceneObject> place = SceneObject::Create("place", board);
    place->SetLocalPosition(x, y);
    return place;
  }

  template <class T>
  Ref<T> Add(const Ref<SceneObject>& parent) {
    return Template::Load(T::TEMPLATE).template Instantiate<T>(parent);
  }

  static Ref<SceneObject> Part(const Ref<Component>& of, std::string_view id) { return of->Object()->FindById(id); }
  static std::string SpriteOf(const Ref<Component>& of, std::string_view id) {
    return Part(of, id)->Get<Sprite>()->SpriteName();
  }
  static std::string TextOf(const Ref<Component>& of, std::string_view id) {
    return Part(of, id)->Get<Label>()->Text();
  }
  // A panel's four battle figures: assault attack and defence, then magic attack and defence.
  static std::array<std::string, 4> Figures(const Ref<Component>& panel) {
    return {TextOf(panel, "assaultAtkLabel"), TextOf(panel, "assaultDfnLabel"), TextOf(panel, "magicAtkLabel"),
            TextOf(panel, "magicDfnLabel")};
  }

  Ref<SceneObject> board;
};

Routine MakeFaceAtlas(Rec<Card> card, std::shared_ptr<AtlasPtr> made) {
  *made = co_await ImageDownloadManager::CreateAtlas(RecList<Card>{card}, CARD_PING_TYPE::FaceUp);
}

// An orb's cell is named for the orb it shows, owned or not, and shows its face.
TEST_F(UnitDisplayJourney, AnOrbCellIsNamedForItsOrbAndShowsItsFace) {
  OpenBoard();
  const Rec<UserCard> owned = UserCard::Find(1);
  ASSERT_TRUE(owned && owned->Card());
  const auto cell = Template::Load("Card/CardGridItemCtrl").Instantiate<CardGridItemCtrl>(At(0, 0));
  cell->InitWithUserCard(owned).HostOn(&*cell);
  EXPECT_EQ(cell->Object()->Name(), Format("Card_{0}", owned->Card()->Id));
  player.WaitFor([&] { return Part(cell, "texture")->Get<Picture>()->GetTexture() != nullptr; });
  const Rec<Card> other = UserCard::Find(2)->Card();
  cell->InitWithCard(other).HostOn(&*cell);
  EXPECT_EQ(cell->Object()->Name(), Format("Card_{0}", other->Id));
  // From an atlas of faces, as a sprite.
  const Rec<Card> third = UserCard::Find(3)->Card();
  const auto made = std::make_shared<AtlasPtr>();
  MakeFaceAtlas(third, made).HostOn(&*cell);
  player.WaitFor([&] { return *made != nullptr; });
  const AtlasPtr atlas = *made;
  cell->InitWithCard(third, atlas);
  EXPECT_EQ(cell->Object()->Name(), Format("Card_{0}", third->Id));
  const Ref<Sprite> sprite = Part(cell, "sprite")->Get<Sprite>();
  player.WaitFor([&] { return sprite->GetAtlas() == atlas && !sprite->SpriteName().empty(); });
}

TEST_F(UnitDisplayJourney, ThumbnailsTellUnitsApartAndFollowTheLock) {
  OpenBoard();
  int count = 0;
  const auto next = [&] {
    const int index = count++;
    return At(index % 4 * 172 - 258, 540 - index / 4 * 172);
  };
  std::vector<Ref<ThumbCardCtrl>> orbs;
  // Four of each display: skill lines, kind, boost mark.
  constexpr std::array ORBS{1, 2, 3, 4, 6, 9, 22, 28, 37, 5, 8, 11};
  for (const int id : ORBS) {
    orbs.push_back(ThumbCardCtrl::Create(next()));
    orbs.back()->Init(UserCard::Find(id), static_cast<ThumbCardCtrl::DISPLAY_TYPE>((count - 1) / 4),
                      static_cast<DECK_ICON>(count % 3), true);
  }
  constexpr std::array DRAGONS{1, 2, 4, 6};
  std::vector<Ref<ThumbBeastCtrl>> dragons;
  for (const int id : DRAGONS) {
    dragons.push_back(ThumbBeastCtrl::Create(next()));
    dragons.back()->Init(UserBeast::Find(id), ThumbBeastCtrl::DISPLAY_TYPE::Boost, static_cast<DECK_ICON>(count % 3));
  }
  // A boost dragon's thumbnail shows the mark of each kind of orb it boosts.
  std::size_t marked = 0;
  for (std::size_t i = 0; i < DRAGONS.size(); ++i) {
    std::vector<std::string> shown, marks;
    for (const Ref<Sprite>& sprite : Part(dragons[i], "boostRoot")->GetAllInChildren<Sprite>()) {
      if (sprite->ActiveInHierarchy() && sprite->SpriteName().starts_with("boost_symbol_0")) {
        shown.push_back(sprite->SpriteName());
      }
    }
    for (const int mark : UserBeast::Find(DRAGONS[i])->Beast()->BoostMarks()) {
      marks.push_back(Concat("boost_symbol_0", mark));
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(marks)) << "dragon " << DRAGONS[i];
    marked += marks.size();
  }
  EXPECT_GT(marked, 1u);
  const auto orphan = ThumbCardCtrl::Create(next());
  orphan->Init(UserCard::Make([](UserCard& orb) { orb.CardId = -1; }));
  // A reward naming an orb unknown to the master data shows an empty frame.
  const auto unknown = ThumbCardCtrl::Create(board);
  unknown->Init(Rec<Card>(), ThumbCardCtrl::DISPLAY_TYPE::Skill, DECK_ICON::None);
  EXPECT_FALSE(Part(unknown, "skillSprite")->ActiveSelf());
  unknown->Object()->Destroy();
  const auto fed = ThumbCardCtrl::Create(next());
  fed->InitCardInfo(Card::Find(21), ThumbCardCtrl::DISPLAY_TYPE::Skill, {}, DECK_ICON::None, 100);
  fed->SetSelectedLeaderIcon();
  EXPECT_EQ(TextOf(fed, "evolFeedCountText"), "×99+");
  // The leader's icon is marked by the tick alone, without a number.
  EXPECT_EQ(std::tuple(Part(fed, "selectedRoot")->ActiveSelf(), Part(fed, "selectedImage")->ActiveSelf(),
                       SpriteOf(fed, "selectedImage"), Part(fed, "selectedNumLabel")->ActiveSelf()),
            std::tuple(true, true, "selectedIcon", false));
  // A single feed is counted too, and up to 99 every feed.
  for (const auto& [feeds, text] : {std::pair(1, "×1"), std::pair(99, "×99")}) {
    const auto fedSome = ThumbCardCtrl::Create(board);
    fedSome->InitCardInfo(Card::Find(21), ThumbCardCtrl::DISPLAY_TYPE::Skill, {}, DECK_ICON::None, feeds);
    EXPECT_EQ(TextOf(fedSome, "evolFeedCountText"), text);
    fedSome->Object()->Destroy();
  }
  // An orb's skill marks light the lines of the skills it shows: front, back and reactive.
  EXPECT_EQ(Seq::Select(std::vector(orbs.begin(), orbs.begin() + 4),
                        [&](const Ref<ThumbCardCtrl>& orb) { return SpriteOf(orb, "skillSprite"); }),
            (std::vector<std::string>{"skill_101_r4_r5", "skill_101_r4_r5", "skill_101_r4_r5", "skill_011_r4_r5"}));
  EXPECT_EQ(SpriteOf(fed, "skillSprite"), "skill_000_r1_r3");
  // Up to super rare the skill marks are of the lower rarities' kind.
  const Rec<Card> rare = Card::First([](const Card& card) { return card.IsRare(); });
  ASSERT_TRUE(rare);
  const auto rareOrb = ThumbCardCtrl::Create(board);
  rareOrb->InitCardInfo(rare, ThumbCardCtrl::DISPLAY_TYPE::Skill, {Skill::Find(101)}, DECK_ICON::None);
  EXPECT_EQ(SpriteOf(rareOrb, "skillSprite"), "skill_100_r1_r3");
  rareOrb->Object()->Destroy();
  // Each orb wears the frame of its rarity and step; one shown by its kind wears its kind's icon, one shown for boosts
  // its boost mark alone; a thumbnail that was not asked for the count of feeds has none.
  for (std::size_t at = 0; at < ORBS.size(); ++at) {
    const Rec<Card> card = UserCard::Find(ORBS[at])->Card();
    const auto type = static_cast<ThumbCardCtrl::DISPLAY_TYPE>(at / 4);
    EXPECT_EQ(SpriteOf(orbs[at], "raritySprite"), Format("evol_{0}_r{1}", card->EvolStep, card->Rarity)) << at;
    player.WaitFor([&] { return orbs[at]->GetThumbTexture()->GetTexture() != nullptr; });
    EXPECT_EQ(Part(orbs[at], "skillSprite")->ActiveSelf(), type == ThumbCardCtrl::DISPLAY_TYPE::Skill) << at;
    const Ref<SceneObject> kind = Part(orbs[at], "kindSprite");
    EXPECT_EQ(kind->ActiveSelf(), type == ThumbCardCtrl::DISPLAY_TYPE::CardKind) << at;
    if (kind->ActiveSelf()) {
      EXPECT_EQ(kind->Get<Sprite>()->SpriteName(),
                Format("kind_{0}_r{1}", ToLower(EnumName(card->KindEnum())), card->Rarity))
          << at;
    }
    std::vector<std::string> marks;
    for (const Ref<Sprite>& mark : Part(orbs[at], "boostRoot")->GetAllInChildren<Sprite>()) {
      if (mark->ActiveInHierarchy()) marks.push_back(mark->SpriteName());
    }
    EXPECT_EQ(marks, type == ThumbCardCtrl::DISPLAY_TYPE::Boost ? std::vector{Concat("boost_symbol_0", card->Mark)}
                                                                : std::vector<std::string>{})
        << at;
  }
  // A master orb's marks light the lines of the skills of its form.
  const auto master = ThumbCardCtrl::Create(board);
  master->Init(UserCard::Find(ORBS[0])->Card(), ThumbCardCtrl::DISPLAY_TYPE::Skill, DECK_ICON::None);
  EXPECT_EQ(SpriteOf(master, "skillSprite"), "skill_101_r4_r5");
  master->Object()->Destroy();
  const auto uncounted = ThumbCardCtrl::Create(board);
  uncounted->Init(UserCard::Find(ORBS[0]), ThumbCardCtrl::DISPLAY_TYPE::Skill, DECK_ICON::None, false);
  EXPECT_FALSE(Part(uncounted, "evolFeedCountRoot")->ActiveSelf());
  uncounted->Object()->Destroy();
  // Each unit wears the badge of the deck it is in, or none.
  const std::vector<Ref<ThumbCtrl>> badged = Seq::Concat(std::vector<Ref<ThumbCtrl>>(orbs.begin(), orbs.end()),
                                                         std::vector<Ref<ThumbCtrl>>(dragons.begin(), dragons.end()));
  for (std::size_t at = 0; at < badged.size(); ++at) {
    const auto icon = static_cast<DECK_ICON>((at + 1) % 3);
    const Ref<SceneObject> badge = Part(badged[at], "deckSprite");
    EXPECT_EQ(badge->ActiveSelf(), icon != DECK_ICON::None) << at;
    if (icon == DECK_ICON::None) continue;
    EXPECT_EQ(badge->Get<Sprite>()->SpriteName(), icon == DECK_ICON::Main ? "label_deck_main" : "label_deck_sub") << at;
  }
  // One of several picks shows its place among them; the only pick shows a tick; a pick taken back shows nothing.
  orbs.at(7)->SetSelected(true, 3);
  orbs.at(8)->SetSelected(true, 0);
  orbs.at(9)->SetSelected(true, 1);
  orbs.at(9)->SetSelected(false, 1);
  orbs.at(10)->SetSelected(true, 1);
  const auto pick = [&](std::size_t at) {
    return std::tuple{Part(orbs[at], "selectedRoot")->ActiveSelf(), Part(orbs[at], "selectedImage")->ActiveSelf(),
                      TextOf(orbs[at], "selectedNumLabel")};
  };
  EXPECT_EQ(pick(7), std::tuple(true, false, "3"));
  EXPECT_EQ(pick(8), std::tuple(true, true, ""));
  EXPECT_FALSE(std::get<0>(pick(9)));
  EXPECT_EQ(pick(10), std::tuple(true, false, "1"));

  const auto status = Add<CardStatusCtrl>(At(40, -190));
  status->InitSynch(UserCard::Find(EVOLVABLE));
  // The status has a row for each of the orb's skills, named by its kind and id.
  std::vector<std::string> named, listed;
  for (const auto& owned : UserCard::Find(EVOLVABLE)->UserCardSkills()) {
    if (owned->Skill()) {
      named.push_back(Format("02_skill{0}{1:000}", static_cast<int>(owned->Skill()->KindEnum()), owned->SkillId));
    }
  }
  for (const Ref<SceneObject>& row : status->Object()->FindById("skillGrid")->Children()) listed.push_back(row->Name());
  ASSERT_FALSE(named.empty());
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(named));
  const Rec<UserCardSkill> firstSkill = UserCard::Find(EVOLVABLE)->UserCardSkills().at(0);
  const auto sphere = Add<SphereSkillItemCtrl>(At(0, -530));
  sphere->Init(firstSkill);
  EXPECT_THAT(TextOf(sphere, "SkillLevelLabel"), testing::EndsWith(std::to_string(firstSkill->Level)));
  // A sub break's row: its name and level on the sub dragon's band.
  const Rec<UserBeastSubbreak> subbreak = UserBeast::Find(SUB_DRAGON)->UserBeastSubbreak();
  const auto subbreakRow = Add<BeastSkillItemCtrl>(At(0, -575));
  subbreakRow->Init(subbreak);
  EXPECT_FALSE(subbreak->Subbreak()->Label.empty());
  EXPECT_EQ(TextOf(subbreakRow, "SkillNameLabel"), subbreak->Subbreak()->Label);
  EXPECT_THAT(TextOf(subbreakRow, "SkillLevelLabel"), testing::EndsWith(" " + std::to_string(subbreak->Level)));
  EXPECT_EQ(SpriteOf(subbreakRow, "BGSprite"), "small_label_skill_subdra");
  player.Shot("units/thumbnails");
  // Each dragon shows its picture in the frame of its rarity, with a star lit for each evolution past its first form.
  for (std::size_t at = 0; at < DRAGONS.size(); ++at) {
    const Rec<Beast> dragon = UserBeast::Find(DRAGONS[at])->Beast();
    EXPECT_EQ(SpriteOf(dragons[at], "raritySprite"), Format("beast_rarity_r{0}", dragon->Rarity)) << at;
    EXPECT_TRUE(dragons[at]->GetThumbTexture()->GetTexture()) << at;
    const std::string star = Format("evol_r{0}", dragon->Rarity);
    int lit = 0, unlit = 0;
    for (const Ref<Sprite>& sprite : dragons[at]->Object()->GetAllInChildren<Sprite>()) {
      lit += sprite->SpriteName() == star;
      unlit += sprite->SpriteName() == star + "_off";
    }
    EXPECT_GT(lit + unlit, 0) << at;
    EXPECT_EQ(lit, dragon->EvolStep - 1) << at;
  }
  // The face fills the middle of the picture, down to the chin.
  const Rect face = Rect::FromSize({-36, -48}, {72, 96});
  int counted = 0;
  for (const Ref<ThumbCardCtrl>& orb : Seq::Concat(orbs, std::vector{fed})) {
    const Ref<SceneObject> badge = Part(orb, "evolFeedCountRoot");
    if (!badge->ActiveSelf()) continue;
    ++counted;
    const Rect box = Rect::FromSize(Vec2(badge->LocalPosition()) - badge->Size() / 2.f, badge->Size());
    EXPECT_TRUE(box.Intersect(face).Empty()) << "the count covers the face of " << orb->Object()->Name();
  }
  EXPECT_GT(counted, 4);

  const Ref<ThumbCardCtrl> spare = orbs.at(6);
  spare->SetIsMaskedWhenLocked(true);
  UnitDetailPopup::Open(UserCard::Find(SPARE_ORB));
  player.Tap("ロックする").Sees("ロックしました。").Wait(1);
  EXPECT_TRUE(Part(spare, "lockSprite")->ActiveSelf());
  EXPECT_TRUE(Part(spare, "blackMaskSprite")->ActiveSelf());
  EXPECT_FALSE(player.CanSee("noPictureFigure"));
  // Unlocked again, it loses the lock and the mask within a second.
  player.Back().Tap("ロック中").Sees("ロックを解除しました。").Wait(1);
  EXPECT_FALSE(Part(spare, "lockSprite")->ActiveSelf());
  EXPECT_FALSE(Part(spare, "blackMaskSprite")->ActiveSelf());
}

// A status block shows the level against its cap, the gauge as far as the level has come, the cost and the four
// figures: a main unit's raised by the leader's rate and cut to whole numbers, in labels of their own.
TEST_F(UnitDisplayJourney, AStatusBlockShowsTheLevelItsGaugeAndTheFigures) {
  OpenBoard();
  const Rec<UserCard> orb = UserCard::Find(EVOLVABLE)->With([](UserCard& changed) {
    changed.Level = 35;
    changed.PrevLevelExp = 1000;
    changed.Exp = 1250;
    changed.NextLevelExp = 2000;
    changed.AssaultAtk = 101;
    changed.AssaultDfn = 1234;
    changed.MagicAtk = 7;
    changed.MagicDfn = 0;
  });
  // Each label of an id, as it reads, or "-" while it is hidden.
  const auto read = [](const Ref<CardStatusCtrl>& status, std::string_view id) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : status->Object()->GetAllInChildren<Label>(Inactive::Include)) {
      if (label->Object()->Id() == id) texts.push_back(label->Object()->ActiveSelf() ? label->Text() : "-");
    }
    return texts;
  };
  const auto fill = [](const Ref<CardStatusCtrl>& status) {
    return Part(status, "elmExpGaugeSp")->Get<Sprite>()->FillAmount();
  };
  using Texts = std::vector<std::string>;
  const Texts hidden{"-", "-", "-", "-"};

  // As the growth page shows it, over two frames, and then moved aside for the orb's picture.
  const auto plain = Add<CardStatusCtrl>(At(0, 0));
  plain->Init(orb).HostOn(&*plain);
  player.WaitFor([&] { return Part(plain, "skillGrid")->ChildCount() > 0; });
  EXPECT_EQ(TextOf(plain, "elmLevelLabel"), Format("35 / {0}", orb->MaxLevel()));
  EXPECT_FLOAT_EQ(fill(plain), 0.25f);
  EXPECT_EQ(TextOf(plain, "elmCardCostLabel"), ToText(orb->Cost()));
  EXPECT_EQ(read(plain, "statLabel"), (Texts{"101", "1,234", "7", "0"}));
  EXPECT_EQ(read(plain, "mainStatLabel"), hidden);
  EXPECT_EQ(Vec2(plain->Object()->LocalPosition()), Vec2(115, -50));
  // Each element names the skill it stands for, with the icon of its resonance.
  std::vector<std::pair<std::string, std::string>> named;
  for (const Ref<SceneObject>& element : Part(plain, "skillGrid")->Children()) {
    named.emplace_back(element->FindById("nameLabel")->Get<Label>()->Text(),
                       element->FindById("resoIconSprite")->Get<Sprite>()->SpriteName());
  }
  for (const Rec<UserCardSkill>& owned : orb->UserCardSkills()) {
    const Rec<Skill> skill = owned->Skill();
    if (skill && !skill->IsInherit() && !owned->IsSecret()) {
      EXPECT_THAT(named, testing::Contains(
                             std::pair(skill->Label, Skill::SkillResonanceIconSpriteName(skill->ResonanceKindEnum()))));
    }
  }

  const auto main = Add<CardStatusCtrl>(At(0, 0));
  main->InitSynch(orb->With([](UserCard& changed) { changed.NextLevelExp = changed.PrevLevelExp; }), true);
  EXPECT_EQ(read(main, "mainStatLabel"), (Texts{"151", "1,851", "10", "0"}));
  EXPECT_EQ(read(main, "statLabel"), hidden);
  EXPECT_EQ(fill(main), 0) << "a level with no experience to the next fills nothing";

  // A dragon's block has no cost, and its one element is its dragon break.
  const Rec<UserBeast> dragon = UserBeast::Find(MAIN_DRAGON);
  ASSERT_TRUE(dragon->UserBeastHeart());
  const auto beast = Add<CardStatusCtrl>(At(0, 0));
  beast->InitSynch(dragon);
  EXPECT_EQ(TextOf(beast, "elmCardCostLabel"), "");
  EXPECT_EQ(TextOf(beast, "elmLevelLabel"), Format("{0} / {1}", dragon->Level, dragon->MaxLevel()));
  std::vector<std::string> elements;
  for (const Ref<SceneObject>& element : Part(beast, "skillGrid")->Children()) elements.push_back(element->Name());
  EXPECT_EQ(elements, (Texts{Format("01_heart{0:000}", dragon->UserBeastHeart()->HeartId)}));
  EXPECT_EQ(Vec2(beast->Object()->LocalPosition()), Vec2(0, 0));
}

TEST_F(UnitDisplayJourney, ALockedFeedIsUnlockedOnItsPanel) {
  OpenBoard();
  int closed = 0;
  const auto feed = CardItemLayoutCtrl::Create(At(0, 630));
  feed->Init(UserCard::Find(LOCKED_LEADER), FOOTER_TYPE::LimitBreak,
             {.showDetail = true,
              .showDeckSprite = true,
              .showLimitBreakDetailBtn = true,
              .showLockInfo = true,
              .onCloseDetailPopup = [&] { ++closed; }});
  // Where the lock is not asked about, as in a deck's row, a locked orb is not offered for unlocking.
  const auto member = CardItemLayoutCtrl::Create(At(0, -90));
  member->Init(UserCard::Find(LOCKED_LEADER), FOOTER_TYPE::ChangRemove);
  EXPECT_FALSE(Part(member, "lockInfoRoot")->ActiveSelf());
  member->Object()->Destroy();
  // A dragon's panel fills its evolution gauge as far as the dragon has come, whole at its last step.
  const Rec<UserBeast> dragon = UserBeast::Find(MAIN_DRAGON);
  const auto dragonPanel = CardItemLayoutCtrl::Create(At(0, -90));
  dragonPanel->Init(dragon, FOOTER_TYPE::ChangRemove);
  const Rec<IUnit> line = dragon->Unit();
  const float evolution = line->EvolStep == line->MaxEvolStep ? 1 : dragon->EvolStepExpSliderValue();
  EXPECT_GT(evolution, 0);
  EXPECT_FLOAT_EQ(Part(dragonPanel, "evolSlider")->Get<Bar>()->Value(), evolution);
  // Its thumbnail shows the dragon in the frame of its rarity.
  const Ref<ThumbBeastCtrl> face = dragonPanel->Object()->GetInChildren<ThumbBeastCtrl>();
  ASSERT_TRUE(face);
  EXPECT_EQ(SpriteOf(face, "raritySprite"), Format("beast_rarity_r{0}", dragon->Beast()->Rarity));
  player.WaitFor([&] { return face->GetThumbTexture()->GetTexture() != nullptr; });
  player.Shot("units/panels");
  EXPECT_TRUE(feed->IsLockUnit());
  EXPECT_FALSE(player.CanTap("限界突破する"));

  player.Tap("limitBreakDetailButton").Sees("限界突破の効果").Shot("units/limit_break_popup").Tap("閉じる");
  player.Tap("ロック解除").Sees("ロックを解除しました。");
  EXPECT_EQ(server.Last("cards/toggle_lock").Field("lock"), "0");
  EXPECT_EQ(closed, 0);
  player.Back().WaitFor([&] { return closed == 1; });
}

// An owned orb of its line's last form lists after its skills what its limit breaks will free: every skill, and an
// inherit slot once its step is reached, of a line in which the orb has no slot yet. The panel grows to hold them
// all. A dragon's panel gives its break's name and level and, beside a deck's buttons, its boosts.
TEST_F(UnitDisplayJourney, AnOwnedPanelListsWhatItsLimitBreaksFreeAndHoldsItsRows) {
  // The leader stands at step 1 and has a slot of the front line only.
  server["card_limitbreak_skills"].Insert(
      {{"evol_origin", 10005}, {"step", 1}, {"skill_id", 12}, {"limitbreak_secret", false}});
  server["card_limitbreak_skills"].Insert(
      {{"evol_origin", 10005}, {"step", 3}, {"skill_id", 13}, {"limitbreak_secret", false}});
  OpenBoard();
  const auto panel = CardItemLayoutCtrl::Create(At(0, 630));
  panel->Init(UserCard::Find(LOCKED_LEADER), FOOTER_TYPE::ChangRemove);
  player.Shot("units/panel_coming_skills");
  std::vector<std::string> coming;
  const Rect bg = Placement(*panel->bgSprite->Object()).Bounds();
  for (const Ref<ElmSKillCtrl>& row : panel->Object()->GetAllInChildren<ElmSKillCtrl>()) {
    const std::string name = TextOf(row, "nameLabel");
    if (name.find("限界突破") != std::string::npos) coming.push_back(name);
    const Rect box = Placement(*Part(row, "bgSprite")).Bounds();
    EXPECT_EQ(box.Intersect(bg), box) << name << " stands outside its panel";
    // A panel without a skill bar does not scroll, so none of its rows is clipped away.
    EXPECT_TRUE(Sight::Shows(*Part(row, "nameLabel"))) << name;
  }
  EXPECT_GT(panel->Object()->GetAllInChildren<ElmSKillCtrl>().size(), 5u);
  EXPECT_THAT(coming, testing::UnorderedElementsAre(Format(KsStrings::CARD_SKILL_LIMITBREAK, 1),
                                                    Format(KsStrings::CARD_SKILL_LIMITBREAK, 5)));
  panel->Object()->Destroy();
  // Where an item raises one skill, what the limit breaks will free is dimmed with the other rows, and not ringed.
  const Rec<UserCardSkill> raised = UserCard::Find(LOCKED_LEADER)->UserCardSkills().at(0);
  const auto itemPanel = CardItemLayoutCtrl::Create(At(0, 630));
  itemPanel->Init(UserCard::Find(LOCKED_LEADER), FOOTER_TYPE::None,
                  {.fixHeight = true, .showSkillBar = true, .limitSkillList = {raised}});
  int dimmedComing = 0;
  for (const Ref<ElmSKillCtrl>& row : itemPanel->Object()->GetAllInChildren<ElmSKillCtrl>()) {
    if (TextOf(row, "nameLabel").find("限界突破") == std::string::npos) continue;
    ++dimmedComing;
    EXPECT_FALSE(Part(row, "redCircleSprite")->ActiveSelf()) << TextOf(row, "nameLabel");
    EXPECT_FLOAT_EQ(Placement(*Part(row, "bgSprite")).Alpha(), 0.5f) << TextOf(row, "nameLabel");
  }
  EXPECT_EQ(dimmedComing, 2);
  itemPanel->Object()->Destroy();

  const Rec<UserBeast> dragon = UserBeast::Find(MAIN_DRAGON);
  // A deck's boost list shows the boosts alone.
  for (const FOOTER_TYPE footer :
       {FOOTER_TYPE::ChangRemove, FOOTER_TYPE::None, FOOTER_TYPE::Evol, FOOTER_TYPE::BoostOnly}) {
    const auto dragonPanel = CardItemLayoutCtrl::Create(At(0, 630));
    dragonPanel->Init(dragon, footer);
    EXPECT_EQ(TextOf(dragonPanel, "heartNameLabel"), dragon->UserBeastHeart()->Heart()->Label);
    EXPECT_EQ(TextOf(dragonPanel, "heartLevelLabel"), ToText(dragon->UserBeastHeart()->Level));
    EXPECT_EQ(Part(dragonPanel, "heartLayout")->ActiveInHierarchy(), footer != FOOTER_TYPE::BoostOnly)
        << static_cast<int>(footer);
    const Ref<ListItemBoostCtrl> boosts = dragonPanel->Object()->GetInChildren<ListItemBoostCtrl>();
    EXPECT_EQ(boosts && boosts->Object()->ActiveInHierarchy(),
              footer == FOOTER_TYPE::ChangRemove || footer == FOOTER_TYPE::BoostOnly)
        << static_cast<int>(footer);
    if (footer == FOOTER_TYPE::ChangRemove) {
      EXPECT_EQ(TextOf(boosts, "boostLevelLabel"),
                Format("{0}/{1}", dragon->BoostLevel, BoostSetting::instance()->MaxBoostLevel));
      // The break stands below the boosts, and the panel holds both.
      const Rect panelBox = Placement(*dragonPanel->bgSprite->Object()).Bounds();
      const Rect boostBox = Placement(*Part(boosts, "boostInfoBG")).Bounds();
      const Rect breakBox = Placement(*Part(dragonPanel, "heartBGSprite")).Bounds();
      EXPECT_LE(breakBox.max.y, boostBox.min.y);
      EXPECT_EQ(breakBox.Intersect(panelBox), breakBox);
      player.Shot("units/panel_dragon_boosts");
    }
    dragonPanel->Object()->Destroy();
  }
  // A master of its line's last form lists each skill of its form once.
  const Rec<Card> master = UserCard::Find(LOCKED_LEADER)->Card();
  const auto masterPanel = CardItemLayoutCtrl::Create(At(0, 630));
  masterPanel->Init(Rec<IUnit>(master), FOOTER_TYPE::None);
  std::multiset<std::string> listed;
  for (const Ref<ElmSKillCtrl>& row : masterPanel->Object()->GetAllInChildren<ElmSKillCtrl>()) {
    listed.insert(row->Object()->Name().substr(row->Object()->Name().size() - 6));
  }
  for (const auto& link : master->SkillsInCurrentEvol()) {
    if (link->Skill()) EXPECT_EQ(listed.count(Format("{0:000000}", link->Skill()->Id)), 1u) << link->Skill()->Label;
  }
  // The skills of the line's last form wear the secret badge: by name on that form, hidden on an earlier one.
  const auto secretNames = [](const Ref<CardItemLayoutCtrl>& panel) {
    std::multiset<std::string> names;
    for (const Ref<ElmSKillCtrl>& row : panel->Object()->GetAllInChildren<ElmSKillCtrl>()) {
      if (Part(row, "secretBadgeSprite")->ActiveSelf()) names.insert(TextOf(row, "nameLabel"));
    }
    return names;
  };
  const auto secretsOf = [](const Card& card, bool hidden) {
    std::multiset<std::string> names;
    for (const auto& link : card.SecretSkills()) {
      if (link->Skill() && !link->Skill()->IsInherit())
        names.insert(hidden ? KsStrings::CARD_SKILL_SECRET : link->Skill()->Label);
    }
    return names;
  };
  ASSERT_FALSE(secretsOf(*master, false).empty());
  EXPECT_EQ(secretNames(masterPanel), secretsOf(*master, false));
  // It lists the skills its limit breaks free, not the inherit slots, every row at full strength.
  std::multiset<std::string> freed, freedShown;
  bool slotFreed = false;
  for (const auto& row : master->CardLimitbreakSkills()) {
    if (!row->Skill()) continue;
    slotFreed |= row->Skill()->IsInherit();
    if (!row->Skill()->IsInherit()) freed.insert(Format(KsStrings::CARD_SKILL_LIMITBREAK, row->Step));
  }
  for (const Ref<ElmSKillCtrl>& row : masterPanel->Object()->GetAllInChildren<ElmSKillCtrl>()) {
    const std::string name = TextOf(row, "nameLabel");
    if (name.find("限界突破") != std::string::npos) freedShown.insert(name);
    EXPECT_FLOAT_EQ(Placement(*Part(row, "nameLabel")).Alpha(), 1.f) << name;
  }
  ASSERT_TRUE(slotFreed);
  EXPECT_EQ(freedShown, freed);
  masterPanel->Object()->Destroy();
  const Rec<Card> younger = UserCard::Find(EVOLVABLE)->Card();
  ASSERT_TRUE(younger->CanEvolution());
  const auto youngerPanel = CardItemLayoutCtrl::Create(At(0, 630));
  youngerPanel->Init(Rec<IUnit>(younger), FOOTER_TYPE::None);
  ASSERT_FALSE(secretsOf(*younger, true).empty());
  EXPECT_EQ(secretNames(youngerPanel), secretsOf(*younger, true));
  youngerPanel->Object()->Destroy();
  // A sub dragon's panel gives its sub break's name and level.
  const Rec<UserBeast> sub = UserBeast::Find(SUB_DRAGON);
  const auto subPanel = CardItemLayoutCtrl::Create(At(0, 630));
  subPanel->Init(sub, FOOTER_TYPE::ChangRemove);
  EXPECT_EQ(TextOf(subPanel, "heartNameLabel"), sub->UserBeastSubbreak()->Subbreak()->Label);
  EXPECT_EQ(TextOf(subPanel, "heartLevelLabel"), ToText(sub->UserBeastSubbreak()->Level));
  subPanel->Object()->Destroy();
  // In a grid's detail, which scrolls, the break goes below the boosts inside the scrolling view, however short its
  // text.
  const auto scrolling = CardItemLayoutCtrl::Create(At(0, 630));
  scrolling->Init(dragon, FOOTER_TYPE::None, {.fixHeight = true, .showSkillBar = true});
  player.Shot("units/panel_dragon_scrolls");
  EXPECT_TRUE(Part(scrolling, "eachCardUiPanel")->ActiveSelf());
}

// A panel whose skills do not all fit in its view scrolls to the end when the one skill an item raises lies past the
// first five rows, and stays at the start when it lies among them.
TEST_F(UnitDisplayJourney, APanelScrollsToTheOneSkillAnItemRaises) {
  for (const int skill : {101, 104}) {
    server["user_card_skills"].Insert({{"user_id", 1}, {"user_card_id", INHERITOR}, {"skill_id", skill}, {"level", 1}});
  }
  OpenBoard();
  const Rec<UserCard> orb = UserCard::Find(INHERITOR);
  ASSERT_EQ(orb->UserCardSkills().size(), 7u);
  int pastTheView = 0;
  for (const Rec<UserCardSkill>& limit : orb->UserCardSkills()) {
    const auto panel = CardItemLayoutCtrl::Create(At(0, 636));
    panel->Init(orb, FOOTER_TYPE::None,
                {.fixHeight = true, .showParamName = true, .showSkillBar = true, .limitSkillList = {limit}});
    player.Wait(0.1f);
    const std::vector<Ref<SceneObject>> rows = Part(panel, "skillsGrid")->Get<Grid>()->Cells();
    const std::string name = Format("02_skill{0}_{1:000000}", UserCardSkill::SkillSort(limit), limit->SkillId);
    const auto at = std::ranges::find(rows, name, [](const Ref<SceneObject>& row) { return row->Name(); });
    ASSERT_NE(at, rows.end()) << name;
    const bool past = at - rows.begin() >= 5;
    pastTheView += past;
    EXPECT_FLOAT_EQ(Part(panel, "eachCardUiPanel")->Get<ScrollView>()->Amount(), past ? 1.f : 0.f) << name;
    if (past) player.Shot("units/panel_scrolled_to_limit");
    panel->Object()->Destroy();
  }
  EXPECT_EQ(pastTheView, 2);
}

TEST_F(UnitDisplayJourney, FixedPanelsKeepTheirHeight) {
  OpenBoard();
  const Rec<UserCard> orb = UserCard::Find(INHERITOR);
  const auto marked = CardItemLayoutCtrl::Create(At(0, 636));
  marked->Init(orb, FOOTER_TYPE::None,
               {.fixHeight = true,
                .showParamName = true,
                .showSkillBar = true,
                .limitSkillList = {orb->UserCardSkills().at(0)}});
  const auto dragon = CardItemLayoutCtrl::Create(At(0, 178));
  dragon->Init(UserBeast::Find(MAIN_DRAGON), FOOTER_TYPE::None, {.fixHeight = true, .showSkillBar = true});
  const auto orphan = CardItemLayoutCtrl::Create(At(0, -280));
  orphan->Init(UserCard::Make([](UserCard& card) { card.CardId = -1; }));
  for (const auto& panel : {marked, dragon, orphan}) EXPECT_EQ(panel->bgSprite->Height(), 455);
  // An orb of few skills fills its view with empty rows, as many as it holds and all inside the panel.
  const Rec<UserCard> few =
      UserCard::First([](const UserCard& card) { return card.Card() && card.UserCardSkills().size() < 4; });
  ASSERT_TRUE(few);
  const auto sparse = CardItemLayoutCtrl::Create(At(0, 636));
  sparse->Init(few, FOOTER_TYPE::None, {.fixHeight = true, .showParamName = true, .showSkillBar = true});
  const Rect sparseBox = Placement(*sparse->bgSprite->Object()).Bounds();
  const std::vector<Ref<ElmSKillCtrl>> sparseRows = sparse->Object()->GetAllInChildren<ElmSKillCtrl>();
  EXPECT_EQ(sparseRows.size(), 5u);
  for (const Ref<ElmSKillCtrl>& row : sparseRows) {
    const Rect box = Placement(*Part(row, "bgSprite")).Bounds();
    EXPECT_EQ(box.Intersect(sparseBox), box) << row->Object()->Name() << " stands outside its panel";
  }
  sparse->Object()->Destroy();
  // The skill whose cap the item raises wears the red ring at full strength; every other row is dimmed.
  const Rec<UserCardSkill> limit = orb->UserCardSkills().at(0);
  const std::string limitRow = Format("02_skill{0}_{1:000000}", UserCardSkill::SkillSort(limit), limit->SkillId);
  int dimmed = 0;
  for (const Ref<ElmSKillCtrl>& row : marked->Object()->GetAllInChildren<ElmSKillCtrl>()) {
    const std::string& name = row->Object()->Name();
    if (name.ends_with("_empty")) continue;
    const bool isLimit = name == limitRow;
    dimmed += !isLimit;
    EXPECT_EQ(Part(row, "redCircleSprite")->ActiveSelf(), isLimit) << name;
    EXPECT_FLOAT_EQ(Placement(*Part(row, "nameLabel")).Alpha(), isLimit ? 1.f : 0.5f) << name;
  }
  EXPECT_GT(dimmed, 0);
  player.Shot("units/fixed_panels");
}

// A panel's skill row wears one badge at most, for what the skill is to the orb, and says in place of its name what a
// slot or a locked skill still waits for.
TEST_F(UnitDisplayJourney, SkillRowsWearTheBadgeOfWhatTheSkillIs) {
  // The leader has learned its ultimate secret by limit break.
  server["user_cards"].At(LOCKED_LEADER)["limitbreak_step"] = 5;
  server["user_card_skills"].Insert({{"user_id", 1}, {"user_card_id", LOCKED_LEADER}, {"skill_id", 801}});
  OpenBoard();
  constexpr std::int64_t PLAIN = 101, SLOT = 13;
  const auto owned = [](std::int64_t skill, bool inherited = false) {
    return UserCardSkill::Make([&](UserCardSkill& row) {
      row.SkillId = skill;
      row.Level = 3;
      row.MaxLevel = 10;
      row.Inherited = inherited;
    });
  };
  const auto link = [](std::int64_t skill) { return CardSkill::Make([&](CardSkill& row) { row.SkillId = skill; }); };
  const Rec<UserCardSkill> secret = UserCardSkill::First(&UserCardSkill::IsSecret);
  const Rec<UserCardSkill> ultimate = UserCardSkill::First(&UserCardSkill::IsLimitbreakSecret);
  ASSERT_TRUE(secret && ultimate);
  const std::string plain = Skill::Find(PLAIN)->Label;
  const std::string atStep3 = Format(KsStrings::CARD_SKILL_LIMITBREAK, 3);
  const std::string ownLevel = "Lv.3/10", ultimateLevel = Format("Lv.{0}/{1}", ultimate->Level, ultimate->MaxLevel);
  struct Case {
    const char* what;
    std::function<void(ElmSKillCtrl&)> init;
    const char* badge;  // the one shown, or ""
    std::string name;
    std::string level;  // caption, level, slash and cap, as far as they show
  };
  const std::vector<Case> cases{
      {"a skill of its own", [&](ElmSKillCtrl& row) { row.Init(owned(PLAIN)); }, "", plain, ownLevel},
      {"an inherited skill", [&](ElmSKillCtrl& row) { row.Init(owned(PLAIN, true)); }, "inheritBadgeSprite", plain,
       ownLevel},
      {"an empty slot", [&](ElmSKillCtrl& row) { row.Init(owned(SLOT)); }, "inheritBadgeSprite",
       KsStrings::CARD_SKILL_INHERT, ""},
      {"a secret still locked", [&](ElmSKillCtrl& row) { row.Init(secret); }, "secretBadgeSprite",
       KsStrings::CARD_SKILL_SECRET, ""},
      {"an ultimate secret learned", [&](ElmSKillCtrl& row) { row.Init(ultimate); }, "limitBreakBadgeSprite",
       ultimate->Skill()->Label, ultimateLevel},
      {"a master's skill", [&](ElmSKillCtrl& row) { row.Init(link(PLAIN), false, false); }, "", plain, ""},
      {"a master's locked secret", [&](ElmSKillCtrl& row) { row.Init(link(PLAIN), true, false); }, "secretBadgeSprite",
       KsStrings::CARD_SKILL_SECRET, ""},
      {"a last form's secret", [&](ElmSKillCtrl& row) { row.Init(link(PLAIN), false, true); }, "secretBadgeSprite",
       plain, ""},
      {"a master's slot", [&](ElmSKillCtrl& row) { row.Init(link(SLOT), false, false); }, "inheritBadgeSprite",
       KsStrings::CARD_SKILL_INHERT, ""},
      {"a skill a limit break frees", [&](ElmSKillCtrl& row) { row.Init(Skill::Find(PLAIN), 3, false); },
       "limitBreakBadgeSprite", atStep3, ""},
      {"a slot a limit break frees", [&](ElmSKillCtrl& row) { row.Init(Skill::Find(SLOT), 3, false); },
       "inheritBadgeSprite", atStep3, ""},
      {"nothing", [&](ElmSKillCtrl& row) { row.InitEmpty(); }, "", "", ""},
  };
  const auto levelOf = [](const Ref<ElmSKillCtrl>& row) {
    std::string read;
    for (const char* id : {"lvLabel", "levelLabel", "limitSlashLabel", "limitLevelLabel"}) {
      if (Part(row, id)->ActiveSelf()) read += Part(row, id)->Get<Label>()->PlainText();
    }
    return read;
  };
  int at = 0;
  for (const Case& each : cases) {
    const auto row = Add<ElmSKillCtrl>(At(0, 600 - 44 * at++));
    each.init(*row);
    std::string shown;
    for (const char* badge : {"secretBadgeSprite", "inheritBadgeSprite", "limitBreakBadgeSprite"}) {
      if (Part(row, badge)->ActiveSelf()) shown += badge;
    }
    EXPECT_EQ(shown, each.badge) << each.what;
    EXPECT_EQ(TextOf(row, "nameLabel"), each.name) << each.what;
    EXPECT_EQ(levelOf(row), each.level) << each.what;
  }
  // Its band tells the skill's kind, and an inherit slot's the line it fills.
  for (const auto& [skill, band] :
       std::vector<std::pair<std::int64_t, std::string>>{{PLAIN, "label_skill_assault"},
                                                         {2, "label_skill_yell"},
                                                         {704, "label_skill_reactive"},
                                                         {701, "label_skill_front_reactive"},
                                                         {703, "label_skill_back_reactive"},
                                                         {SLOT, "label_skill_reactive_inherit"}}) {
    const auto row = Add<ElmSKillCtrl>(At(0, 600 - 44 * at++));
    row->Init(owned(skill));
    EXPECT_EQ(SpriteOf(row, "bgSprite"), band) << skill;
    // A master's row wears the same band, and so does the row of a skill that a limit break frees.
    for (const auto& [what, init] : std::vector<std::pair<const char*, std::function<void(ElmSKillCtrl&)>>>{
             {"master", [&](ElmSKillCtrl& other) { other.Init(link(skill), false, false); }},
             {"freed", [&](ElmSKillCtrl& other) { other.Init(Skill::Find(skill), 3, false); }}}) {
      const auto other = Add<ElmSKillCtrl>(board);
      init(*other);
      EXPECT_EQ(SpriteOf(other, "bgSprite"), band) << what << " " << skill;
      other->Object()->Destroy();
    }
  }
  // After a power-up the row gives what was gained in place of its cap, and a raised cap flashes.
  const auto report = [&](int levels, int cap) {
    const auto row = Add<ElmSKillCtrl>(At(0, 600 - 44 * at++));
    row->Init(owned(PLAIN));
    row->PowerupAfterUI(levels, cap);
    const auto shown = [&](const char* id) { return Part(row, id)->ActiveSelf() ? TextOf(row, id) : "-"; };
    return std::tuple(shown("levelupLabel"), shown("limitSlashLabel"), shown("limitLevelLabel"),
                      shown("limitLevelUPLabel"), Part(row, "levelupLabel")->Get<Tweener>()->IsPlaying(),
                      Part(row, "limitLevelUPLabel")->Get<Tweener>()->IsPlaying());
  };
  EXPECT_EQ(report(2, 0), std::tuple("(+2)", "-", "-", "-", false, false));
  EXPECT_EQ(report(1, 5), std::tuple("(+1)", "-", "-", "上限Lv.10(+5)", true, true));
  EXPECT_EQ(report(3, 1), std::tuple("(+3)", "-", "-", "上限Lv.10(+1)", true, true));
  player.Shot("units/skill_badges");
}

// Until skill caps can be raised, a skill row gives its level alone, larger and where the cap would stand.
TEST_F(UnitDisplayJourney, BeforeTheCapsBeginASkillRowShowsItsLevelAlone) {
  server["global_settings"].First()["gain_skill_level_start_at"] = TestServer::START + 24 * 60 * 60;
  OpenBoard();
  const auto row = Add<ElmSKillCtrl>(At(0, 0));
  row->Init(UserCard::Find(EVOLVABLE)->UserCardSkills().at(0));
  player.Shot("units/skill_row_before_caps");
  EXPECT_FALSE(Part(row, "limitSlashLabel")->ActiveSelf());
  EXPECT_FALSE(Part(row, "limitLevelLabel")->ActiveSelf());
  for (const auto& [id, x] : {std::pair("lvLabel", 218.f), std::pair("levelLabel", 271.f)}) {
    EXPECT_EQ(Part(row, id)->LocalPosition().x, x) << id;
    EXPECT_EQ(Part(row, id)->Get<Label>()->FontSize(), 22) << id;
  }
}

TEST_F(UnitDisplayJourney, TenLimitBreakStepsTakeASecondRowOfStars) {
  OpenBoard();
  const auto orbAt = [](int step) {
    return UserCard::Make([&](UserCard& orb) {
      orb.CardId = TEN_STEP_CARD;
      orb.EvolStep = 4;
      orb.LimitbreakStep = step;
    });
  };
  for (const auto [step, lit] : {std::pair{5, 0}, {9, 4}, {10, 5}}) {
    const auto panel = CardItemLayoutCtrl::Create(At(0, 630));
    panel->Init(orbAt(step));
    const auto stars = Part(panel, "limitBreakBarRainbow")->GetAllInChildren<Sprite>();
    EXPECT_EQ(std::ranges::count(stars, "star_on10", [](const auto& star) { return star->SpriteName(); }), lit) << step;
    EXPECT_EQ(TextOf(panel, "limitBreakEveryFiveStepLabel"), "5") << step;
  }
  player.Shot("units/rainbow_stars");
  UnitDetailPopup::Open(orbAt(7));
  // The fifth step still wears the first row's star; each row says what its step brings, and the step that gives a
  // skill names the skill's kind on its band.
  player.Tap("限界突破").Sees("text_5").Sees("text10_7").Sees("txt_8_off");
  // Each step still to come wears an unlit star beside its unlit number.
  int coming = 0;
  for (const Ref<LimitBreakInfoCtrl>& row : World::FindComponents<LimitBreakInfoCtrl>()) {
    const auto sprite = [&](const char* id) { return row->Object()->FindById(id)->Get<Sprite>()->SpriteName(); };
    if (!row->Object()->ActiveInHierarchy() || !sprite("stepSprite").ends_with("_off")) continue;
    ++coming;
    EXPECT_EQ(sprite("starSprite"), "star_off") << sprite("stepSprite");
  }
  EXPECT_EQ(coming, 3);
  // The step reached that gives a skill wears the colours of the skill's line.
  const Ref<SceneObject> gift = Seq::First(World::FindComponents<LimitBreakInfoCtrl>(), [](const auto& row) {
                                  return row->Object()->Name() == "item_00005";
                                })->Object();
  EXPECT_EQ(std::pair(gift->FindById("bgSprite")->Get<Sprite>()->SpriteName(),
                      gift->FindById("kindBgSprite")->Get<Sprite>()->SpriteName()),
            std::pair(std::string("bg_skill_front"), std::string("band_front")));
  player.Sees("全能力").Sees("スキルLv上限+1").Sees("前衛").Sees("究極秘技解放").Shot("units/detail_ten_steps");
}

// A long list has one row for each step: a raise of the skill cap that shares its step with another effect becomes a
// mark on that effect's row, whichever of the two comes first and at the list's end too; one alone in its step has a
// row of its own.
TEST_F(UnitDisplayJourney, ALongListFoldsASkillCapRaiseIntoItsStepsRow) {
  auto& patterns = server["card_limitbreak_patterns"];
  // The ten-step pattern: step 1 all four and then a raise, step 7 a raise and then a magic defence, and the last
  // step a raise and then all four; step 4 keeps its raise alone.
  patterns.At(12)["step"] = 1;
  patterns.At(12)["effect_kind"] = 20;
  patterns.At(12)["value"] = 1;
  patterns.At(17)["effect_kind"] = 20;
  patterns.At(17)["value"] = 2;
  patterns.At(18)["step"] = 7;
  patterns.At(19)["step"] = 10;
  OpenBoard();
  const auto list = Add<LimitBreakInfoListCtrl>(At(0, 0));
  list->Init(Rec<IUnit>(Card::Find(TEN_STEP_CARD)), false);
  using Row = std::tuple<std::string, std::string, std::string, bool>;
  std::vector<Row> rows;
  for (const Ref<SceneObject>& row : Part(list, "table")->Get<Table>()->Cells()) {
    rows.emplace_back(row->Name(), row->FindById("kindLabel")->Get<Label>()->Text(),
                      row->FindById("descriptionLabel")->Get<Label>()->Text(),
                      row->FindById("skillLimitLvUpSprite")->ActiveSelf());
  }
  EXPECT_EQ(rows, (std::vector<Row>{{"item_00001", "全能力", "+80", true},
                                    {"item_00003", "魔攻", "+200", false},
                                    {"item_00004", "スキル", "スキルLv上限+1", false},
                                    {"item_00005", "前衛", "究極秘技解放", false},
                                    {"item_00006", "全能力", "+120", false},
                                    {"item_00007", "魔防", "+300", true},
                                    {"item_00010", "全能力", "+250", true}}));
  // A master's list has reached no step, and its long list has the panel's full height behind its rows.
  for (const Ref<SceneObject>& row : Part(list, "table")->Children()) {
    EXPECT_EQ(row->FindById("starSprite")->Get<Sprite>()->SpriteName(), "star_off") << row->Name();
  }
  EXPECT_EQ(Part(list, "bgSprite")->Size().y, 720);
  player.Shot("units/long_limit_break_list");
}

TEST_F(UnitDisplayJourney, AnOrbRowTakesTapsAndHidesOffTheScreen) {
  OpenBoard();
  const auto row = Add<ListItemCardCtrl>(At(0, 300));
  row->Init(0, UserCard::Find(SPARE_ORB), [](int, Ref<ListItemCardCtrl> tapped, bool) { tapped->Select(); }, true);
  player.Wait(0.1f).Tap("selectButton").Sees("selectedSp").Shot("units/orb_row");
  // The panel takes the tap down to its bottom edge, and not past it, where the next row of a list begins.
  int taps = 0;
  const auto counted = Add<ListItemCardCtrl>(At(0, 300));
  counted->Init(1, UserCard::Find(SPARE_ORB), [&](int, Ref<ListItemCardCtrl>, bool) { ++taps; }, true);
  player.Wait(0.1f);
  const Rect box = Placement(*counted->Object()).Bounds();
  player.TapAt({box.Center().x, box.min.y + 8}).Wait(0.1f).TapAt({box.Center().x, box.min.y - 8}).Wait(0.1f);
  EXPECT_EQ(taps, 1);
  counted->Object()->Destroy();
  row->Object()->SetLocalY(2000);
  player.WaitFor([&] { return !row->IsShowing(); });
  row->Object()->SetLocalY(0);
  player.WaitFor([&] { return row->IsShowing(); });
}

TEST_F(UnitDisplayJourney, OnlyTheLastChosenSkillGoesToTheItem) {
  SignIn();
  const Rec<UserCard> orb = UserCard::Find(INHERITOR);
  std::vector<std::int64_t> decided;
  const ItemUse use{.unit = Rec<IUserUnit>(orb),
                    .item = UserItem::Make([](UserItem& item) {
                      item.ItemId = FRONT_CAP_ITEM;
                      item.Amount = 1;
                    }),
                    .amount = 1,
                    .onDecide = [&](Rec<UserItem>, int, std::int64_t skillId) { decided.push_back(skillId); }};
  // The rows stand in the skills' own order, whatever the order they are given in.
  RecList<UserCardSkill> skills = orb->FrontSkillListUsableLimitLevelItem();
  ASSERT_GE(skills.size(), 2u);
  std::ranges::reverse(skills);
  OpenPopup<SelectSkillLimitPopup>({.use = use, .skills = skills});
  std::vector<std::string> shownOrder, sortedOrder;
  for (const Ref<SceneObject>& row : player.Find("skilItemstable")->Get<Table>()->Cells()) {
    shownOrder.push_back(row->Get<ListItemSkillCtrl>()->Skill()->Label);
  }
  std::ranges::sort(skills, {}, [](const Rec<UserCardSkill>& owned) {
    return std::pair(UserCardSkill::SkillSort(owned), owned->SkillId);
  });
  for (const Rec<UserCardSkill>& owned : skills) sortedOrder.push_back(owned->Skill()->Label);
  EXPECT_EQ(shownOrder, sortedOrder);
  player.Shot("units/skill_limit").Tap("決定").DoesNotSee("スキル選択").Back();
  player.Tap(Target("決定").Nth(1)).DoesNotSee("スキル選択").Tap("決定");
  ASSERT_EQ(decided.size(), 1u);
  EXPECT_EQ(Skill::Find(decided.front())->Label, "紅蓮斬");
}

TEST_F(UnitDisplayJourney, RowsShowWhatTheirKindAsksFor) {
  using enum ListItemSkillCtrl::BUTTON_TYPE;
  OpenBoard();
  const Rec<UserCard> orb = UserCard::Find(EVOLVABLE);
  const Rec<UserCardSkill> owned = orb->UserCardSkills().at(0);
  const Rec<Skill> skill = owned->Skill()->With([](Skill& changed) {
    changed.Ap = 7;
    changed.AvailableNum = 2;
    changed.MaxAvailableNum = 5;
    changed.Tag = "複数:弱体:炎";
  });
  int decided = 0;
  const auto select = Add<ListItemSkillCtrl>(At(0, 636));
  select->Init(skill, {owned, owned, owned}, Select, [&](const Rec<Skill>&) { ++decided; });
  Add<ListItemSkillCtrl>(At(0, 170))->Init(skill, {owned}, SelectInheritSkill, {}, nullptr, orb);
  const auto scrolling = Add<ListItemSkillCtrl>(At(0, -215));
  // Without AP or uses, a row says so by a dash.
  scrolling->Init(skill->With([](Skill& changed) {
    changed.Text = "一\n二\n三\n四\n五\n六\n七";
    changed.Ap = 0;
    changed.AvailableNum = 0;
  }),
                  {owned}, ConfirmInheritSkill);
  player.Tap("deckSelect").Shot("units/skill_rows");
  EXPECT_TRUE(select->IsSelect());
  EXPECT_EQ(decided, 1);
  // The chosen row wears its chosen button alone.
  EXPECT_TRUE(Part(select, "deckSelectOn")->ActiveSelf());
  EXPECT_FALSE(Part(select, "deckSelect")->ActiveSelf());
  EXPECT_EQ(std::tuple(TextOf(select, "apLabel"), TextOf(select, "availableNumLabel")), std::tuple("7", "2"));
  EXPECT_EQ(std::tuple(TextOf(scrolling, "apLabel"), TextOf(scrolling, "availableNumLabel")), std::tuple("-", "-"));
  EXPECT_EQ(TextOf(select, "sumAvailableNumLabel"), "5");
  EXPECT_EQ(TextOf(scrolling, "sumAvailableNumLabel"), "-");
  // The total is capped by the skill's own ceiling, and a skill of no ceiling shows none.
  for (const auto& [ceiling, total] : {std::pair{0, "-"}, std::pair{1, "1"}, std::pair{9, "6"}}) {
    const auto row = Add<ListItemSkillCtrl>(At(0, 636));
    row->Init(skill->With([&](Skill& changed) { changed.MaxAvailableNum = ceiling; }), {owned, owned, owned}, Deck);
    EXPECT_EQ(TextOf(row, "sumAvailableNumLabel"), total) << "a ceiling of " << ceiling;
    row->Object()->Destroy();
  }
  EXPECT_TRUE(Part(scrolling, "skillDetailLabelScrollView")->ActiveSelf());
  // Each tag is a chip of its own that holds its whole text in the middle, in a row that no two chips share.
  std::vector<std::string> tags;
  float end = -1;
  for (const Ref<SceneObject>& chip : Part(select, "tagRoot")->Children()) {
    const Ref<Label> label = chip->FindById("tagLabel")->Get<Label>();
    tags.push_back(label->Text());
    const float width = chip->Get<ListItemSkillTagCtrl>()->GetWidth();
    EXPECT_GT(width, label->PrintedSize().x) << label->Text();
    EXPECT_FLOAT_EQ(label->Object()->LocalPosition().x, width / 2) << label->Text();
    EXPECT_GT(chip->LocalPosition().x, end) << label->Text();
    end = chip->LocalPosition().x + width;
  }
  EXPECT_EQ(tags, (std::vector<std::string>{"複数", "弱体", "炎"}));
}

TEST_F(UnitDisplayJourney, LimitBreakBreaksFoldUnderTheirRow) {
  using enum ListItemHeartCtrl::BUTTON_TYPE;
  OpenBoard();
  const Ref<Table> table = At(0, 630)->AddComponent<Table>();
  table->Object()->SetPivot({0.5f, 1});
  const Rec<Beast> beast = UserBeast::Find(MAIN_DRAGON)->Beast();
  const Rec<Heart> heart = beast->BeastHearts().at(0)->Heart()->With([](Heart& changed) {
    changed.LatencySecs = 181;
    changed.ReactionSecs = 0;
  });
  const auto normal = Add<ListItemHeartCtrl>(table->Object());
  normal->Init(beast, heart, HeartDictionary);
  const auto folded = Add<ListItemHeartCtrl>(table->Object());
  folded->Init(beast, heart, HeartDictionary);
  folded->SetActive(false);
  folded->SetLimitHeartLayout(normal, 0, true);
  normal->SetNormalHeartLayout({folded->Object()}, table, true);
  EXPECT_EQ(TextOf(normal, "latencyTimeLabel"), "3:01");
  EXPECT_EQ(TextOf(normal, "reactionTimeLabel"), "---");

  Rec<UserBeastSubbreak> changed;
  const Rec<UserBeastSubbreak> subbreak = UserBeast::Find(SUB_DRAGON)->UserBeastSubbreak();
  Add<ListItemHeartCtrl>(table->Object())
      ->Init(subbreak, Deck_ChangeRemove,
             {.removeSubbreak = [](Rec<Subbreak>) {},
              .changeSubbreak = [&](Rec<UserBeastSubbreak> row) { changed = row; }});

  const float closedHeight = normal->BgHeight();
  player.Tap("label_heart").Shot("units/break_rows").Tap("変更");
  EXPECT_EQ(normal->BgHeight(), closedHeight + 244);
  EXPECT_EQ(changed, subbreak);
  player.Tap("label_heart");
  EXPECT_EQ(normal->BgHeight(), closedHeight);
}

TEST_F(UnitDisplayJourney, TheDetailOfAnOrbHasFourTabsAndALock) {
  // Its skills stand at levels of their own.
  server["user_card_skills"].At(11)["level"] = 4;
  server["user_card_skills"].At(13)["level"] = 3;
  StartGame();
  UnitDetailPopup::Open(UserCard::Find(EVOLVABLE));
  // Only an open tab darkens the picture behind it, and that tab alone is lit.
  const Ref<SceneObject> popup = World::FindComponent<UnitDetailPopup>()->Object();
  const auto darkAndLit = [&] {
    int lit = -1, at = 0;
    for (const Ref<Sprite>& tab : popup->GetAllInChildren<Sprite>()) {
      if (tab->Object()->Id() != "tab") continue;
      if (tab->SpriteName() == "tab_on") lit = at;
      ++at;
    }
    return std::pair(popup->FindById("infoBlack")->ActiveSelf(), lit);
  };
  EXPECT_EQ(darkAndLit(), std::pair(false, -1));
  const std::array<const char*, 4> tabNames{"ステータス", "スキル", "限界突破", "プロフィール"};
  for (int tab = 0; tab < std::ssize(tabNames); ++tab) {
    player.Tap(tabNames[tab]);
    EXPECT_EQ(darkAndLit(), std::pair(true, tab)) << tabNames[tab];
  }
  player.Tap("infoBlack");
  EXPECT_EQ(darkAndLit(), std::pair(false, -1));
  player.Tap("scaleUpButton");
  EXPECT_EQ(darkAndLit(), std::pair(false, -1));
  player.Tap("タップで戻る");

  player.Shot("units/detail").Tap("ステータス").Sees("最終進化後に解放されます").Shot("units/detail_status");
  // The status shows the orb's own figures, and no button to open the detail it stands in.
  const Rec<UserCard> shownOrb = UserCard::Find(EVOLVABLE);
  const Ref<CardItemLayoutCtrl> panel = World::FindComponent<CardItemLayoutCtrl>();
  EXPECT_EQ(
      Figures(panel),
      (std::array{Extentions::ToCommaString(shownOrb->AssaultAtk), Extentions::ToCommaString(shownOrb->AssaultDfn),
                  Extentions::ToCommaString(shownOrb->MagicAtk), Extentions::ToCommaString(shownOrb->MagicDfn)}));
  EXPECT_FALSE(Part(panel, "detailButton")->ActiveSelf());
  player.Tap("スキル").Shot("units/detail_skills");
  // Each skill the orb has learned shows its level.
  for (const Rec<UserCardSkill>& owned : UserCard::Find(EVOLVABLE)->UserCardSkills()) {
    if (!owned->IsUseable()) continue;
    const auto row = Seq::First(World::FindComponents<ListItemSkillCtrl>(),
                                [&](const Ref<ListItemSkillCtrl>& each) { return each->Skill() == owned->Skill(); });
    ASSERT_TRUE(row) << owned->Skill()->Label;
    EXPECT_TRUE(Part(row, "singleLvLabel")->ActiveSelf()) << owned->Skill()->Label;
    EXPECT_EQ(TextOf(row, "singleLvLabel"), ToText(owned->Level)) << owned->Skill()->Label;
  }
  player.ScrollTo("▼ 【秘技】最終進化で解放  ▼");
  // The rows come greatest name first and are laid from the bottom up, so each band stands right above its row.
  const std::vector<Ref<SceneObject>> rows = player.Find("skillTable")->Get<Table>()->Cells();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(rows.front()->Name().starts_with("09_skill")) << rows.front()->Name();
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    EXPECT_GT(rows[i]->Name(), rows[i + 1]->Name());
    EXPECT_LT(rows[i]->LocalPosition().y, rows[i + 1]->LocalPosition().y) << rows[i]->Name();
  }
  EXPECT_TRUE(rows.back()->Name().starts_with("02_skill")) << rows.back()->Name();
  player.Tap("プロフィール").Shot("units/detail_profile").Tap("セリフ3").Sees("2回進化すると読めるようになります。");

  server.Next("cards/toggle_lock").Errors("ロックできません。");
  player.Tap("ロックする").Sees("ロックできません。").Back().DoesNotSee("ロック中");
  player.Tap("ロックする").Sees("ロックしました。").Back().Sees("ロック中");
  EXPECT_TRUE(UserCard::Find(EVOLVABLE)->IsLocked());
  player.Tap("閉じる").DoesNotSee("ステータス");

  UnitDetailPopup::Open(UserCard::Find(LOCKED_LEADER));
  player.Tap("scaleUpButton")
      .DoesNotSee("ステータス")
      .Tap("タップで戻る")
      .Tap("限界突破")
      .Shot("units/detail_limit_break");
  // It has a row for each step of the orb's line, the first included.
  std::set<std::string> steps, listed;
  for (const auto& effect : UserCard::Find(LOCKED_LEADER)->Card()->LimitbreakInfo().Effects) {
    steps.insert(Format("item_{0:00000}", effect.Step()));
  }
  for (const Ref<LimitBreakInfoCtrl>& row : World::FindComponents<LimitBreakInfoCtrl>()) {
    listed.insert(row->Object()->Name());
  }
  ASSERT_GT(steps.size(), 1u);
  EXPECT_EQ(listed, steps);
}

// The standing picture of an orb or a dragon comes up, and is freed as the detail closes: nothing keeps it.
// Each skill on an orb's skill tab says what it does, in the words of its own skill.
TEST_F(UnitDisplayJourney, EachSkillOnTheDetailSaysWhatItDoes) {
  StartGame();
  UnitDetailPopup::Open(UserCard::Find(EVOLVABLE));
  player.Tap("スキル").Wait(0.5f).Shot("units/detail_skills_said");
  std::vector<std::string> texts;
  for (const Rec<Skill>& skill : Skill::All()) texts.push_back(skill->Text);
  int said = 0;
  for (const Ref<Label>& label : World::FindComponent<UnitDetailPopup>()->Object()->GetAllInChildren<Label>()) {
    if (label->Object()->Name() != "skillTextLabel" || !label->Object()->ActiveInHierarchy()) continue;
    EXPECT_THAT(texts, testing::Contains(label->Text()));
    EXPECT_NE(label->Text(), "");
    ++said;
  }
  EXPECT_GE(said, 2);
}

TEST_F(UnitDisplayJourney, TheDetailShowsTheStandingPictureAndFreesItOnClosing) {
  StartGame();
  const std::pair<Rec<IUserUnit>, const char*> units[] = {{UserCard::Find(EVOLVABLE), "cardTexture"},
                                                          {UserBeast::Find(MAIN_DRAGON), "beastTexture"}};
  for (const auto& [unit, pictureId] : units) {
    UnitDetailPopup::Open(unit);
    const Ref<Picture> picture = player.Find(pictureId)->Get<Picture>();
    player.WaitFor([&] { return picture->GetTexture() != nullptr; });
    const std::weak_ptr<Texture> shown = picture->GetTexture();
    player.Tap("閉じる").DoesNotSee("ステータス");
    player.WaitFor([&] { return shown.expired(); });
  }
}

// An owned unit's key holds the master's key in its name: each link opens the unit it names, owned or not.
TEST_F(UnitDisplayJourney, ALinkOpensTheDetailOfTheOwnedUnitOrTheMasterItNames) {
  StartGame();
  const std::tuple<std::string, Rec<IUnit>, bool> links[] = {
      {fmt::format("user_card_id={}", SPARE_ORB), UserCard::Find(SPARE_ORB)->Unit(), true},
      {"card_id=10008", Card::Find(10008), false},
      {fmt::format("user_beast_id={}", MAIN_DRAGON), UserBeast::Find(MAIN_DRAGON)->Unit(), true},
      {"beast_id=30005", Beast::Find(30005), false}};
  for (const auto& [text, unit, owned] : links) {
    player.Wait(1);
    PageLinkUtil::Open(IPageLink{"popup_unit_detail", text});
    player.Tap("ステータス").Sees(unit->Label);
    EXPECT_EQ(player.CanSee("ロックする") || player.CanSee("ロック中"), owned) << text;
    // The band over the picture names the unit and wears its rarity.
    const Ref<UnitDetailPopup> popup = World::FindComponent<UnitDetailPopup>();
    EXPECT_EQ(std::pair(TextOf(popup, "unitNameLabel"), SpriteOf(popup, "unitRaritySprite")),
              std::pair(unit->Label, "rarity_" + ToLower(unit->RarityDisplayName())))
        << text;
    player.Tap("閉じる").DoesNotSee("ステータス");
  }
}

TEST_F(UnitDisplayJourney, TheDetailOfADragonAndOfMasters) {
  // Halfway into its first boost level, so that its gauge stands neither empty nor full.
  server["user_beasts"].At(MAIN_DRAGON)["boost_exp"] = 50;
  StartGame();
  for (const Rec<IUnit>& master : RecList<IUnit>{Card::Find(10008), Beast::Find(30005)}) {
    UnitDetailPopup::Open(master);
    player.Tap("ステータス").Sees(master->Label).DoesNotSee("ロックする");
    // A master stands with the figures of its line's first form.
    EXPECT_EQ(Figures(World::FindComponent<CardItemLayoutCtrl>()),
              (std::array{Extentions::ToCommaString(master->BaseEvolAssaultAtk()),
                          Extentions::ToCommaString(master->BaseEvolAssaultDfn()),
                          Extentions::ToCommaString(master->BaseEvolMagicAtk()),
                          Extentions::ToCommaString(master->BaseEvolMagicDfn())}))
        << master->Label;
    // A dragon's hearts stand on their own tab only, not over its status.
    EXPECT_FALSE(World::FindComponent<UnitDetailPopup>()->Object()->FindById("heartRoot")->ActiveInHierarchy())
        << master->Label;
    player.Tap("閉じる");
  }
  // A last form's status names the skills that its limit breaks free, and at which step.
  const Rec<Card> finalForm = Card::First([](const Card& card) {
    return !card.CanEvolution() && Seq::Any(card.CardLimitbreakSkills(), [](const auto& coming) {
      return coming->Skill() && !coming->Skill()->IsInherit();
    });
  });
  ASSERT_TRUE(finalForm);
  const auto freed = Seq::First(finalForm->CardLimitbreakSkills(),
                                [](const auto& coming) { return coming->Skill() && !coming->Skill()->IsInherit(); });
  UnitDetailPopup::Open(Rec<IUnit>(finalForm));
  player.Tap("ステータス").Sees(Format("限界突破★{0}で解放", freed->Step)).Tap("閉じる");

  // The skill tab lists what the unit has: an owned orb's usable skills, a master orb's skills, an owned sub dragon's
  // own sub break.
  UnitDetailPopup::Open(UserCard::Find(EVOLVABLE));
  player.Tap("スキル");
  int unusable = 0;
  for (const auto& owned : UserCard::Find(EVOLVABLE)->UserCardSkills()) {
    if (!owned->Skill()) continue;
    if (owned->IsUseable()) {
      EXPECT_TRUE(player.CanSee(owned->Skill()->Label)) << owned->SkillId;
      continue;
    }
    // A skill the orb has but cannot use yet stands only as a row still to be learned, never as one of its own.
    ++unusable;
    for (const Ref<ListItemSkillCtrl>& row : World::FindComponents<ListItemSkillCtrl>()) {
      if (row->Skill() != owned->Skill() || !row->Object()->ActiveInHierarchy()) continue;
      EXPECT_TRUE(row->Object()->FindById("notLearnLabel")->ActiveInHierarchy()) << row->Object()->Name();
    }
  }
  EXPECT_GT(unusable, 0) << "the orb has a skill it cannot use yet";
  player.Tap("閉じる").DoesNotSee("ステータス");
  const Rec<Card> master = Card::Find(10008);
  const auto links = master->SkillsInCurrentEvol();
  const auto firstSkill =
      std::ranges::find_if(links, [](const auto& link) { return link->Skill() && !link->Skill()->IsInherit(); });
  ASSERT_NE(firstSkill, links.end());
  UnitDetailPopup::Open(Rec<IUnit>(master));
  player.Tap("スキル").Sees((*firstSkill)->Skill()->Label).Tap("閉じる").DoesNotSee("ステータス");
  // A master dragon's break, sub or main, which no one has raised, stands at its first level, and a boost row follows
  // only a line that has boosts.
  const Rec<Beast> masterSub = Beast::Find(30005), masterMain = Beast::Find(30001);
  const Rec<Beast> unboosted = Beast::First(
      [](const Beast& beast) { return beast.IsMainBeast() && beast.Origin() && !beast.Origin()->BeastBoosts.Any(); });
  ASSERT_TRUE(masterSub->IsSubBeast() && masterMain->IsMainBeast() && unboosted);
  for (const Rec<Beast>& dragon : {masterSub, masterMain, unboosted}) {
    const std::string breakName = dragon->IsSubBeast() ? dragon->BeastSubbreaks().front()->Subbreak()->Label
                                                       : dragon->BeastHearts().front()->Heart()->Label;
    UnitDetailPopup::Open(Rec<IUnit>(dragon));
    player.Tap("スキル").Sees(breakName);
    const Ref<ListItemHeartCtrl> masterBreak = World::FindComponent<ListItemHeartCtrl>();
    ASSERT_TRUE(masterBreak);
    EXPECT_EQ(Part(masterBreak, "singleLvLabel")->Get<Label>()->PlainText(), " 1") << dragon->Label;
    EXPECT_EQ(World::FindComponent<ListItemBoostCtrl>() != nullptr, dragon != unboosted) << dragon->Label;
    player.Tap("閉じる").DoesNotSee("ステータス");
  }
  UnitDetailPopup::Open(UserBeast::Find(SUB_DRAGON));
  player.Tap("スキル").Sees(UserBeast::Find(SUB_DRAGON)->UserBeastSubbreak()->Subbreak()->Label).Tap("閉じる");

  bool closeActionRan = false;
  UnitDetailPopup::Open(UserBeast::Find(MAIN_DRAGON), [&] { closeActionRan = true; });
  player.Tap("スキル").Sees("ブースト").Sees("紅蓮の竜陣").DoesNotSee("【ドラブレ進化】").Shot("units/detail_dragon");
  // The boost's row names each of its effects with its power, and fills its gauge as far as the boost has come.
  const Rec<UserBeast> booster = UserBeast::Find(MAIN_DRAGON);
  const Ref<ListItemBoostCtrl> boostRow = World::FindComponent<ListItemBoostCtrl>();
  ASSERT_TRUE(boostRow);
  std::size_t effects = 0;
  for (const auto& link : booster->Beast()->Origin()->BeastBoosts()) {
    if (!link->Boost()) continue;
    ++effects;
    EXPECT_THAT(Part(boostRow, "boostEffectLabel")->Get<Label>()->PlainText(),
                testing::HasSubstr(link->Boost()->Label));
  }
  ASSERT_GT(effects, 0u);
  const std::string powers = Part(boostRow, "boostEffectUpLabel")->Get<Label>()->PlainText();
  EXPECT_FALSE(powers.empty());
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(powers, '\n')) + 1, effects) << powers;
  // Each power is the boost's own, without what a matching mark would add to it.
  std::vector<std::string> ownPowers;
  bool markCounts = false;
  for (const auto& link : booster->Beast()->Origin()->BeastBoosts()) {
    if (!link->Boost()) continue;
    ownPowers.push_back(Format(UserBeast::BOOST_POWER_FORMAT, booster->BoostPowerFloor(link->Boost(), false)));
    markCounts |= booster->BoostPowerFloor(link->Boost(), true) != booster->BoostPowerFloor(link->Boost(), false);
  }
  EXPECT_TRUE(markCounts) << "a matching mark raises one of the boosts";
  EXPECT_EQ(powers, Join("\n", ownPowers));
  ASSERT_GT(booster->BoostExpSliderValue(), 0);
  ASSERT_LT(booster->BoostExpSliderValue(), 1);
  EXPECT_FLOAT_EQ(Part(boostRow, "boostSlider")->Get<Bar>()->Value(), booster->BoostExpSliderValue());
  player.Tap("ロック中").Sees("ロックを解除しました。");
  player.Back().Tap("ドラゴン強化");
  WaitForPage<PowerupPage>();
  EXPECT_EQ(PowerupPage::PowerupBaseBeast(), UserBeast::Find(MAIN_DRAGON));
  EXPECT_FALSE(closeActionRan);
}

// A master dragon's boost box stands at the first boost level with an empty gauge and the boosts' first powers, and
// its box takes one more line for each boost past the first.
TEST_F(UnitDisplayJourney, AMastersBoostBoxStandsAtItsFirstLevelAndGrowsALineForEachFurtherBoost) {
  OpenBoard();
  const auto boostsOf = [](const Beast& beast) {
    return std::ranges::count_if(beast.BeastBoosts(), [](const auto& link) { return link->Boost() != nullptr; });
  };
  const Rec<Beast> single = Beast::First([&](const Beast& beast) { return boostsOf(beast) == 1; });
  const Rec<Beast> several = Beast::First([&](const Beast& beast) { return boostsOf(beast) >= 2; });
  ASSERT_TRUE(single && several);
  const auto one = Add<ListItemBoostCtrl>(At(0, 600));
  one->Init(single, nullptr);
  const auto many = Add<ListItemBoostCtrl>(At(0, 300));
  many->Init(several, nullptr);
  player.Shot("units/master_boosts");
  const Ref<Label> effects = Part(many, "boostEffectLabel")->Get<Label>();
  EXPECT_EQ(many->BgHeight() - one->BgHeight(),
            static_cast<float>((boostsOf(*several) - 1) * (effects->FontSize() + effects->LineSpacing())));
  for (const auto& [box, beast] : {std::pair(one, single), std::pair(many, several)}) {
    EXPECT_EQ(TextOf(box, "boostLevelLabel"), Format("1/{0}", BoostSetting::instance()->MaxBoostLevel));
    EXPECT_EQ(Part(box, "boostSlider")->Get<Bar>()->Value(), 0) << beast->Label;
    std::vector<std::string> powers;
    for (const auto& link : beast->BeastBoosts()) {
      if (link->Boost()) powers.push_back(Format(UserBeast::BOOST_POWER_FORMAT, link->Boost()->DefaultFactor));
    }
    EXPECT_EQ(Part(box, "boostEffectUpLabel")->Get<Label>()->PlainText(), Join("\n", powers)) << beast->Label;
    // The marks of the orbs it boosts.
    std::vector<std::string> shown, marks;
    for (const Ref<Sprite>& mark : box->Object()->GetAllInChildren<Sprite>()) {
      if (mark->Object()->Id() == "beastBoostMarks" && mark->Object()->ActiveSelf())
        shown.push_back(mark->SpriteName());
    }
    for (const int mark : beast->BoostMarks()) marks.push_back(Concat("boost_symbol_0", mark));
    EXPECT_EQ(shown, marks) << beast->Label;
  }
}

// A tab with nothing to show says so, and only then: an orb without a skill of any kind to list, or a unit that
// cannot be limit broken.
TEST_F(UnitDisplayJourney, ATabSaysWhenTheUnitHasNothingForIt) {
  StartGame();
  const auto none = [](const auto& links) {
    return std::ranges::none_of(links, [](const auto& link) { return link->Skill() && !link->Skill()->IsInherit(); });
  };
  const Rec<Card> skillless = Card::First([&](const Card& card) {
    return none(card.SkillsInCurrentEvol()) && none(card.CardLimitbreakSkills()) &&
           (!card.CanEvolution() || none(card.SecretSkills()));
  });
  const Rec<Card> unbreakable = Card::First([](const Card& card) { return !card.CanLimitbreak(); });
  ASSERT_TRUE(skillless && unbreakable);
  const std::tuple<Rec<IUnit>, const char*, const char*, bool> cases[] = {
      {UserCard::Find(EVOLVABLE)->Unit(), "スキル", "スキルはありません", false},
      {skillless, "スキル", "スキルはありません", true},
      {UserCard::Find(LOCKED_LEADER)->Unit(), "限界突破", "限界突破できないユニットです", false},
      {unbreakable, "限界突破", "限界突破できないユニットです", true}};
  for (const auto& [unit, tab, notice, says] : cases) {
    UnitDetailPopup::Open(unit);
    player.Tap(tab).Wait(0.5f);
    EXPECT_EQ(player.CanSee(notice), says) << unit->Label << " " << tab;
    player.Tap("閉じる").DoesNotSee("ステータス");
  }
}

// A master's skills show what its line unlocks by limit break, and no empty inherit slot.
TEST_F(UnitDisplayJourney, AMastersSkillsShowWhatItsLineUnlocks) {
  // A limit break that frees an inherit slot frees no skill to show.
  server["card_limitbreak_skills"].Insert(
      {{"evol_origin", 10077}, {"step", 3}, {"skill_id", 13}, {"limitbreak_secret", false}});
  StartGame();
  UnitDetailPopup::Open(Card::Find(10005));
  // A master is no one's to have learned a skill of: its locked skills only say what unlocks them.
  player.Tap("スキル").ScrollTo("極・竜滅閃").Sees("▼ 【究極秘技】限界突破★5で解放  ▼").DoesNotSee("未習得");
  player.Tap("閉じる");
  UnitDetailPopup::Open(Card::Find(10077));
  player.Tap("スキル").Wait(0.5f).DoesNotSee("特性の継承枠");
  for (const Ref<SceneObject>& row : player.Find("skillTable")->Children()) {
    EXPECT_FALSE(row->Name().starts_with("09_skill_03_")) << row->Name();
  }
}

// A final form's secret stands under the secrets' band, and the skills of its line beside it under none.
TEST_F(UnitDisplayJourney, AMastersSecretAloneStandsUnderTheSecretsBand) {
  StartGame();
  const auto isSecretOf = [](const Card& card, std::int64_t skillId) {
    return Seq::Any(card.SecretSkills(), [&](const Rec<CardSkill>& secret) { return secret->SkillId == skillId; });
  };
  const Rec<Card> master = Seq::First(Card::All(), [&](const Rec<Card>& card) {
    return !card->CanEvolution() && !card->SecretSkills().empty() &&
           Seq::Any(card->SkillsInCurrentEvol(), [&](const Rec<CardSkill>& link) {
             return link->Skill() && !link->Skill()->IsInherit() && !isSecretOf(*card, *link->SkillId);
           });
  });
  ASSERT_TRUE(master);
  UnitDetailPopup::Open(master);
  player.Tap("スキル").Wait(0.5f);
  int secrets = 0, plain = 0;
  for (const Ref<ListItemSkillCtrl>& row : World::FindComponents<ListItemSkillCtrl>()) {
    const bool secret = isSecretOf(*master, row->Skill()->Id);
    EXPECT_EQ(row->Object()->Name().starts_with("08_skill"), secret) << row->Skill()->Label;
    ++(secret ? secrets : plain);
  }
  EXPECT_GT(secrets, 0);
  EXPECT_GT(plain, 0);
}

// An ultimate secret that the orb has learned by its fifth limit break stands once, as its own, under its band: not
// again as a row still locked.
TEST_F(UnitDisplayJourney, ALearnedUltimateSecretStandsOnceUnderItsBand) {
  server["user_cards"].At(LOCKED_LEADER)["limitbreak_step"] = 5;
  server["user_card_skills"].Insert({{"user_id", 1}, {"user_card_id", LOCKED_LEADER}, {"skill_id", 801}});
  StartGame();
  const Rec<Skill> secret = Skill::Find(801);
  UnitDetailPopup::Open(UserCard::Find(LOCKED_LEADER));
  player.Tap("スキル").ScrollTo(secret->Label).Sees("【究極秘技】").DoesNotSee("限界突破★5で解放");
  std::vector<std::string> rows;
  for (const Ref<ListItemSkillCtrl>& row : World::FindComponents<ListItemSkillCtrl>()) {
    if (row->Skill() == secret) rows.push_back(row->Object()->Name());
  }
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows.front().starts_with("09_skill") && !rows.front().starts_with("09_skill_05_")) << rows.front();
}

// A dragon break that the line gains by limit break stands under its band, and its step says so beside the raises.
TEST_F(UnitDisplayJourney, ABreakGainedByLimitBreakStandsUnderItsBand) {
  server["user_beast_hearts"].At(1)["heart_id"] = 8;
  server["user_beasts"].At(MAIN_DRAGON)["limitbreak_step"] = 2;
  StartGame();
  UnitDetailPopup::Open(UserBeast::Find(MAIN_DRAGON));
  player.Tap("スキル").Sees("【ドラブレ進化】").Sees("真・紅蓮の竜陣").Shot("units/detail_dragon_limit_break");
  player.Tap("限界突破").Sees("全能力").Sees("ドラゴンブレイク進化");
  // The steps the dragon has reached are lit, up to its own, and no further.
  std::map<std::string, bool> lit;
  for (const Ref<LimitBreakInfoCtrl>& row : World::FindComponents<LimitBreakInfoCtrl>()) {
    lit[row->Object()->Name()] = row->Object()->FindById("starSprite")->Get<Sprite>()->SpriteName() != "star_off";
  }
  ASSERT_GE(lit.size(), 3u);
  for (const auto& [name, on] : lit) EXPECT_EQ(on, name <= "item_00002") << name;
  // A sub dragon's break that its limit breaks gave stands under the sub break's own band.
  server["beast_limitbreak_subbreaks"].Insert({{"evol_origin", 30004}, {"subbreak_id", 2}});
  player.Restart();
  StartGame();
  UnitDetailPopup::Open(UserBeast::Find(SUB_DRAGON));
  player.Tap("スキル").Sees("【サブドラブレ進化】").Sees("追い風").Shot("units/detail_sub_dragon_limit_break");
}

// Another player's deck lists each orb's skills as short rows: the band tells the lines the skill works in and its
// kind; a slot still to be filled or a skill still locked says so in place of a name and a level.
TEST_F(UnitDisplayJourney, ShortSkillRowsShowTheirLineAndKindOrWhatTheyWaitFor) {
  OpenBoard();
  const auto rowOf = [&](const Rec<UserCardSkill>& slot) {
    const auto row = Add<SphereSkillItemCtrl>(At(0, 0));
    row->Init(slot);
    return std::tuple(SpriteOf(row, "BGSprite"), TextOf(row, "SkillNameLabel"), TextOf(row, "SkillLevelLabel"));
  };
  const auto learnt = [](std::int64_t skill) {
    return UserCardSkill::Make([&](UserCardSkill& slot) {
      slot.SkillId = skill;
      slot.Level = 3;
    });
  };
  for (const auto& [skill, band] : std::vector<std::pair<std::int64_t, std::string>>{{101, "skill_front_assault"},
                                                                                     {2, "skill_back_yell"},
                                                                                     {704, "skill_common_reactive"},
                                                                                     {701, "skill_front_reactive"},
                                                                                     {703, "skill_back_reactive"}}) {
    EXPECT_EQ(rowOf(learnt(skill)), std::tuple(band, Skill::Find(skill)->Label, "Lv. 3")) << skill;
  }
  const Rec<UserCardSkill> secret = UserCardSkill::First(&UserCardSkill::IsSecret);
  ASSERT_TRUE(secret);
  EXPECT_THAT(rowOf(secret), testing::FieldsAre(testing::_, KsStrings::CARD_SKILL_SECRET, ""));
  EXPECT_THAT(rowOf(learnt(13)), testing::FieldsAre(testing::_, KsStrings::CARD_SKILL_INHERT, ""));
}

}  // namespace
}  // namespace olvane
