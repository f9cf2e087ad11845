#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/rest_pose.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"
#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/live/battle_log_ctrl.h"
#include "guildbattle/live/battle_skill_select_popup.h"
#include "guildbattle/live/member_list_popup.h"
#include "home/screens.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "server/guild_battle_sim.h"
#include "server/king_sim.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/revive_time.h"
#include "tests/support/skip_band.h"
#include "tests/support/world_figures.h"

namespace olvane {
namespace {

Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

// Whether a label of the text shows anywhere, under a window too.
bool Found(const std::string& text) {
  return std::ranges::any_of(::olvane::World::FindComponents<Label>(), [&](const Ref<Label>& label) {
    return label->Object()->ActiveInHierarchy() && StripMarkup(label->Text()) == text;
  });
}

// What the server says of a skill chosen against a phase of the second king that has ended since.
constexpr char KING_MOVED_ON[] = "竜王の様子が変わったため、スキルは使われませんでした。";

// Strikes with the default attack, which the server answers and pushes; the screen is the player's again at the end.
void DefaultAttack(Player& player) {
  player.Tap("攻撃").Tap("たたかう").WaitFor([] { return State()->EnableUIUpdate(); });
}

struct KingDisplayJourney : JourneyTest {
  using JourneyTest::JourneyTest;

  // The king's match, and the mates of the front line who still stand (the player left out), in their seats' order.
  server::Row& KingsMatch() {
    return server.World()["guild_battle_matches"].At(server["guild_battle_kings"].At(1)["guild_battle_match_id"]);
  }
  std::vector<server::Row*> StandingFrontMates() {
    server::World& world = server.World();
    std::vector<server::Row*> mates;
    for (server::Row& seat : server::battle::SeatsOf(world, KingsMatch())) {
      if (seat["user_id"] != server.Me()["id"] && server::battle::IsFrontSeat(world, seat) && seat["hp"].Int() > 0)
        mates.push_back(&seat);
    }
    return mates;
  }
  // A mate's blow with `skill` in `phase` (the king's own phase when none is given), and its row pushed to the game.
  void MateStrikes(server::Row& seat, const server::Row& skill, std::optional<int> phase = std::nullopt) {
    server::World& world = server.World();
    server::Row& match = KingsMatch();
    const int at = phase.value_or(static_cast<int>(server["guild_battle_kings"].At(1)["battle_phase"].Int()));
    const server::Row& log = server::king::Strike(world, match, seat, skill, at);
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(log)});
  }

  // A mate's dragon break goes off, and the push tells of it.
  void MateFiresADragonBreak() {
    server::World& world = server.World();
    server::Row& match = KingsMatch();
    const std::int64_t now = world.Now();
    match.Set({{"heart_id", 1},
               {"heart_start_at", now - 10},
               {"heart_latency_secs", 5},
               {"heart_reaction_secs", 0},
               {"heart_boot_guild_user_id", (*StandingFrontMates().front())["guild_user_id"]},
               {"heart_boot_beast_id", 20001},
               {"heart_level", 1},
               {"subbreak_id", nullptr},
               {"_heart_fired", false},
               {"_heart_finished", false}});
    server::king::Advance(world, match, now);
  }
  // The king's HP as its number reads now, when it shows the HP of the king that stands (of its own most HP), and the
  // king's own then: a number below the king's is one on its way, not the king's.
  static std::optional<std::pair<std::int64_t, std::int64_t>> HpReadAgainstTheKings() {
    for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
      if (label->Object()->Name() != "kingHpValueLabel" || !label->Object()->ActiveInHierarchy()) continue;
      const std::vector<std::int64_t> read = FiguresOf(label->PlainText());
      if (read.size() != 2 || read[1] != State()->KingMaxHp || read[0] == 0) continue;
      return std::pair{read[0], State()->KingHp};
    }
    return std::nullopt;
  }

  // Whether a plate stands where it lands: neither it nor what holds it slams in from large, grows in from a sliver
  // or turns on the way.
  static bool Landed(const SceneObject& plate) {
    constexpr float LANDED = 1.1f;
    for (const SceneObject* at = &plate; at; at = at->Parent().Get()) {
      const Vec3& scale = at->LocalScale();
      if (scale.x > LANDED || scale.y > LANDED || scale.x < 1 / LANDED || scale.y < 1 / LANDED) return false;
      if (const Ref<RestPose> pose = at->Get<RestPose>(); pose && std::abs(pose->Turn().z) > 1) return false;
    }
    return true;
  }

  // The plates of the king's stage that can be seen now: the bands under the king's face, the words and the plate that
  // burst over the screen as a phase ends, and, once they have landed, an action's total, the skill's name, the
  // hero's bonus and the king's blow on the player; and the mates' balloons, against the banners of a fall or of a
  // phase's end. Named by what they say or show when two of them lie on each other, or one on a figure or a word of
  // the interface under the king (the HP/AP strip, the AP's countdown, the buttons, the log).
  static std::string BannersOnEachOther() {
    struct Shown {
      Rect box;
      Ref<SceneObject> plate;
      // Of the king's own banners, any that shows is taken against another; what comes with an action only once
      // it has landed, as it slams in over the whole stage.
      bool king;
      bool landed;
      bool balloon = false;
    };
    // What bursts over the stage as a king falls or a phase ends, which nothing else of the battle may lie on.
    const auto bursts = [](const Ref<SceneObject>& plate) {
      const Ref<Sprite> art = plate->Get<Sprite>();
      const std::string name = art ? art->SpriteName() : "";
      return name == "kd_defeat_plate" || name == "kd_banner" || name.starts_with("kd_logo_");
    };
    const auto isKings = [](const std::string& art) {
      return art == "kd_banner" || art == "kd_defeat_plate" || art.starts_with("kd_purpose_band") ||
             art.starts_with("kd_logo_");
    };
    const auto isAnAction = [](const std::string& art) {
      return art.ends_with("_damage_plate") || art == "bfx_skill_name_plate";
    };
    const auto visible = [](const SceneObject& object) {
      return object.ActiveInHierarchy() && Placement(object).Alpha() >= 0.05f;
    };
    std::vector<Shown> shown;
    for (const Ref<Sprite>& band : ::olvane::World::FindComponents<Sprite>()) {
      const std::string& art = band->SpriteName();
      if ((!isKings(art) && !isAnAction(art)) || !visible(*band->Object())) continue;
      shown.push_back({Placement(*band->Object()).Bounds(), band->Object(), isKings(art), Landed(*band->Object())});
    }
    const Ref<SceneObject> balloons = ::olvane::World::Find("BalloonRoot");
    for (const Ref<Sprite>& back : ::olvane::World::FindComponents<Sprite>()) {
      if (balloons && back->SpriteName() == "balloon" && back->Object()->IsWithin(*balloons) &&
          visible(*back->Object()))
        shown.push_back({Placement(*back->Object()).Bounds(), back->Object(), false, true, true});
    }
    // The figure of the king's blow on the player, which has no plate of its own.
    for (const Ref<SpriteLabel>& digits : ::olvane::World::FindComponents<SpriteLabel>()) {
      const Ref<SceneObject> number = digits->Object()->Parent();
      if (number && number->Name() == "Number" && number->Parent() && number->Parent()->Parent() &&
          number->Parent()->Parent()->Name() == "DamagePlayer(Clone)" && visible(*digits->Object()) &&
          !digits->Text().empty())
        shown.push_back({Placement(*digits->Object()).Bounds(), digits->Object(), false, Landed(*digits->Object())});
    }
    const auto words = [](const Ref<SceneObject>& on) {
      const Ref<Sprite> art = on->Get<Sprite>();
      std::string text = (art ? art->SpriteName() : on->Name()) + ":";
      for (const Ref<Label>& label : on->Parent()->GetAllInChildren<Label>()) text += label->PlainText();
      for (const Ref<SpriteLabel>& digits : on->Parent()->GetAllInChildren<SpriteLabel>()) text += digits->Text();
      return text;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        const Shown& one = shown[j];
        const Shown& other = shown[i];
        if ((!one.king && !one.landed) || (!other.king && !other.landed)) continue;
        // A balloon is taken against the banners that burst, and the balloons against each other are the panel's.
        if ((one.balloon || other.balloon) && !(one.balloon ? bursts(other.plate) : bursts(one.plate))) continue;
        // What an action shows with its plate, such as the hero's bonus and its count, is one with it.
        if (!one.king && !other.king &&
            (other.plate->IsWithin(*one.plate->Parent()) || one.plate->IsWithin(*other.plate->Parent())))
          continue;
        if (!one.box.Intersect(other.box).Empty()) return words(one.plate) + " / " + words(other.plate);
      }
    }
    const Ref<SceneObject> panel = ::olvane::World::Find("PlayerPanel");
    const Ref<SceneObject> footer = ::olvane::World::Find("FooterRoot");
    const auto underTheKing = [&](const SceneObject& object) {
      return object.ActiveInHierarchy() && Placement(object).Alpha() >= 0.05f &&
             ((panel && object.IsWithin(*panel)) || (footer && object.IsWithin(*footer)));
    };
    std::vector<std::pair<Rect, std::string>> under;
    for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
      if (underTheKing(*label->Object()) && !label->PlainText().empty())
        under.emplace_back(Placement(*label->Object()).Bounds(), label->PlainText());
    }
    for (const Ref<SpriteLabel>& digits : ::olvane::World::FindComponents<SpriteLabel>()) {
      if (underTheKing(*digits->Object()) && !digits->Text().empty())
        under.emplace_back(Placement(*digits->Object()).Bounds(), digits->Text());
    }
    // A banner that slams in from large is taken where it lands.
    constexpr float LANDED = 1.1f;
    for (const Shown& banner : shown) {
      if (banner.balloon) continue;
      const bool landed = banner.king ? banner.plate->LocalScale().x <= LANDED &&
                                            !(banner.plate->Parent() && banner.plate->Parent()->LocalScale().x > LANDED)
                                      : banner.landed;
      if (!landed) continue;
      for (const auto& [at, text] : under) {
        if (!banner.box.Intersect(at).Empty()) return words(banner.plate) + " / " + text;
      }
    }
    return {};
  }

  // The figure of the action's total while it stands, or none.
  static std::optional<std::int64_t> TotalShown() {
    const Ref<SceneObject> total = ::olvane::World::Find("DamagePlayerSkill(Clone)");
    const Ref<SpriteLabel> digits = total ? total->GetInChildren<SpriteLabel>() : nullptr;
    const std::vector<std::int64_t> read = digits ? FiguresOf(digits->Text()) : std::vector<std::int64_t>{};
    return read.size() == 1 ? std::optional(read[0]) : std::nullopt;
  }

  // What the log's row of the blow that felled the king says it took: the first figure of the row.
  static std::optional<std::int64_t> FellingBlowInTheLog() {
    for (const auto& log : State()->BattleLogs) {
      if (log->Text.find("を撃破した！") == std::string::npos) continue;
      const std::vector<std::int64_t> read = FiguresOf(log->Text);
      if (!read.empty()) return read.front();
    }
    return std::nullopt;
  }

  // Strikes the king that has `hp` left with the default attack and cuts the blow short with a tap, at its effect or
  // once its total stands, then plays on until the next king stands: what lay on each other meanwhile, or "".
  std::string FellWithASkippedBlow(bool atTheTotal, const std::function<bool()>& nextKingStands,
                                   const std::string& shot) {
    server["guild_battle_kings"].At(1)["hp"] = 10;
    const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
    player.Tap("攻撃").Tap("たたかう");
    if (atTheTotal) {
      player.WaitFor([] { return ::olvane::World::Find("DamagePlayerSkill(Clone)") != nullptr; }, 15).Wait(0.4f);
    } else {
      player.WaitFor([] { return BattleEffectCtrlForGuildBattleEventKing::SkillEffectWaiting(); }, 15).Wait(0.3f);
    }
    player.TapAt(attacks);
    std::optional<std::int64_t> total;
    std::string stacked;
    std::optional<double> fellAt;
    bool shotTaken = false;
    player.WaitFor(
        [&] {
          if (!total) total = TotalShown();
          if (!fellAt && ::olvane::World::Find("DragonDefeatEffect(Clone)")) fellAt = Clock::Time();
          if (stacked.empty()) stacked = BannersOnEachOther();
          // The banner as it has landed, or what lies on it.
          if (!shotTaken && (!stacked.empty() || (fellAt && Clock::Time() - *fellAt > 0.6))) {
            shotTaken = true;
            player.Shot(shot, 0);
          }
          return fellAt && nextKingStands() && State()->EnableUIUpdate();
        },
        30);
    EXPECT_TRUE(fellAt) << "the king did not fall";
    // The total says what the log says the blow took: the HP the king had left.
    EXPECT_EQ(total, std::optional<std::int64_t>(10));
    EXPECT_EQ(FellingBlowInTheLog(), total);
    return stacked;
  }

  // A mate's blow fells the king that has `hp` left, and as its banner bursts another mate strikes: what the second
  // did rises in its balloon once the king's banners have gone, not over them. Plays on until `settled`; gives what
  // lay on each other meanwhile, or "".
  std::string AMateStrikesAsTheKingFalls(const std::function<bool()>& settled, const std::string& shot) {
    server::World& world = server.World();
    server::Row& kingRow = server["guild_battle_kings"].At(1);
    const std::vector<server::Row*> mates = StandingFrontMates();
    const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
    EXPECT_TRUE(mates.size() >= 2 && attack) << "no two mates to strike";
    if (mates.size() < 2 || !attack) return {};
    const auto strike = [&](server::Row& seat) { MateStrikes(seat, *attack); };
    const std::int64_t level = kingRow["level"].Int();
    kingRow["hp"] = 10;
    strike(*mates[0]);
    EXPECT_GT(kingRow["level"].Int(), level) << "the mate's blow did not fell the king";
    const std::string second = server["guild_users"].At((*mates[1])["guild_user_id"])["label"].Text();
    bool struck = false, risen = false, shotTaken = false;
    std::optional<double> fellAt;
    std::string stacked;
    player.WaitFor(
        [&] {
          if (!fellAt && ::olvane::World::Find("DragonDefeatEffect(Clone)")) fellAt = Clock::Time();
          if (fellAt && !struck) {
            struck = true;
            strike(*mates[1]);
          }
          if (stacked.empty()) stacked = BannersOnEachOther();
          if (!shotTaken && (!stacked.empty() || (fellAt && Clock::Time() - *fellAt > 0.8))) {
            shotTaken = true;
            player.Shot(shot, 0);
          }
          // The second mate's balloon, which holds his leader's face and the skill's name.
          const Ref<SceneObject> balloons = ::olvane::World::Find("BalloonRoot");
          for (const Ref<Label>& name : balloons->GetAllInChildren<Label>()) {
            risen = risen || (struck && name->PlainText() == (*attack)["label"].Text());
          }
          return risen && settled() && State()->EnableUIUpdate();
        },
        30);
    EXPECT_TRUE(fellAt) << "the king did not fall";
    EXPECT_TRUE(risen) << "the balloon of " << second << "'s blow during the fall never rose";
    return stacked;
  }

  // A presentation of the king's own, once `playing` says it has begun, says that a tap skips it, and a tap on the band
  // hurries it: the screen is the player's again within a moment and `over` holds, and the band's tap pressed nothing
  // under it.
  void TapTheBandOverTheKingsOwn(const std::function<bool()>& playing, const std::function<bool()>& over,
                                 const std::string& shot) {
    SCOPED_TRACE(shot);
    const auto band = [] {
      const Ref<SceneObject> shown = ::olvane::World::Find("SkipBand");
      return shown && shown->ActiveInHierarchy();
    };
    player.WaitFor([&] { return playing() && band(); }, 10);
    EXPECT_TRUE(player.CanSee("タップでスキップ ▶▶"));
    player.Shot(shot, 0);
    player.TapAt(Placement(*::olvane::World::Find("SkipTaps")).Bounds().Center());
    player.WaitFor([&] { return over() && State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 1.5f);
    player.Wait(1).Shot(shot + "_hurried", 0);
    EXPECT_FALSE(player.CanSee("タップでスキップ ▶▶"));
    const Ref<SceneObject> chat = ::olvane::World::Find("ChatRoot");
    EXPECT_FALSE(chat && chat->ActiveInHierarchy()) << "a tap on the band opened the chat's tab under it";
  }

  // Plays on until `settled`, looking at every frame on the way: the panel under the king (buttons, HP/AP and log)
  // must neither fade nor move away. A shot is taken `shotAfter` seconds in, in the middle of the change, if named.
  void SettleWithThePanelsInSight(const std::function<bool()>& settled, const std::string& shot = {},
                                  float shotAfter = 1.2f) {
    const Ref<SceneObject> footer = player.Find("FooterRoot");
    const Ref<SceneObject> info = player.Find("PlayerPanel");
    const float footerTop = Placement(*footer).Bounds().max.y;
    float faintest = 1, lowest = footerTop;
    bool infoHidden = false, shotTaken = shot.empty();
    std::optional<std::pair<std::int64_t, std::int64_t>> hpBelow;
    std::string stacked;
    const double from = Clock::Time();
    player.WaitFor(
        [&] {
          if (stacked.empty()) stacked = BannersOnEachOther();
          if (const auto hp = HpReadAgainstTheKings(); hp && hp->first < hp->second && !hpBelow) hpBelow = hp;
          faintest = std::min(faintest, Placement(*footer).Alpha() * (footer->ActiveInHierarchy() ? 1.f : 0.f));
          lowest = std::min(lowest, Placement(*footer).Bounds().max.y);
          infoHidden = infoHidden || !info->ActiveInHierarchy() || Placement(*info).Alpha() < 0.99f;
          if (!shotTaken && Clock::Time() - from >= shotAfter) {
            shotTaken = true;
            player.Shot(shot, 0);
          }
          return shotTaken && settled();
        },
        12);
    EXPECT_GT(faintest, 0.99f) << "the buttons and the log fade out (" << shot << ")";
    EXPECT_GT(lowest, footerTop - 2) << "the footer moves away (" << shot << ")";
    EXPECT_FALSE(infoHidden) << "the HP/AP strip goes (" << shot << ")";
    EXPECT_EQ(stacked, "") << "two banners lie on each other (" << shot << ")";
    if (hpBelow)
      ADD_FAILURE() << "the king's HP read " << hpBelow->first << " of its " << hpBelow->second << " (" << shot << ")";
  }

  // An action's presentation, from the tap to the screen given back: the panel under the king stays in sight.
  void ActWithThePanelsInSight(const std::string& shot) {
    player.Tap("攻撃").Tap("たたかう");
    bool started = false, named = false, barCovered = false, balloonCovered = false;
    std::string chatShows;
    const Ref<SceneObject> apBalloon = player.Find("PlayerPanel")
                                           ->FindById("TimeToRecoverApBalloon")
                                           ->GetInChildren<Sprite>(Inactive::Include)
                                           ->Object();
    SettleWithThePanelsInSight(
        [&] {
          started = started || !State()->EnableUIUpdate();
          if (chatShows.empty()) chatShows = WhatOfTheChatRowTheActionCovers();
          // The cut-in's band leaves the AP's countdown under it clear.
          for (const Ref<CutinComboCtrl>& cutin : ::olvane::World::FindComponents<CutinComboCtrl>()) {
            const Ref<SceneObject> band = cutin->Object()->Find("Band");
            if (!band || !band->ActiveInHierarchy()) continue;
            balloonCovered =
                balloonCovered || (apBalloon->ActiveInHierarchy() &&
                                   !Placement(*band).Bounds().Intersect(Placement(*apBalloon).Bounds()).Empty());
          }
          // The skill's name, while it shows, leaves the king's bars clear.
          for (const Ref<Label>& name : ::olvane::World::FindComponents<Label>()) {
            if (!name->Object()->ActiveInHierarchy() || name->Object()->Name() != "Label" ||
                StripMarkup(name->Text()) != "たたかう" || Placement(*name->Object()).Alpha() < 0.5f) {
              continue;
            }
            named = true;
            for (const char* bar :
                 {"kingHpSubColorProgressBar", "barrierSubColorProgressBar", "kingBarrierSubColorProgressBar"}) {
              const Ref<SceneObject> shown = ::olvane::World::Find(bar);
              if (!shown || !shown->ActiveInHierarchy()) continue;
              barCovered =
                  barCovered || !Placement(*name->Object()).Bounds().Intersect(Placement(*shown).Bounds()).Empty();
            }
          }
          return started && State()->EnableUIUpdate();
        },
        shot, 0.8f);
    EXPECT_TRUE(started) << "the attack played no presentation";
    EXPECT_TRUE(named) << "the attack's name never showed";
    EXPECT_FALSE(barCovered) << "the skill's name covers the king's bar (" << shot << ")";
    EXPECT_FALSE(balloonCovered) << "the cut-in covers the AP's countdown (" << shot << ")";
    EXPECT_EQ(chatShows, "") << "(" << shot << ")";
  }
};

struct VuvevuDisplayJourney : KingDisplayJourney {
  VuvevuDisplayJourney() : KingDisplayJourney("king_vuvevu") {}
};

struct AtlasDisplayJourney : KingDisplayJourney {
  explicit AtlasDisplayJourney(const char* scenario = "king_atlas") : KingDisplayJourney(scenario) {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing2");
  }
  static Ref<KingDragonInfoCtrlForAtlas> Display() {
    return ::olvane::World::FindComponent<KingDragonInfoCtrlForAtlas>();
  }
};

TEST_F(VuvevuDisplayJourney, TheFirstKingStrikesBackOnTheClockAndBreaksUnderTheBlowThatTakesItsBarrier) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  player.Wait(3).Shot("king/vuvevu_page");
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  ASSERT_TRUE(display());
  EXPECT_EQ(display()->BarrierAnimator()->GetInteger("BarrierState"), 1) << "the assault barrier stands";

  // The king's own attack on the guild holds the screen until it has played.
  server.StepActors("king attacks");
  player.WaitFor([&] { return display()->IsPlayingAtomicMotion; }, 5);
  EXPECT_FALSE(State()->EnableUIUpdate());
  player.Wait(1.6f).Shot("king/vuvevu_attack");
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion && State()->EnableUIUpdate(); }, 8);
  // The panels, faded out for the strike, come back.
  player.WaitFor([&] { return player.CanSee("攻撃"); }, 3);
  // Its row names the strike, and the strike is the enemy's: no ally balloon rises for it.
  const server::Row* strike = server["guild_battle_logs"].FindBy({{"king_commands", 20}});
  if (!strike) strike = server["guild_battle_logs"].FindBy({{"king_commands", 21}});
  ASSERT_NE(strike, nullptr);
  const std::string skill = server["skills"].At((*strike)["skill_id"])["label"].Text();
  const std::string named = "竜王ヴヴェヴの" + skill + "が発動！";
  player.WaitFor([&] {
    return std::ranges::any_of(::olvane::World::FindComponents<Label>(),
                               [&](const Ref<Label>& label) { return StripMarkup(label->Text()) == named; });
  });
  const auto row =
      std::ranges::find_if(State()->BattleLogs, [](const auto& log) { return log->IsAttackA() || log->IsAttackB(); });
  ASSERT_NE(row, State()->BattleLogs.end());
  EXPECT_TRUE((*row)->IsEnemy());

  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  DefaultAttack(player);
  player.WaitFor([&] { return display()->KingDragonAnimator()->GetInteger("State") == 2; }, 5);
  player.Sees("回復まで").Wait(1).Shot("king/vuvevu_page_break");
}

// A barrier that comes back takes its break's banner away: none stands over a full barrier.
// On entering, the king's HP reads its own from the first frame that shows it, while its bar fills.
TEST_F(VuvevuDisplayJourney, TheKingsHpReadsItsOwnFromTheFirstFrame) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing");
  int read = 0;
  for (int frame = 0; frame < 240; ++frame) {
    player.Wait(1.0f / 60);
    const auto hp = HpReadAgainstTheKings();
    if (!hp) continue;
    ++read;
    ASSERT_EQ(hp->first, hp->second) << "the HP on its way read as the king's, " << read << " frames after it showed";
  }
  EXPECT_GT(read, 60);
}

TEST_F(VuvevuDisplayJourney, TheBreaksBannerGoesWhenTheBarrierComesBack) {
  server.PauseActors();
  const double now = server.World().Now();
  server["guild_battle_kings"].At(1).Set(
      {{"barrier_hp", 0}, {"status", 3}, {"barrier_broke_at", now - 55}, {"barrier_restore_at", now + 5}});
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("バリアブレイク中");
  player.WaitFor([&] { return server["guild_battle_kings"].At(1)["barrier_hp"].Int() > 0; }, 10);
  player.WaitFor([] { return !Found("バリアブレイク中！ 大ダメージのチャンス"); }, 5).Shot("king/vuvevu_barrier_back");
  // The barrier's gauge stands again where the count to its return stood, which has gone.
  const Ref<SceneObject> display = ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>()->Object();
  EXPECT_TRUE(display->FindById("kingBarrierAsyncChanger")->ActiveInHierarchy());
  EXPECT_FALSE(display->FindById("kingBarrierRegainSlider")->ActiveInHierarchy());
  EXPECT_FALSE(display->FindById("kingBarrierRegainTimeLabel")->ActiveInHierarchy());
}

// A mate fells the king while its barrier is broken: the next level comes with its barrier whole, and the break's
// banner goes as the gauge shows the barrier back, under the fall's banner too, not once the fall has played.
TEST_F(VuvevuDisplayJourney, TheBreaksBannerGoesWithTheBarrierThatAFallBringsBack) {
  server.PauseActors();
  server::World& world = server.World();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  const double now = world.Now();
  kingRow.Set({{"barrier_hp", 0}, {"status", 3}, {"barrier_broke_at", now - 10}, {"barrier_restore_at", now + 50}});
  const std::vector<server::Row*> mates = StandingFrontMates();
  server::Row* mate = mates.empty() ? nullptr : mates.back();
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(mate && attack) << "no mate to strike";
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("バリアブレイク中");
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion; });
  const std::int64_t level = kingRow["level"].Int();
  kingRow["hp"] = 10;
  MateStrikes(*mate, *attack);
  ASSERT_GT(kingRow["level"].Int(), level) << "the mate's blow did not fell the king";
  const Ref<SceneObject> gauge = display()->Object()->FindById("kingBarrierAsyncChanger");
  // The break's banner stands in sight, not fading out as its end plays.
  const auto bannerShows = [] {
    return std::ranges::any_of(::olvane::World::FindComponents<Label>(), [](const Ref<Label>& label) {
      return label->Object()->ActiveInHierarchy() && Placement(*label->Object()).Alpha() > 0.5f &&
             StripMarkup(label->Text()) == "バリアブレイク中！ 大ダメージのチャンス";
    });
  };
  double bothSince = -1;
  bool fellSeen = false, overlaid = false;
  player.WaitFor(
      [&] {
        fellSeen |= display()->BannerStands();
        const bool both = gauge->ActiveInHierarchy() && bannerShows();
        if (!both)
          bothSince = -1;
        else if (bothSince < 0)
          bothSince = Clock::Time();
        overlaid |= bothSince >= 0 && Clock::Time() - bothSince > 0.4;
        return fellSeen && !display()->IsPlayingAtomicMotion && !display()->BannerStands() &&
               ::olvane::World::Find("kingLevelLabel")->Get<Label>()->Text() == Format("Lv. {0}", level + 1);
      },
      30);
  EXPECT_FALSE(overlaid) << "the break's banner stood over a whole barrier";
  EXPECT_FALSE(bannerShows());
}

// A barrier with one point left reads that point, not a barrier made whole.
TEST_F(VuvevuDisplayJourney, ABarrierWithOnePointLeftReadsIt) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1").Wait(2);
  EXPECT_EQ(State()->KingBarrier, 1);
}

// The badge of a standing barrier goes as soon as the gauge counts to its return, whatever still plays over the king.
TEST_F(VuvevuDisplayJourney, TheStandingBarriersBadgeGoesWithTheBreak) {
  server.PauseActors();
  const double now = server.World().Now();
  server["guild_battle_kings"].At(1).Set(
      {{"barrier_hp", 0}, {"status", 3}, {"barrier_broke_at", now - 57}, {"barrier_restore_at", now + 3}});
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("バリアブレイク中");
  const auto badge = [&] { return player.CanSee("魔法バリア展開中") || player.CanSee("攻撃バリア展開中"); };
  player.WaitFor(badge, 10);
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  const Ref<SceneObject> display = ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>()->Object();
  player.WaitFor([&] { return display->FindById("kingBarrierRegainTimeLabel")->ActiveInHierarchy(); }, 5).Wait(0.3f);
  EXPECT_FALSE(badge()) << "a standing barrier's badge over the count to its return";
  player.Shot("king/vuvevu_badge_broken");
}

// Whatever the mates use while the barrier is broken, their balloons rise behind the break's banner, which every word
// of stays in sight (three of them once hid its first words).
TEST_F(VuvevuDisplayJourney, TheBreaksBannerStandsOverTheMatesBalloons) {
  server.PauseActors();
  const double now = server.World().Now();
  server["guild_battle_kings"].At(1).Set(
      {{"barrier_hp", 0}, {"status", 3}, {"barrier_broke_at", now - 5}, {"barrier_restore_at", now + 55}});
  const std::vector<server::Row*> mates = StandingFrontMates();
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(!mates.empty() && attack) << "no mate to strike";
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("バリアブレイク中");
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion; });
  MateStrikes(*mates.front(), *attack);
  const auto mateRow = [] {
    return std::ranges::find_if(State()->BattleLogs,
                                [](const auto& log) { return log->SkillId && !log->IsSelf() && log->IsAlly(); });
  };
  player.WaitFor([&] { return mateRow() != State()->BattleLogs.end(); }, 10);
  const auto mate = *mateRow();
  const auto panel = ::olvane::World::FindComponent<PlayerInfoCtrlForGuildBattleEventKing>();
  for (int n = 0; n < 6; ++n) panel->ShowActionBalloon(mate);
  player.Wait(0.6f).Shot("king/vuvevu_break_under_balloons");
  Ref<SceneObject> banner;
  for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
    if (label->Object()->ActiveInHierarchy() && StripMarkup(label->Text()) == "バリアブレイク中！ 大ダメージのチャンス")
      banner = label->Object()->Parent();
  }
  ASSERT_TRUE(banner) << "no break's banner";
  EXPECT_EQ(DrawnOver(*banner), "");
}

TEST_F(AtlasDisplayJourney, TheSecondKingOpensAmongItsMeteors) {
  server.PauseActors();
  EnterBattle().Sees("残りメテオ");
  player.Wait(4);
  ASSERT_TRUE(Display());
  EXPECT_TRUE(Display()->IsMeteorPhase());
  EXPECT_EQ(Display()->PrevMeteoriteCount(), 5);
  player.Shot("king/atlas_page_meteor");
}

// The log under the buttons shows a row and a half of the battle, the buttons beside its tabs, and none of them lies
// over another or over the chat's row below.
TEST_F(AtlasDisplayJourney, TheLogShowsARowAndAHalfUnderTheButtons) {
  EnterBattle().Sees("残りメテオ");
  player.WaitFor([&] { return player.Find("BattleLogTable")->ChildCount() >= 3; }, 20).Wait(1);
  const Ref<SceneObject> table = player.Find("BattleLogTable");
  const Ref<SceneObject> firstRow = table->Child(0)->Name() == "zz_end" ? table->Child(1) : table->Child(0);
  const Rect log = Placement(*player.Find("scrollRootUIScrollView")).Bounds();
  EXPECT_GE(log.Size().y, 1.5f * Placement(*firstRow).Bounds().Size().y) << "the log shows too little of its rows";
  std::vector<std::pair<std::string, Rect>> shown = {{"the log", log}};
  for (const char* control :
       {"戦況", "チャット", "味方", "AP回復", "ホーム", "chatInput", "送信", "スタンプ", "攻撃", "魔法", "回復"}) {
    const Ref<SceneObject> found = player.Find(Target(control).In("FooterRoot"));
    const Ref<Button> button = found->GetInParent<Button>();
    shown.emplace_back(control, Placement(button ? *button->Object() : *found).Bounds());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_TRUE(shown[i].second.Intersect(shown[j].second).Empty())
          << shown[i].first << " and " << shown[j].first << " lie on each other";
    }
  }
  player.Shot("king/atlas_log");
}

TEST_F(AtlasDisplayJourney, TheSecondKingGoesRoundItsPhasesByPushAndRisesALevelAfterItsDefeat) {
  server.PauseActors();
  EnterBattle().Sees("残りメテオ");
  SettleWithThePanelsInSight([] { return Display() && !Display()->IsPhaseChanging(); });
  const int apBefore = User::Me()->Ap;
  DefaultAttack(player);
  const server::Call sent = server.Last("guild_battles/action_king");
  EXPECT_EQ(sent.Field("kind"), "Assault");
  EXPECT_EQ(sent.Field("phase"), "Meteor");
  EXPECT_EQ(User::Me()->Ap, apBefore) << "a default attack among the meteors is free";
  player.WaitFor([] { return Display()->PrevMeteoriteCount() == 4; }).Shot("king/atlas_meteor_struck");

  // The last meteor falls: the barrier goes up with its countdown.
  server["guild_battle_kings"].At(1)["shield_count"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  // The panel that stands on at 0 until the barrier's comes says that all were broken.
  player.WaitFor([] { return Found("メテオをすべて破壊した！"); }, 12);
  EXPECT_FALSE(Found("通常攻撃でメテオを破壊！"));
  SettleWithThePanelsInSight([] { return Display()->IsDefendPhase() && !Display()->IsPhaseChanging(); },
                             "king/atlas_meteors_break");
  player.Sees("攻撃バリア").Sees("必殺技まで").Shot("king/atlas_page_defend");

  // The barrier breaks: the king stands weakened for the last phase. The blow that broke it is named on its plate as
  // the barrier's damage, beside a king whose HP has not moved.
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  std::set<std::string> plates;
  SettleWithThePanelsInSight(
      [&] {
        for (const Ref<Sprite>& plate : ::olvane::World::FindComponents<Sprite>()) {
          if (plate->SpriteName().ends_with("damage_plate") && plate->Object()->ActiveInHierarchy()) {
            plates.insert(plate->SpriteName());
          }
        }
        return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging();
      },
      "king/atlas_barrier_break");
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("phase"), "Defend");
  EXPECT_EQ(plates, std::set<std::string>{"bfx_barrier_damage_plate"});
  EXPECT_FALSE(Display()->IsNormalStatus());
  // The attack barrier has fallen: the attack's button glows, and the aim below the king says why.
  player.Sees("バリアブレイク！ 攻撃で大ダメージ！");
  player.Find("AssaultButtonFrameLightRed");
  player.Shot("king/atlas_page_defeat");

  // The king falls and comes back a level higher among new meteors. Its gauge empties against its own most HP, not
  // against the next level's, which the answer already holds.
  const std::int64_t fallingMaxHp = State()->KingMaxHp;
  server["guild_battle_kings"].At(1)["hp"] = 1;
  DefaultAttack(player);
  // A blow that takes the last point of HP, a damage of one, did something: it plays, and the popups close for it.
  EXPECT_FALSE(player.CanSee("たたかう")) << "the blow that felled the king played as one that did nothing";
  player.Wait(1).Shot("king/atlas_defeated");
  ASSERT_NE(State()->KingMaxHp, fallingMaxHp) << "the next level's king is as strong as the one that fell";
  EXPECT_TRUE(Found(KingDisplayParts::HpText(0, fallingMaxHp)));
  EXPECT_FALSE(Found(KingDisplayParts::HpText(0, State()->KingMaxHp)));
  SettleWithThePanelsInSight([] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging(); },
                             "king/atlas_next_level_comes", 0.5f);
  player.Sees("竜王Lv.1 撃破");
  const Rect felled = Placement(*player.Find("kingCrushingCountRoot")->GetInChildren<Sprite>()->Object()).Bounds();
  EXPECT_LE(felled.max.x, 708) << "the plate of the levels felled stands whole inside the screen";
  const Ref<SceneObject> finisherPlate =
      Display()->Object()->FindById("kingHeartInfoRoot")->GetInChildren<Sprite>(Inactive::Include)->Object();
  const Rect finisher = Placement(*finisherPlate).Bounds();
  EXPECT_LT(finisher.max.x, felled.min.x) << "the plate of the levels felled keeps clear of the finisher's countdown";
  EXPECT_EQ(Display()->PrevMeteoriteCount(), 5);
  EXPECT_TRUE(Found("通常攻撃でメテオを破壊！")) << "the new meteors are to be broken again";
  player.Shot("king/atlas_page_level_two");
  // The levels felled stand in the head, beside the time left, where no blow's damage card reaches: over the king
  // the cards lay on them.
  Rect head;
  for (const Ref<Sprite>& plate : ::olvane::World::FindComponents<Sprite>()) {
    if (plate->SpriteName() == "king_header") head = Placement(*plate->Object()).Bounds();
  }
  const Rect time = Placement(*player.Find("TimeSeconds")).Bounds();
  EXPECT_EQ(felled.Intersect(head), felled) << "the levels felled stand outside the head";
  EXPECT_GT(felled.min.x, time.max.x) << "the levels felled lie on the time left";
}

// The king stands on the stage behind the panels: a drag over it, or a tap that slips, leaves the panels on the king
// and out of the header.
TEST_F(AtlasDisplayJourney, ADragOverTheKingLeavesItsPanelsOnIt) {
  server.PauseActors();
  EnterBattle().Sees("残りメテオ");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  const Ref<SceneObject> panel = player.Find("meteoriteInfoRoot");
  const Vec3 before = panel->Position();
  for (const float by : {-160.f, 160.f}) {
    player.Press({360, 760}).MoveTo({360, 760 + by}, 0.3f);
    EXPECT_EQ(panel->Position(), before) << "a drag of " << by << " moves the panels";
    player.Release().Wait(0.5f);
    EXPECT_EQ(panel->Position(), before);
  }
}

TEST_F(AtlasDisplayJourney, TheMeteorsOnTheStageAreTheShieldsLeftAndFallOneByOne) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["shield_count"] = 3;
  EnterBattle().Sees("残りメテオ");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  EXPECT_EQ(Display()->StandingMeteors(), 3) << "a king that has lost two shields opens among three meteors";

  DefaultAttack(player);
  player.WaitFor([] { return Display()->PrevMeteoriteCount() == 2; });
  EXPECT_EQ(Display()->StandingMeteors(), 2) << "the player's blow takes one meteor, and it does not come back";
  player.Shot("king/atlas_meteors_two");

  // A mate's blow, which only the push tells, takes the next one.
  server.StepActors();
  player.WaitFor([] { return Display()->PrevMeteoriteCount() == 1; }, 5);
  EXPECT_EQ(Display()->StandingMeteors(), 1);
  player.Wait(0.2f).Shot("king/atlas_meteor_falls");
}

// The counter and the meteors on the stage tell one count on every frame (the figure watch holds them together),
// while the player's blows and a mate's that lands as the player's plays fall among them. And the log tells of no
// meteor broken before the counter has taken it: the row of the player's blow came with its answer and read
// 「メテオを1個破壊した！」 beside five meteors while the blow still played.
TEST_F(AtlasDisplayJourney, TheMeteorCounterAndTheStageTellOneCountAsBlowsFall) {
  server.PauseActors();
  EnterBattle().Sees("残りメテオ");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  const int before = Display()->PrevMeteoriteCount();
  // The meteors that the rows of the log in sight say were broken.
  const auto told = [] {
    std::int64_t broken = 0;
    for (const Ref<BattleLogItemCtrl>& row : ::olvane::World::FindComponents<BattleLogItemCtrl>()) {
      for (const char* id : {"ShortTextLabel", "TextLabel"}) {
        const Ref<SceneObject> label = row->Object()->FindById(id);
        if (!label || !label->ActiveInHierarchy()) continue;
        const std::string text = label->Get<Label>()->PlainText();
        for (std::size_t at = text.find("メテオを"); at != std::string::npos; at = text.find("メテオを", at + 1)) {
          if (const auto count = FigureRead(text.substr(at), "メテオを", 0)) broken += *count;
        }
      }
    }
    return broken;
  };
  const std::int64_t toldBefore = told();
  std::string ahead;
  for (int left = 3; left >= 1; left -= 2) {
    player.Tap("攻撃").Tap("たたかう");
    server.StepActors();
    player.WaitFor(
        [&] {
          const std::int64_t rows = told() - toldBefore, counted = before - Display()->PrevMeteoriteCount();
          if (ahead.empty() && rows > counted) {
            ahead = Format("{0} meteors broken by the log's rows beside {1} by the counter, {2} left", rows, counted,
                           Display()->PrevMeteoriteCount());
          }
          return Display()->PrevMeteoriteCount() == left && State()->EnableUIUpdate() && rows == before - left;
        },
        10);
    player.Wait(0.5f);
    EXPECT_EQ(Display()->StandingMeteors(), left);
  }
  EXPECT_EQ(ahead, "");
  player.Shot("king/atlas_meteor_counts");
}

// A mate breaks a shield while the player comes back to a battle and the king comes in among its meteors: the counter
// comes in reading the shields left, which the meteors drawn stand for, and rolls down for none already gone from the
// stage (the figure watch holds the two together on every frame: it read 2 beside 1 meteor drawn).
TEST_F(AtlasDisplayJourney, AShieldBrokenWhileTheKingComesInIsGoneFromTheCounterAsFromTheStage) {
  server.PauseActors();
  server::World& world = server.World();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  kingRow["shield_count"] = 2;
  const std::vector<server::Row*> mates = StandingFrontMates();
  server::Row* mate = mates.empty() ? nullptr : mates.back();
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(mate && attack) << "no mate to strike";
  StartGame().Tap("battleButtonInBattle");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); }, 10);
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>().Wait(1);
  player.Tap("battleButtonInBattle");
  player.WaitFor([] { return Display() && Display()->IsMeteorPhase() && Display()->IsPhaseChanging(); });
  const Ref<SceneObject> counter = Display()->Object()->FindById("meteoriteInfoRoot");
  ASSERT_FALSE(counter->ActiveSelf()) << "the king had come in already";
  player.Wait(1.4f);
  MateStrikes(*mate, *attack, server::king::kPhaseMeteor);
  ASSERT_EQ(kingRow["shield_count"].Int(), 1);
  player.WaitFor([&] { return counter->ActiveSelf(); }, 5);
  EXPECT_EQ(Display()->PrevMeteoriteCount(), 1);
  EXPECT_EQ(Display()->StandingMeteors(), 1);
  EXPECT_FALSE(counter->Get<Animation>()->IsPlaying()) << "the counter came in rolling down from a shield already gone";
  player.WaitFor([] { return !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); }, 10).Wait(1);
  EXPECT_EQ(Display()->PrevMeteoriteCount(), 1);
}

// A mate fells the king through all its phases between two pushes, so that the one push that tells of it finds the
// king among its meteors again, a level up: the display goes round its phases to the risen king, naming in its band
// and in the head the level it shows, whether the push comes while the king still comes in under its band or once it
// stands (the watch holds the band and the head together on every frame: Lv.1 stood beside Lv.4).
struct AtlasRoundInOnePushJourney : AtlasDisplayJourney, testing::WithParamInterface<bool> {};

TEST_P(AtlasRoundInOnePushJourney, AKingFelledBetweenTwoPushesIsShownFallingAndRisen) {
  const bool whileComingIn = GetParam();
  server.PauseActors();
  server::World& world = server.World();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  server::Row& match = KingsMatch();
  const std::vector<server::Row*> mates = StandingFrontMates();
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", server::battle::kKindAssault}});
  ASSERT_TRUE(!mates.empty() && attack) << "no mate to strike";
  server::Row* mate = mates.back();
  EnterBattle();
  if (whileComingIn) {
    player.WaitFor([] { return Found("Lv. 1"); }, 5);
  } else {
    player.WaitFor([] { return Display() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); }, 10);
  }
  const std::int64_t level = kingRow["level"].Int();
  server::List logs;
  const auto strike = [&](const char* column, int phase) {
    kingRow[column] = 1;
    logs.push_back(server::battle::DescribeLog(server::king::Strike(world, match, *mate, *attack, phase)));
  };
  strike("shield_count", server::king::kPhaseMeteor);
  strike("barrier_hp", server::king::kPhaseDefend);
  strike("hp", server::king::kPhaseDefeat);
  ASSERT_EQ(kingRow["battle_phase"].Int(), server::king::kPhaseMeteor);
  ASSERT_EQ(kingRow["level"].Int(), level + 1) << "the mate did not fell the king";
  server::king::Publish(world, match, logs);

  const std::string risen = Format("Lv. {0}", level + 1);
  std::set<std::string> phases;
  bool named = false;
  player.WaitFor(
      [&] {
        if (Display()->IsDefendPhase()) phases.insert("Defend");
        if (Display()->IsDefeatPhase()) phases.insert("Defeat");
        const Ref<SceneObject> band = ::olvane::World::Find("kingInfoResurrectionRoot");
        named |= band && band->ActiveInHierarchy() &&
                 band->FindDeep("kingInfoResurrectionLevelLabel")->Get<Label>()->PlainText() == risen;
        return !phases.empty() && Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() &&
               State()->EnableUIUpdate();
      },
      40);
  EXPECT_EQ(phases, (std::set<std::string>{"Defend", "Defeat"})) << "the fall was not shown";
  EXPECT_TRUE(named) << "the band did not name the risen king";
  EXPECT_TRUE(player.Find("KingLineLabel")->Get<Label>()->PlainText().ends_with(Format("Lv.{0}", level + 1)));
  player.Shot(whileComingIn ? "king/atlas_round_in_one_push_coming_in" : "king/atlas_round_in_one_push");
}

INSTANTIATE_TEST_SUITE_P(Moments, AtlasRoundInOnePushJourney, testing::Bool());

// A mate's balloon that has not stood long enough to be read when the meteors' break is announced goes for the
// announcement, and rises again once it has played.
TEST_F(AtlasDisplayJourney, AMatesBalloonCutShortByTheMeteorsBreakRisesAgainAfterIt) {
  server.PauseActors();
  server::World& world = server.World();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  kingRow["shield_count"] = 2;
  const std::vector<server::Row*> mates = StandingFrontMates();
  // Two skills of their own names, so that each mate's balloon is told apart: the second breaks the last meteor.
  const server::Row* slash = world["skills"].FindBy({{"marker", 0}, {"kind", server::battle::kKindAssault}});
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", server::battle::kKindAssault}});
  ASSERT_TRUE(mates.size() >= 2 && slash && attack) << "no two mates to strike";
  EnterBattle();
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); }, 10);
  // The balloons of each skill that have risen, each counted once.
  std::map<std::string, std::set<const SceneObject*>> risen;
  const auto look = [&] {
    const Ref<SceneObject> balloons = ::olvane::World::Find("BalloonRoot");
    for (const Ref<Label>& name : balloons->GetAllInChildren<Label>()) {
      if (name->Object()->ActiveInHierarchy()) risen[name->PlainText()].insert(&*name->Object());
    }
  };
  const auto strike = [&](server::Row& seat, const server::Row& skill) {
    MateStrikes(seat, skill, server::king::kPhaseMeteor);
  };
  strike(*mates[0], *slash);
  player.WaitFor([&] { return look(), risen.contains((*slash)["label"].Text()); }, 3);
  ASSERT_EQ(kingRow["shield_count"].Int(), 1);
  strike(*mates[1], *attack);
  ASSERT_EQ(kingRow["shield_count"].Int(), 0);
  player.WaitFor(
      [&] {
        look();
        return Display()->IsDefendPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      20);
  for (int frame = 0; frame < 240; ++frame) player.Wait(1.0f / 60), look();
  EXPECT_EQ(risen[(*slash)["label"].Text()].size(), 2u) << "the first mate's balloon, cut short, did not rise again";
}

struct AtlasDefendJourney : AtlasDisplayJourney {
  AtlasDefendJourney() : AtlasDisplayJourney("king_atlas_defend") {}

  // Into the battle with the other players held, till its panels stand still.
  void EnterHeld() {
    server.PauseActors();
    EnterBattle().Sees("必殺技まで");
    player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  }
  // In, and through the barrier with one plain blow, the panels in sight, till the weakened king stands still.
  void BreakTheBarrier() {
    EnterHeld();
    server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
    DefaultAttack(player);
    SettleWithThePanelsInSight([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); });
  }

  // The widest that each word bursting as a phase ends has shown, among the frames till `until`; each frame in which
  // one runs off the screen fails.
  std::map<std::string, float> widest;
  void WatchTheWords(const std::function<bool()>& until) {
    player.WaitFor(
        [&] {
          for (const Ref<Sprite>& word : World::FindComponents<Sprite>()) {
            if (!word->SpriteName().starts_with("kd_logo_") || !word->Object()->ActiveInHierarchy()) continue;
            const Placement shown(*word->Object());
            if (shown.Alpha() <= 0.02f) continue;
            const Rect box = shown.Bounds();
            float& most = widest[word->SpriteName()];
            most = std::max(most, box.Size().x);
            EXPECT_GE(box.min.x, 0.0f) << word->SpriteName() << " runs off the left at alpha " << shown.Alpha();
            EXPECT_LE(box.max.x, 720.0f) << word->SpriteName() << " runs off the right at alpha " << shown.Alpha();
            if (box.min.x < 0 || box.max.x > 720) return true;
          }
          return until();
        },
        30);
  }
};

// The word that bursts as a phase ends lies within the screen in every frame in which it shows: 「バリアブレイク！」
// came in three times its size, wider than the screen, and left half as large again. The barrier's break, then the
// king's fall and 「メテオ全破壊！」 of the next level's meteors, all from the player's own blows.
TEST_F(AtlasDefendJourney, EachPhasesWordBurstsWithinTheScreen) {
  EnterHeld();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  kingRow["barrier_hp"] = 1;
  DefaultAttack(player);
  WatchTheWords(
      [] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); });
  EXPECT_TRUE(widest.contains("kd_logo_barrier_break")) << "the barrier's word never showed";
  kingRow["hp"] = 1;
  DefaultAttack(player);
  WatchTheWords(
      [] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); });
  kingRow["shield_count"] = 1;
  // The word bursts while the blow that broke the last meteor plays out: watched from the tap.
  player.Tap("攻撃").Tap("たたかう");
  WatchTheWords(
      [] { return Display()->IsDefendPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); });
  EXPECT_TRUE(widest.contains("kd_logo_meteor_break")) << "the meteors' word never showed";
}

// The finisher's word, as the king's countdown runs out before the barrier breaks, lies within the screen too.
TEST_F(AtlasDefendJourney, TheFinishersWordBurstsWithinTheScreen) {
  EnterHeld();
  SkipTime(TimeSpan::FromSeconds(125));
  WatchTheWords(
      [] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); });
  EXPECT_TRUE(widest.contains("kd_logo_finisher")) << "the finisher's word never showed";
}

// The mates break every meteor of the next level while it comes in, as a guild at full strength does in the seconds of
// the fall: the counter comes in at 0 and says that all were broken, and nothing in sight bids the player break them.
// The aim 「メテオを全て破壊せよ！」 stood under 「残りメテオ 0」 with no meteor drawn.
TEST_F(AtlasDefendJourney, AMeteorPhaseThatTheMatesEndWhileItComesInBidsNoneBeBroken) {
  BreakTheBarrier();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  kingRow["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  ASSERT_EQ(kingRow["battle_phase"].Int(), server::king::kPhaseMeteor);
  player.WaitFor([] { return Display()->IsMeteorPhase() && Display()->IsPhaseChanging(); }, 10);
  kingRow["shield_count"] = 1;
  MateStrikes(*StandingFrontMates().front(), *attack);
  ASSERT_EQ(kingRow["battle_phase"].Int(), server::king::kPhaseDefend);
  const Ref<SceneObject> counter = Display()->Object()->FindById("meteoriteInfoRoot");
  bool cameAtNone = false;
  std::string told;
  player.WaitFor(
      [&] {
        const bool none = counter->ActiveInHierarchy() && Found("メテオをすべて破壊した！");
        if (none && !std::exchange(cameAtNone, true)) player.Shot("king/atlas_meteors_gone_as_they_come", 0);
        if (none && told.empty() && Found("通常攻撃はAP消費0！ メテオを全て破壊せよ！")) {
          told =
              Format("the aim bade the meteors be broken beside the counter at {0}", Display()->PrevMeteoriteCount());
        }
        return Display()->IsDefendPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      30);
  EXPECT_TRUE(cameAtNone) << "the counter never came in at 0";
  EXPECT_EQ(told, "");
  EXPECT_TRUE(Display()->IsDefendPhase());
}

TEST_F(AtlasDefendJourney, AFinisherThatComesBeforeTheBarrierBreaksStrikesTheGuildAndLeavesTheKingAtFullStrength) {
  EnterHeld();
  EXPECT_TRUE(Display()->IsDefendPhase());
  // As a request in flight would: the motions, which raise no block of their own, leave it alone.
  BlockManager::Show();
  SkipTime(TimeSpan::FromSeconds(125));
  player.WaitFor([] { return Display()->IsDefeatPhase(); }, 5);
  EXPECT_TRUE(Display()->IsNormalStatus()) << "the barrier held";
  player.Wait(4.6f).Shot("king/atlas_finisher");
  // The finisher fells the front: the player's faint, which says what brings the player back, and the AP countdown each
  // keep their own balloon.
  player.Sees("気絶中　あと").Sees("TimeToRecoverApBalloon");
  // The countdown says what comes back: its balloon names the AP beside the amount.
  EXPECT_TRUE(player.Find("TimeToRecoverApWhat")->ActiveInHierarchy());
  EXPECT_EQ(player.Find("TimeToRecoverApWhat")->Get<Label>()->Text(), "AP");
  player.Shot("king/ap_countdown");
  const Rect stun = Placement(*player.Find("StunBalloon")->Child(0)).Bounds();
  const Rect countdown = Placement(*player.Find("TimeToRecoverApBalloon")->Child(0)).Bounds();
  EXPECT_TRUE(stun.Intersect(countdown).Empty());
  player.WaitFor([] { return !Display()->IsPhaseChanging(); }, 10);
  EXPECT_TRUE(BlockManager::IsBlock());
  BlockManager::Hide();
  player.Sees("竜王を討伐せよ！");
}

// Two blows at the barrier, the second struck while the first still plays: each plate names what the barrier took of
// its own blow, as its own row of the log says, and the row beside the second's plate is the first's until the second
// has played (2,895 on the plate beside a row of 2,843 was the newer blow beside the older one's row).
TEST_F(AtlasDefendJourney, EachBarrierPlateNamesItsOwnBlowAsItsRowSays) {
  EnterHeld();
  const auto plate = []() -> std::optional<std::string> {
    for (const Ref<SpriteLabel>& number : ::olvane::World::FindComponents<SpriteLabel>()) {
      const Ref<SceneObject> count = number->Object()->Parent() ? number->Object()->Parent()->Parent() : nullptr;
      const Ref<SceneObject> art = count ? count->Find("Plate") : nullptr;
      if (number->ActiveInHierarchy() && art && art->Get<Sprite>()->SpriteName() == "bfx_barrier_damage_plate")
        return number->Text();
    }
    return std::nullopt;
  };
  const auto ownBlows = [&] { return server["guild_battle_logs"].Where({{"user_id", server.Me().Id()}, {"kind", 1}}); };
  const auto took = [](const server::Row& log) {
    std::int64_t sum = 0;
    for (const auto& [who, amount] : log["barrier_damages"].Fields().Columns()) sum += amount.Int();
    return sum;
  };
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor([&] { return plate().has_value(); }, 10);
  const std::string first = *plate();
  ASSERT_EQ(ownBlows().size(), 1u);
  EXPECT_EQ(first, Format("{0:#,0}", took(ownBlows().back())));
  player.WaitFor([] { return State()->EnableUIUpdate(); });
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor([&] { return plate().has_value() && *plate() != first; }, 10).Shot("king/atlas_second_barrier_blow");
  ASSERT_EQ(ownBlows().size(), 2u);
  EXPECT_EQ(*plate(), Format("{0:#,0}", took(ownBlows().back())));
  player.WaitFor([] { return State()->EnableUIUpdate(); }).Wait(1);
  player.Sees(Format("バリアに{0:#,0}のダメージ", took(ownBlows().back())));
}

// A fainted player finds every skill grey: the window says why, and when the player gets up again, as the balloon
// does: by the server's own clock and rule, which raise a fainted member a while after his faint.
TEST_F(AtlasDefendJourney, AFaintedPlayersSkillsSayWhyTheyAreGreyTillThePlayerGetsUp) {
  EnterHeld();
  SkipTime(TimeSpan::FromSeconds(125));
  player.WaitFor([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); }, 15);
  const auto balloon = [&] { return player.Find("StunBalloonLabel")->Get<Label>()->Text(); };
  player.Sees("気絶中　あと");
  ExpectTheServersTimeToRevive(server, balloon());
  // The log says that the finisher knocked the front out, in its row under the king's next deed.
  EXPECT_TRUE(std::ranges::any_of(::olvane::World::FindComponents<Label>(), [](const Ref<Label>& label) {
    return label->PlainText().ends_with("人が気絶！");
  })) << "the log says nothing of the faint";
  player.Tap("攻撃").Sees("気絶中はスキルを使えません").Sees("で立ち上がります").Shot("king/fainted_skills");
  ExpectTheServersTimeToRevive(server, player.Find("stunNoticeWhen")->Get<Label>()->Text());
  player.Tap("たたかう").Sees("気絶中のため使用できません。").Tap("閉じる");
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0);
  player.Wait(0.4f).Tap("閉じる").Tap("回復").Sees("気絶中はスキルを使えません").Tap("閉じる");
  // The count runs with the clock.
  SkipTime(TimeSpan::FromSeconds(30));
  player.Wait(0.5f);
  ExpectTheServersTimeToRevive(server, balloon());

  // Up again, the player's skills stand as ever, and the log says who got up.
  SkipTime(TimeSpan::FromSeconds(31));
  player.WaitFor([] { return State()->HitPoint > 0; }, 15).DoesNotSee("StunBalloon");
  player.Sees(server.Me()["label"].Text() + "が気絶から立ち上がった！").Shot("king/revived_by_itself");
  // The HP that the player gets up with is the server's, on the panel and in the row: half of it, as in every battle.
  for (const server::Row& seat : server.Peek()["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    EXPECT_EQ(seat["hp"].Int(), seat["max_hp"].Int() / 2) << "a faint that runs out leaves half the HP";
    const std::string hp = Format("{0:#,0}/{1:#,0}", seat["hp"].Int(), seat["max_hp"].Int());
    player.WaitFor([&] { return player.Find("PlayerHpValue")->Get<SpriteLabel>()->Text() == hp; }, 5);
    player.Sees(Format("HPが{0:#,0}まで戻った。", seat["hp"].Int()));
  }
  player.Tap("攻撃").Sees("たたかう").DoesNotSee("気絶中はスキルを使えません");
}

std::string FinisherCountdown() {
  const Ref<SceneObject> label = ::olvane::World::Find("kingHeartTimeLabel");
  return label ? label->Get<SpriteLabel>()->Text() : "";
}

// A barrier broken before the finisher leaves the countdown where it stood while the break plays: it fell to 0:00
// and stood there, as if the finisher were due.
TEST_F(AtlasDefendJourney, ABarrierBrokenBeforeTheFinisherLeavesItsCountdownRunning) {
  EnterHeld();
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  std::set<std::string> shown;
  player.WaitFor(
      [&] {
        shown.insert(FinisherCountdown());
        return Display()->IsDefeatPhase();
      },
      15);
  EXPECT_FALSE(shown.contains("0:00")) << "the countdown fell to nothing under the break";
}

// The head's line and the king's gauge read one HP on every frame: the line ran a hit ahead while the hit's damage
// played, as it read the answer and the gauge waited for the damage.
TEST_F(AtlasDefendJourney, TheHeadsLineAndTheKingsGaugeReadOneHpOnEveryFrame) {
  EnterHeld();
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); }, 15);
  player.WaitFor([] { return State()->EnableUIUpdate(); }, 15).Wait(0.5f);
  const std::int64_t before = State()->KingHp;
  std::string differed;
  const auto compare = [&] {
    const std::string line = player.Find("KingLineLabel")->Get<Label>()->Text();
    const std::string gauge = player.Find("kingHpValueLabel")->Get<Label>()->Text();
    if (differed.empty() && line.find("HP ") != std::string::npos && !line.ends_with("HP " + gauge)) {
      differed = line + " over " + gauge;
    }
  };
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor(
      [&] {
        compare();
        return State()->KingHp < before && State()->EnableUIUpdate();
      },
      15);
  for (int frame = 0; frame < 30; ++frame) {
    player.Wait(0.05f);
    compare();
  }
  EXPECT_EQ(differed, "");
  EXPECT_TRUE(player.Find("KingLineLabel")
                  ->Get<Label>()
                  ->Text()
                  .ends_with("HP " + KingDisplayParts::HpText(State()->KingHp, State()->KingMaxHp)));
}

// As the king falls, the head names the king that its panel still shows, its level and its HP of its own most, until
// the panel gives way to the next level's.
TEST_F(AtlasDefendJourney, TheHeadsLineNamesTheKingItsPanelShowsAsItFalls) {
  EnterHeld();
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); }, 15);
  player.WaitFor([] { return State()->EnableUIUpdate(); }, 15).Wait(0.5f);
  const int falling = State()->GuildBattleKing->Level;
  server["guild_battle_kings"].At(1)["hp"] = 1;
  std::string differed;
  int compared = 0;
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor(
      [&] {
        const Ref<SceneObject> panel = World::Find("kingInfoRoot");
        if (panel && panel->ActiveInHierarchy()) {
          const std::vector<std::int64_t> line = FiguresOf(player.Find("KingLineLabel")->Get<Label>()->PlainText());
          const std::vector<std::int64_t> level = FiguresOf(player.Find("kingLevelLabel")->Get<Label>()->PlainText());
          const std::vector<std::int64_t> hp = FiguresOf(player.Find("kingHpValueLabel")->Get<Label>()->PlainText());
          ++compared;
          if (differed.empty() && line.size() >= 3 && level.size() == 1 && hp.size() == 2 &&
              std::vector(line.end() - 3, line.end()) != std::vector{level[0], hp[0], hp[1]}) {
            differed = player.Find("KingLineLabel")->Get<Label>()->PlainText() + " over the panel's Lv." +
                       std::to_string(level[0]) + " " + std::to_string(hp[0]) + "/" + std::to_string(hp[1]);
          }
        }
        return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging();
      },
      20);
  EXPECT_EQ(differed, "");
  EXPECT_GT(compared, 60);
  EXPECT_EQ(State()->GuildBattleKing->Level, falling + 1);
}

// A finisher that would come only after the battle's end counts down to that end, not past it. A hero's call that
// would come only then never comes in this battle: the page and the hero's window say so, where they counted to the
// end as though the hero could be called at it.
TEST_F(AtlasDefendJourney, CountdownsBeyondTheBattlesEndRunOutWithIt) {
  server.PauseActors();
  const double now = server.World().Now();
  server["guild_battle_kings"].At(1).Set(
      {{"finisher_attack_at", now + 30 * 60}, {"special_enabled_at", now + 40 * 60}});
  EnterBattle().Sees("必殺技まで").Sees("呼べるまで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  const auto seconds = [](const std::string& shown) {
    int minutes = 0, secs = 0;
    EXPECT_EQ(std::sscanf(shown.c_str(), "%d:%d", &minutes, &secs), 2) << shown;
    return minutes * 60 + secs;
  };
  const double battleLeft = (State()->GuildBattle->EndAtWithLossTime() - Times::Now()).TotalSeconds();
  EXPECT_LE(seconds(FinisherCountdown()), battleLeft + 1) << FinisherCountdown();
  EXPECT_EQ(player.Find("TimeToEnable")->Get<Label>()->PlainText(), "終了後");
  player.Tap("英雄").Sees("準備中");
  const Ref<SceneObject> popup = ::olvane::World::FindComponent<GuildBattleEventKingHeroPopup>()->Object();
  EXPECT_FALSE(popup->FindById("callButton")->ActiveInHierarchy());
  EXPECT_EQ(popup->FindById("callWaitLabel")->Get<Label>()->PlainText(), "このバトルではもう呼べません");
  player.Shot("king/hero_after_the_battle");
}

// The page's balloon and the hero's window read the hero's wait from one clock: opened at any moment of a second, the
// window says what the balloon says in the same frame. They stood a second apart as the window opened.
TEST_F(AtlasDefendJourney, TheHerosWaitReadsTheSameOnThePageAndInItsWindow) {
  server.PauseActors();
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() + 5 * 60;
  EnterBattle().Sees("必殺技まで").Sees("呼べるまで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  std::string apart;
  for (int open = 0; open < 8; ++open) {
    player.Tap("英雄");
    int frames = 0;
    // Every frame from the window's first, till the page's next look at the clock and past it.
    player.WaitFor(
        [&] {
          const Ref<GuildBattleEventKingHeroPopup> window =
              ::olvane::World::FindComponent<GuildBattleEventKingHeroPopup>();
          if (!window || !window->Object()->ActiveInHierarchy()) return false;
          const std::string inTheWindow = window->Object()->FindById("callWaitLabel")->Get<Label>()->PlainText();
          const std::string onThePage = "呼べるまで " + player.Find("TimeToEnable")->Get<Label>()->PlainText();
          if (apart.empty() && inTheWindow != onThePage) apart = inTheWindow + " / " + onThePage;
          return ++frames > 30;
        },
        5);
    player.Tap("閉じる").Wait(0.37f);
  }
  EXPECT_EQ(apart, "") << "the window and the page read the hero's wait apart";
}

// With hours left, the king's clocks count them among their minutes: the battle's time, the finisher's and the hero's
// next call read 193, 75 and 80 minutes, not 13, 15 and 20.
TEST_F(AtlasDefendJourney, ClocksWithHoursLeftCountThemAmongTheirMinutes) {
  server.PauseActors();
  const double now = server.World().Now();
  server["guild_battles"].At(21)["end_at"] = now + 3 * 3600 + 13 * 60 + 35;
  server["guild_battle_kings"].At(1).Set(
      {{"finisher_attack_at", now + 75 * 60 + 30}, {"special_enabled_at", now + 80 * 60 + 30}});
  EnterBattle().Sees("必殺技まで").Sees("呼べるまで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  EXPECT_EQ(player.Find("TimeMinutes")->Get<SpriteLabel>()->Text(), "193:");
  EXPECT_TRUE(FinisherCountdown().starts_with("75:")) << FinisherCountdown();
  const std::string hero = player.Find("TimeToEnable")->Get<Label>()->PlainText();
  EXPECT_TRUE(hero.starts_with("80:")) << hero;
  player.Shot("king/hours_left");
}

// The finisher clears the screen: a refusal that the skill window had shown goes with the window.
TEST_F(AtlasDefendJourney, TheFinisherTakesAWindowsRefusalAwayWithTheWindow) {
  server.PauseActors();
  server.Me()["ap"] = 3;
  server["guild_battle_kings"].At(1)["ap_recover_interval"] = 0;
  EnterBattle().Sees("必殺技まで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  player.Tap("攻撃").Tap("紅蓮斬").Sees("AP不足のため使用できません。");
  SkipTime(TimeSpan::FromSeconds(125));
  player.WaitFor([] { return Display()->IsDefeatPhase(); }, 5).Wait(1);
  EXPECT_FALSE(player.CanSee("攻撃スキル"));
  EXPECT_FALSE(KsDialogManager::IsAlertShowing()) << "the refusal stays alone over the finisher";
  player.Wait(3.6f).Shot("king/atlas_finisher_after_refusal");
  // A message that is no window's stays.
  KsDialogManager::ShowAlertDialog("ただいま混み合っています。");
  player.WaitFor([] { return !Display()->IsPhaseChanging(); }, 10).Sees("ただいま混み合っています。");
}

TEST_F(VuvevuDisplayJourney, AfterAMateFellsTheFirstKingThePlayerAttacksTheNextOne) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  const std::int64_t fallingMaxHp = State()->KingMaxHp;
  server["guild_battle_kings"].At(1).Set({{"barrier_hp", 0}, {"hp", 1}});
  for (int step = 0; step < 3 && server["guild_battle_kings"].At(1)["down_count"].Int() == 0; ++step) {
    server.StepActors();
    player.Wait(2);
  }
  ASSERT_EQ(server["guild_battle_kings"].At(1)["down_count"].Int(), 1);
  // The header names the king that falls, over an empty gauge, while its fall plays, and the next one as soon as the
  // fall's banner has gone, whatever motion of the next king holds the displays then.
  const auto level = [] { return ::olvane::World::Find("kingLevelLabel")->Get<Label>()->Text(); };
  const auto hp = [] { return ::olvane::World::Find("kingHpMainColorProgressBar")->Get<Bar>()->Value(); };
  const auto hpText = [] { return ::olvane::World::Find("kingHpValueLabel")->Get<Label>()->PlainText(); };
  std::set<std::string> levelsDuringTheFall;
  std::set<float> hpDuringTheFall;
  std::set<std::string> hpTextsDuringTheFall;
  std::string stacked;
  std::optional<double> bannerGoneAt;
  std::optional<double> nextNamedAt;
  player.WaitFor(
      [&] {
        if (::olvane::World::Find("DragonDefeatEffect(Clone)")) {
          if (stacked.empty()) stacked = BannersOnEachOther();
          levelsDuringTheFall.insert(level());
          hpDuringTheFall.insert(hp());
          hpTextsDuringTheFall.insert(hpText());
        } else if (!levelsDuringTheFall.empty() && !bannerGoneAt) {
          bannerGoneAt = Clock::Time();
        }
        if (level() == "Lv. 2" && !nextNamedAt) nextNamedAt = Clock::Time();
        return !display()->IsPlayingAtomicMotion && State()->EnableUIUpdate() && level() == "Lv. 2";
      },
      15);
  EXPECT_EQ(levelsDuringTheFall, std::set<std::string>{"Lv. 1"});
  EXPECT_EQ(stacked, "") << "the fall's banner lay on another, or on the panel under the king";
  EXPECT_EQ(hpDuringTheFall, std::set<float>{0});
  // Its number empties against the fallen king's own most HP: it read 0 / 3,250,000, the next level's, under Lv. 2.
  EXPECT_EQ(hpTextsDuringTheFall, std::set<std::string>{KingDisplayParts::HpText(0, fallingMaxHp)});
  ASSERT_TRUE(bannerGoneAt && nextNamedAt);
  EXPECT_LE(*nextNamedAt - *bannerGoneAt, 0.2) << "the next king is named once the fall's banner has gone";
  player.Wait(3).Shot("king/vuvevu_after_mate_kill");
  const int before = server.Count("guild_battles/action_king");
  DefaultAttack(player);
  EXPECT_EQ(server.Count("guild_battles/action_king"), before + 1);
}

// The hero's blessing counts down with each skill: the aim's count beside the king reads the uses left, as the skill
// window's does, across the barrier's break and the king's fall too.
// A king felled in its last phase, by the hero's strike or by a mate's blow that only the push tells, reads empty
// until the next level comes among its meteors: the next level's full HP must not stand under 「バリアブレイク！」 as
// though the weakened king had risen whole.
struct AtlasFelledJourney : AtlasDefendJourney, testing::WithParamInterface<bool> {};

TEST_P(AtlasFelledJourney, AFelledKingReadsEmptyTillTheNextLevelComes) {
  const bool byTheHero = GetParam();
  BreakTheBarrier();
  const std::int64_t level = server["guild_battle_kings"].At(1)["level"].Int();
  server["guild_battle_kings"].At(1)["hp"] = 10;
  const std::int64_t fallingMaxHp = State()->KingMaxHp;
  if (byTheHero) {
    player.Tap("英雄").Tap("英雄を呼ぶ");
    player.WaitFor([this] { return server.Count("guild_battles/action_king") == 2; }, 3);
  } else {
    server.StepActors();
  }
  ASSERT_GT(server["guild_battle_kings"].At(1)["level"].Int(), level) << "the blow did not fell the king";
  std::string whole;
  // The hero's bonus gives way to the fall's banner, which comes where it stands.
  bool bannersTogether = false;
  std::string stacked;
  const auto shown = [](const char* name, const char* part) {
    const Ref<SceneObject> found = World::Find(name);
    return found && Placement(*found->Find(part)).Alpha() > 0.5f;
  };
  player.WaitFor(
      [&] {
        bannersTogether |= shown("HeroBonusForAtlas(Clone)", "Plate") && shown("DragonDefeatEffect(Clone)", "Banner");
        if (stacked.empty()) stacked = BannersOnEachOther();
        for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
          if (label->Object()->Name() != "kingHpValueLabel" || !label->Object()->ActiveInHierarchy()) continue;
          const std::vector<std::int64_t> read = FiguresOf(label->PlainText());
          if (whole.empty() && read.size() == 2 && read[1] != fallingMaxHp && read[0] == read[1] &&
              Display()->IsDefeatPhase())
            whole = label->PlainText();
        }
        return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      30);
  EXPECT_EQ(whole, "") << "the felled king's panel read the next level's HP";
  EXPECT_FALSE(bannersTogether) << "the hero's bonus lay under the felled king's banner";
  EXPECT_EQ(stacked, "") << "a banner lay on another, or on the panel under the king";
  player.Shot(byTheHero ? "king/atlas_felled_by_hero" : "king/atlas_felled_by_mate");
}

INSTANTIATE_TEST_SUITE_P(Ways, AtlasFelledJourney, testing::Bool());

// The blow that fells the king, cut short by a tap at its effect or at its total: the fall's banner comes only once the
// total has gone, not over it.
struct AtlasSkippedFellingJourney : AtlasDefendJourney, testing::WithParamInterface<bool> {};

TEST_P(AtlasSkippedFellingJourney, TheFallsBannerWaitsForTheTotalOfTheBlowThatFelled) {
  BreakTheBarrier();
  EXPECT_EQ(FellWithASkippedBlow(
                GetParam(), [] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging(); },
                GetParam() ? "king/atlas_fall_after_skipped_total" : "king/atlas_fall_after_skipped_effect"),
            "")
      << "a banner lay on another, or on a damage number";
}

INSTANTIATE_TEST_SUITE_P(Taps, AtlasSkippedFellingJourney, testing::Bool());

struct VuvevuSkippedFellingJourney : VuvevuDisplayJourney, testing::WithParamInterface<bool> {};

TEST_P(VuvevuSkippedFellingJourney, TheFallsBannerWaitsForTheTotalOfTheBlowThatFelled) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  server["guild_battle_kings"].At(1)["barrier_hp"] = 0;
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion; });
  EXPECT_EQ(FellWithASkippedBlow(
                GetParam(),
                [&] {
                  return !display()->IsPlayingAtomicMotion &&
                         ::olvane::World::Find("kingLevelLabel")->Get<Label>()->Text() == "Lv. 2";
                },
                GetParam() ? "king/vuvevu_fall_after_skipped_total" : "king/vuvevu_fall_after_skipped_effect"),
            "")
      << "a banner lay on another, or on a damage number";
}

INSTANTIATE_TEST_SUITE_P(Taps, VuvevuSkippedFellingJourney, testing::Bool());

// A mate's call of the hero fells the king: its strike plays here without a call, and the fall's banner comes only
// once the strike's total has gone.
TEST_F(AtlasDefendJourney, AMatesHeroCallThatFellsTheKingShowsItsTotalAndTheFallApart) {
  BreakTheBarrier();
  server["guild_battle_kings"].At(1)["hp"] = 10;
  const std::int64_t level = server["guild_battle_kings"].At(1)["level"].Int();
  {
    server::World& world = server.World();
    server::Row& match = world["guild_battle_matches"].At(21);
    server::Row* mate = nullptr;
    for (server::Row& seat : world["guild_battle_members"].All()) {
      if (seat["user_id"] != server.Me()["id"] && !mate) mate = &seat;
    }
    ASSERT_TRUE(mate);
    const server::Row& log = server::king::CallHero(world, match, *mate);
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(log)});
  }
  ASSERT_GT(server["guild_battle_kings"].At(1)["level"].Int(), level) << "the hero's strike did not fell the king";
  std::string stacked;
  std::optional<std::int64_t> totalShown;
  player.WaitFor(
      [&] {
        if (!totalShown) totalShown = TotalShown();
        if (stacked.empty()) stacked = BannersOnEachOther();
        return totalShown && Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      40);
  // Its total is what the log's row says it took: the HP the king had left.
  EXPECT_EQ(totalShown, std::optional<std::int64_t>(10)) << "the mate's strike showed no total of what it took";
  EXPECT_EQ(FellingBlowInTheLog(), totalShown);
  EXPECT_EQ(stacked, "") << "a banner lay on another, or on a damage band";
  EXPECT_EQ(server.Count("guild_battles/action_king"), 1) << "the mate's call was called again";
}

// The hero's bonus of a call that fells the king holds the screen until the fall has played: a tap on 攻撃 as the
// bonus shows is kept, as during the rest of the presentation, and opens the window once the screen is free.
TEST_F(AtlasDefendJourney, ATapOnTheAttackButtonAsTheHerosBonusOfAFellingCallShowsIsKept) {
  BreakTheBarrier();
  server["guild_battle_kings"].At(1)["hp"] = 10;
  const Vec2 attacks = Placement(*player.Find("AssaultButton")).Bounds().Center();
  {
    server::World& world = server.World();
    server::Row& match = KingsMatch();
    const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
  }
  player.WaitFor([] { return ::olvane::World::Find("HeroBonusForAtlas(Clone)") != nullptr; }, 30);
  player.QuickTapAt(attacks);
  bool openedEarly = false;
  const Target thrust = Target("紅蓮斬").In("GuildBattleSkillSelectPopupForEventKing");
  player.WaitFor(
      [&] {
        openedEarly |= player.CanSee("攻撃スキル") && !(State()->EnableUIUpdate() && !BlockManager::IsBlock());
        return openedEarly || player.CanTap(thrust);
      },
      30);
  EXPECT_FALSE(openedEarly) << "the window opened while the hero's bonus and the king's fall held the screen";
}

// A mate's call of the hero plays at the page's next look of the king, up to a tick after its row came: a tap on 攻撃
// in that moment waits for the hero, as one during the presentation does.
TEST_F(AtlasDefendJourney, ATapOnTheAttackButtonAsAMatesHeroCallComesWaitsForTheHero) {
  EnterHeld();
  const Vec2 attacks = Placement(*player.Find("AssaultButton")).Bounds().Center();
  {
    server::World& world = server.World();
    server::Row& match = KingsMatch();
    const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
  }
  player.WaitFor([] { return State()->CanSpecialEffect(); }, 10);
  const bool heldAlready = !State()->EnableUIUpdate();
  player.QuickTapAt(attacks);
  bool held = heldAlready, openedFirst = false;
  player.WaitFor(
      [&] {
        held |= !State()->EnableUIUpdate();
        openedFirst |= !held && player.CanSee("攻撃スキル");
        return openedFirst || (held && State()->EnableUIUpdate() && !BlockManager::IsBlock());
      },
      30);
  EXPECT_FALSE(openedFirst) << "the skill window opened before the hero's call that was due"
                            << (heldAlready ? " (the call held the screen at once)" : "");
}

// Mates strike as the king falls: their balloons rise over neither its fall's banner nor the band of the king risen,
// against either king.
TEST_F(AtlasDefendJourney, AMatesBalloonWaitsForTheFallsBanners) {
  BreakTheBarrier();
  EXPECT_EQ(AMateStrikesAsTheKingFalls([] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging(); },
                                       "king/atlas_balloon_after_fall"),
            "")
      << "a mate's balloon lay on the fall's banner";
}

// A mate's dragon break plays as it fires, once: the row of its summoning is a row of the log, not a presentation.
TEST_F(VuvevuDisplayJourney, AMatesDragonBreakPlaysNothingAtItsSummoning) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1").Wait(1);
  server::World& world = server.World();
  server::Row& match = KingsMatch();
  const server::Row& boot = server::battle::InvokeHeart(world, match, *StandingFrontMates().front(), 1);
  server::king::Publish(world, match, server::List{server::battle::DescribeLog(boot)});
  player.WaitFor([] { return State()->AllyHeartForLatency() != nullptr; }, 5).Wait(3);
  EXPECT_LT(State()->LastDragonBreakUnixTime, boot["created_at"].Int()) << "the break played as it was summoned";
}

// A mate's dragon break that goes off as the player comes into the battle, as its buttons come, plays as the battle
// opens: a tap on 攻撃 while it plays, early or late in it, is kept and opens the skills once the screen is the
// player's. (One that went off before the page stood is past, and plays nothing.)
struct VuvevuBreakOnTheWayInJourney : VuvevuDisplayJourney, testing::WithParamInterface<float> {};

TEST_P(VuvevuBreakOnTheWayInJourney, ATapOnAttackWhileItPlaysOpensTheSkillsAfterIt) {
  server.PauseActors();
  StartGame().Tap("battleButtonInBattle");
  player.WaitFor([] { return ::olvane::World::Find("AssaultButton") != nullptr; }, 20);
  MateFiresADragonBreak();
  player.WaitFor([] { return State() && !State()->EnableUIUpdate(); }, 20);
  const int tenths = static_cast<int>(GetParam() * 10);
  player.Wait(GetParam()).Shot(fmt::format("king/tap_as_a_mates_break_plays_on_the_way_in_{}", tenths), 0);
  player.TapAt(Placement(*::olvane::World::Find("AssaultButton")).Bounds().Center());
  player.WaitFor([&] { return player.CanSee("紅蓮斬"); }, 30);
  EXPECT_GE(State()->LastDragonBreakUnixTime, server.World().Now() - 60) << "the mate's break never played";
}

INSTANTIATE_TEST_SUITE_P(Moments, VuvevuBreakOnTheWayInJourney, testing::Values(0.2f, 1.0f, 2.5f),
                         [](const testing::TestParamInfo<float>& info) {
                           return "TapAfter" + std::to_string(static_cast<int>(info.param * 10)) + "Tenths";
                         });

TEST_F(VuvevuDisplayJourney, AMatesBalloonWaitsForTheFallsBanner) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  server["guild_battle_kings"].At(1)["barrier_hp"] = 0;
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion; });
  EXPECT_EQ(AMateStrikesAsTheKingFalls(
                [&] {
                  return !display()->IsPlayingAtomicMotion &&
                         ::olvane::World::Find("kingLevelLabel")->Get<Label>()->Text() == "Lv. 2";
                },
                "king/vuvevu_balloon_after_fall"),
            "")
      << "a mate's balloon lay on the fall's banner";
}

// The king's own changes, which a mate's blows bring, say that a tap skips them, as an action does, and a tap on the
// band hurries each to its end: the barrier's break and the weakened king's coming (3 s left alone), then the king's
// fall and the next level's coming with its meteors (5-6 s). Neither showed the band, and each held the screen its
// seconds whatever the player tapped.
TEST_F(AtlasDefendJourney, TheKingsChangesOfPhaseSayATapSkipsThemAndATapDoes) {
  EnterHeld();
  server::Row& kingRow = server["guild_battle_kings"].At(1);
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  kingRow["barrier_hp"] = 1;
  MateStrikes(*StandingFrontMates().front(), *attack);
  TapTheBandOverTheKingsOwn([] { return Display()->IsPhaseChanging(); },
                            [] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); },
                            "king/atlas_band_over_barrier_break");
  kingRow["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  TapTheBandOverTheKingsOwn([] { return Display()->IsPhaseChanging(); },
                            [] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging(); },
                            "king/atlas_band_over_fall");
  EXPECT_TRUE(player.CanSee("残りメテオ")) << "the hurried coming left the meteors' counter out";
}

// The first king's fall, which a mate's blow brings, says that a tap skips it, and a tap on the band gives the screen
// back with the next level named; left alone it holds the screen its 3 s.
TEST_F(VuvevuDisplayJourney, TheKingsFallSaysATapSkipsItAndATapDoes) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  server["guild_battle_kings"].At(1)["barrier_hp"] = 0;
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  player.WaitFor([&] { return !display()->IsPlayingAtomicMotion; });
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  server["guild_battle_kings"].At(1)["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  TapTheBandOverTheKingsOwn([&] { return display()->IsPlayingAtomicMotion; },
                            [&] { return !display()->IsPlayingAtomicMotion; }, "king/vuvevu_band_over_fall");
  player.WaitFor([] { return ::olvane::World::Find("kingLevelLabel")->Get<Label>()->Text() == "Lv. 2"; }, 5);
}

// The mates' list, which a mate's dragon break puts away for its presentation, comes back once the screen is the
// player's again, with its rows and their cheers: it stayed away for good.
TEST_F(AtlasDefendJourney, TheMatesListPutAwayByAMatesDragonBreakComesBack) {
  EnterHeld();
  constexpr char LIST[] = "エールでお互いにAP5回復";
  player.Tap("味方").Sees(LIST);
  MateFiresADragonBreak();
  player.WaitFor([&] { return !player.CanSee(LIST); }, 15);
  player.WaitFor([&] { return player.CanSee(LIST) && State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 30);
  player.Shot("king/mates_list_back");
  EXPECT_GT(std::ranges::count_if(::olvane::World::FindComponents<MemberListItemCtrl>(),
                                  [](const auto& row) { return row->Object()->ActiveInHierarchy(); }),
            1)
      << "the list came back without its rows";
}

// Against the second king the attack buttons glow for the kind that does most: yellow for the kind that breaks the
// barrier standing, red for the kind that the broken barrier named, pink for either while the hero's blessing lasts.
// Their frames turn red where a skill costs less: all three under the blessing, the two attacks among the meteors.
// The phase's band says what to do, and what the blessing leaves while it lasts, down to its last free use.
struct ButtonLight {
  int phase;
  int status;
  int barrierKind;
  bool blessed;
  std::set<std::string> lit;
  std::set<std::string> redFrames = {};
  std::string band = "";
};

void PrintTo(const ButtonLight& row, std::ostream* out) {
  *out << "phase " << row.phase << ", status " << row.status << ", barrier " << row.barrierKind
       << (row.blessed ? ", blessed" : "");
}

struct AtlasButtonLightsJourney : AtlasDefendJourney, testing::WithParamInterface<ButtonLight> {};

TEST_P(AtlasButtonLightsJourney, TheButtonOfTheKindThatDoesMostGlows) {
  const ButtonLight& row = GetParam();
  server.PauseActors();
  server["guild_battle_kings"].At(1).Set({{"battle_phase", row.phase},
                                          {"status", row.status},
                                          {"barrier_kind", row.barrierKind},
                                          {"shield_count", row.phase == 1 ? 5 : 0}});
  EnterBattle();
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  if (row.blessed) {
    // As the hero's blow leaves every member a free skill, and the guild's channel tells it.
    for (server::Row& seat : server["guild_battle_members"].All()) seat["_free_skill_count"] = 1;
    server.Publish(
        "dev-guild-1",
        {{"status", server::king::DescribeKingStatus(server.World(), server["guild_battle_matches"].At(21))}}, true);
    player.WaitFor([] { return State()->IsHeroBonusEnabled(); });
  }
  player.Wait(0.5f);
  std::set<std::string> lit;
  for (const char* button : {"Assault", "Magic"}) {
    for (const char* colour : {"Yellow", "Red", "Pink"}) {
      const std::string name = Format("{0}ButtonFrameLight{1}", button, colour);
      const Ref<SceneObject> light = ::olvane::World::Find(name);
      if (light && light->ActiveInHierarchy()) lit.insert(name);
    }
  }
  EXPECT_EQ(lit, row.lit);
  std::set<std::string> red;
  for (const char* frame : {"AssaultButtonFrame", "MagicButtonFrame", "HealButtonFrame"}) {
    const Ref<SceneObject> sprite = ::olvane::World::Find(frame);
    if (sprite && sprite->Get<Sprite>()->SpriteName() == "cmd_btn_frame_red_event_king") red.insert(frame);
  }
  EXPECT_EQ(red, row.redFrames);
  // Of the bands of the row's phase, the one it names shows.
  const std::vector<std::string> ofThePhase =
      row.phase == 1   ? std::vector<std::string>{"meteoritePurposeDescriptionNormal", "meteoritePurposeDescriptionAP0"}
      : row.phase == 2 ? std::vector<std::string>{"barrierPurposeDescriptionNormal", "barrierPurposeDescriptionAP0"}
                       : std::vector<std::string>{"barrierBreakNormal", "barrierBreakBB", "barrierBreakAP0Normal",
                                                  "barrierBreakAP0BB"};
  std::set<std::string> bands;
  for (const std::string& band : ofThePhase) {
    const Ref<SceneObject> found = Display()->Object()->FindById(band);
    ASSERT_TRUE(found) << band;
    if (found->ActiveSelf()) bands.insert(band);
  }
  EXPECT_EQ(bands, std::set<std::string>{row.band});
  if (!row.blessed) return;
  // The band of a blessed player names the bonus as the skill windows and the hero's banner do, says what it spends in
  // every phase, and keeps its words and count on the band and apart. It read 「勇者の加護」 where the windows read
  // 「英雄ボーナス」, and in the king's own phase said nothing of the AP.
  const Ref<SceneObject> band = Display()->Object()->FindById(row.band);
  player.Shot("king/atlas_bonus_band_" + row.band, 0);
  std::string words;
  std::vector<Ref<SceneObject>> parts;
  for (const Ref<Label>& label : band->GetAllInChildren<Label>()) {
    words += label->PlainText();
    parts.push_back(label->Object());
  }
  const Ref<SceneObject> count = band->FindById(row.band + "CountSprite");
  ASSERT_TRUE(count);
  parts.push_back(count);
  EXPECT_NE(words.find("英雄ボーナス"), std::string::npos) << words;
  EXPECT_NE(words.find("AP消費0"), std::string::npos) << words;
  Rect plate;
  for (const Ref<Sprite>& sprite : band->GetAllInChildren<Sprite>()) {
    if (sprite->SpriteName() == "kd_purpose_band_hero") plate = Placement(*sprite->Object()).Bounds();
  }
  for (std::size_t at = 0; at < parts.size(); ++at) {
    const Rect shown = Placement(*parts[at]).Bounds();
    EXPECT_TRUE(plate.Intersect(shown) == shown) << parts[at]->Name() << " runs off the band";
    for (std::size_t other = at + 1; other < parts.size(); ++other) {
      EXPECT_TRUE(shown.Intersect(Placement(*parts[other]).Bounds()).Empty())
          << parts[at]->Name() << " crosses " << parts[other]->Name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, AtlasButtonLightsJourney,
    testing::Values(
        ButtonLight{2, 1, 1, false, {"MagicButtonFrameLightYellow"}, {}, "barrierPurposeDescriptionNormal"},
        ButtonLight{2, 1, 2, false, {"AssaultButtonFrameLightYellow"}, {}, "barrierPurposeDescriptionNormal"},
        ButtonLight{3, 4, 1, false, {"AssaultButtonFrameLightRed"}, {}, "barrierBreakBB"},
        ButtonLight{3, 4, 2, false, {"MagicButtonFrameLightRed"}, {}, "barrierBreakBB"},
        // The finisher struck before the barrier broke: the king stands whole, and nothing glows.
        ButtonLight{3, 1, 1, false, {}, {}, "barrierBreakNormal"},
        ButtonLight{2,
                    1,
                    1,
                    true,
                    {"MagicButtonFrameLightPink"},
                    {"AssaultButtonFrame", "MagicButtonFrame", "HealButtonFrame"},
                    "barrierPurposeDescriptionAP0"},
        ButtonLight{3,
                    4,
                    1,
                    true,
                    {"AssaultButtonFrameLightPink"},
                    {"AssaultButtonFrame", "MagicButtonFrame", "HealButtonFrame"},
                    "barrierBreakAP0BB"},
        ButtonLight{1,
                    1,
                    1,
                    true,
                    {},
                    {"AssaultButtonFrame", "MagicButtonFrame", "HealButtonFrame"},
                    "meteoritePurposeDescriptionAP0"},
        ButtonLight{
            3, 1, 1, true, {}, {"AssaultButtonFrame", "MagicButtonFrame", "HealButtonFrame"}, "barrierBreakAP0Normal"},
        ButtonLight{
            1, 1, 1, false, {}, {"AssaultButtonFrame", "MagicButtonFrame"}, "meteoritePurposeDescriptionNormal"}));

// The player's own call of the hero plays from its answer, as any action of his: its blow on the barrier shows on the
// barrier's plate, with what the answer says it took. Played as a mate's call, it showed a plain total.
TEST_F(AtlasDefendJourney, ThePlayersOwnHeroCallShowsItsBlowOnTheBarriersPlate) {
  EnterHeld();
  player.Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  std::set<std::string> plates;
  player.WaitFor(
      [&] {
        for (const Ref<Sprite>& plate : ::olvane::World::FindComponents<Sprite>()) {
          const std::string& art = plate->SpriteName();
          if (!art.ends_with("_damage_plate")) continue;
          const Ref<SpriteLabel> digits = plate->Object()->Parent()->GetInChildren<SpriteLabel>();
          plates.insert(art + " " + (digits ? digits->Text() : ""));
        }
        return ::olvane::World::Find("HeroBonusForAtlas(Clone)") != nullptr;
      },
      20);
  const std::int64_t took = server["guild_battle_kings"].At(1)["special_last_damage"].Int();
  ASSERT_GT(took, 0);
  EXPECT_EQ(plates, std::set<std::string>{"bfx_barrier_damage_plate " + Format("{0:#,0}", took)});
}

// The player's own call breaks the barrier: the hero's bonus is read first, and 「バリアブレイク！」 bursts once it has
// gone, neither over the other. The break burst over the bonus in its first frame.
TEST_F(AtlasDefendJourney, TheHerosBonusAndTheBarrierBreakThatHisCallBringsComeOneAfterTheOther) {
  EnterHeld();
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  player.Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  const auto bonusShown = [] {
    const Ref<SceneObject> bonus = World::Find("HeroBonusForAtlas(Clone)");
    return bonus && bonus->ActiveInHierarchy() ? Placement(*bonus->Find("Word")).Alpha() : 0.0f;
  };
  const auto breakShown = [] {
    for (const Ref<Sprite>& word : World::FindComponents<Sprite>()) {
      if (word->SpriteName() == "kd_logo_barrier_break" && word->Object()->ActiveInHierarchy())
        return Placement(*word->Object()).Alpha();
    }
    return 0.0f;
  };
  bool bonusSeen = false, breakSeen = false, together = false, bonusShot = false, breakShot = false;
  std::string stacked;
  player.WaitFor(
      [&] {
        const float bonus = bonusShown(), word = breakShown();
        bonusSeen |= bonus > 0.05f;
        breakSeen |= word > 0.05f;
        together |= bonus > 0.05f && word > 0.05f;
        if (bonus > 0.95f && !bonusShot) {
          bonusShot = true;
          player.Shot("king/atlas_hero_bonus_before_break", 0);
        }
        if (word > 0.9f && !breakShot) {
          breakShot = true;
          player.Shot("king/atlas_hero_then_break", 0);
        }
        if (stacked.empty()) stacked = BannersOnEachOther();
        return breakSeen && word <= 0.05f && Display()->IsDefeatPhase() && !Display()->IsPhaseChanging() &&
               State()->EnableUIUpdate();
      },
      30);
  EXPECT_TRUE(bonusSeen) << "no bonus";
  EXPECT_TRUE(breakSeen) << "the call did not break the barrier";
  EXPECT_FALSE(together) << "「バリアブレイク！」 burst over the hero's bonus";
  EXPECT_EQ(stacked, "") << "a banner lay on another, or on the panel under the king";
}

TEST_F(AtlasDefendJourney, TheHerosBlessingCountsDownBesideTheKingWithEachSkill) {
  EnterHeld();
  player.Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  // The hero's bonus stands over the king's body, clear of the panels above and below it: it lay over the king's name
  // and HP.
  player.WaitFor([] { return World::Find("HeroBonusForAtlas(Clone)") != nullptr; }, 20).Wait(0.8f);
  player.Shot("king/atlas_hero_bonus", 0);
  const Ref<SceneObject> bonus = World::Find("HeroBonusForAtlas(Clone)");
  for (const char* part : {"Plate", "Note"}) {
    const Rect shown = Placement(*bonus->Find(part)).Bounds();
    for (const char* panel :
         {"kingInfoRoot", "kingCrushingCountRoot", "kingHeartInfoRoot", "barrierInfoRoot",
          "barrierPurposeDescriptionRoot", "barrierBreakDescriptionRoot", "meteoritePurposeDescriptionRoot"}) {
      const Ref<SceneObject> found = World::Find(panel);
      if (!found || !found->ActiveInHierarchy()) continue;
      for (const Ref<Sprite>& back : found->GetAllInChildren<Sprite>()) {
        EXPECT_TRUE(shown.Intersect(Placement(*back->Object()).Bounds()).Empty())
            << "the bonus's " << part << " lies on " << panel;
      }
    }
  }
  const auto settled = [] {
    return State()->EnableUIUpdate() && !BlockManager::IsBlock() && !Display()->IsPhaseChanging();
  };
  player.WaitFor(settled, 20).Wait(1);
  // The count that the phase's aim shows, none when the aim in sight is the one without the blessing.
  const auto blessingShown = [] {
    for (const char* id : {"meteoritePurposeDescriptionAP0CountSprite", "barrierPurposeDescriptionAP0CountSprite",
                           "barrierBreakAP0NormalCountSprite", "barrierBreakAP0BBCountSprite"}) {
      const Ref<SceneObject> count = Display()->Object()->FindById(id);
      if (count && count->ActiveInHierarchy()) return count->Get<Sprite>()->SpriteName();
    }
    return std::string();
  };
  const std::int64_t level = server["guild_battle_kings"].At(1)["level"].Int();
  for (int skill = 0; skill < 3; ++skill) {
    SCOPED_TRACE(skill);
    const int before = State()->HeroBonusCountSelf();
    ASSERT_GT(before, 0);
    // The first skill breaks the barrier: the king's own phase follows. The last fells the king, whose fall plays
    // under the aim that counted the uses: it read one more than the skill had left through the whole fall.
    if (skill == 0) server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
    if (skill == 2) server["guild_battle_kings"].At(1)["hp"] = 10;
    player.Tap("攻撃").Tap("紅蓮斬");
    player.WaitFor([this, skill] { return server.Count("guild_battles/action_king") == 2 + skill; }, 3);
    // The aim counts the use as the answer comes, as the AP would, while the skill still plays: it read the uses
    // before the skill for seconds.
    player.WaitFor([&] { return State()->HeroBonusCountSelf() == before - 1; }, 3).Wait(0.3f);
    ASSERT_FALSE(State()->EnableUIUpdate()) << "the skill had played already";
    EXPECT_EQ(blessingShown(), before > 1 ? "font_hero_bonus_" + std::to_string(before - 1) : "");
    player.WaitFor(settled, 20).Wait(1);
    if (skill == 1) player.Shot("king/atlas_hero_blessing");
    EXPECT_EQ(State()->HeroBonusCountSelf(), before - 1);
    EXPECT_EQ(Display()->IsDefeatPhase(), skill < 2);
    // The watch holds the count beside the king to the world from here.
    if (skill < 2) player.Sees("英雄ボーナス あと");
  }
  EXPECT_GT(server["guild_battle_kings"].At(1)["level"].Int(), level) << "the last skill did not fell the king";
}

// A skill tapped in the window as a mate's call of the hero fells the king goes out for the king that the screen
// still shows. It is refused, and costs neither the use nor the hero's gift: it went out to reach nothing, and the
// server took both while the screen said nothing and played nothing.
TEST_F(AtlasDefendJourney, ASkillTappedAsTheKingFallsIsRefusedAndCostsNothing) {
  server.PauseActors();
  EnterBattle().Sees("必殺技まで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  server["guild_battle_kings"].At(1)["barrier_hp"] = 1;
  DefaultAttack(player);
  SettleWithThePanelsInSight([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); });
  server["guild_battle_kings"].At(1)["hp"] = 10;
  player.Tap("攻撃").Sees("雷光突き");
  const Vec2 skill = Placement(*player.Find("雷光突き")).Bounds().Center();
  server::World& world = server.World();
  server::Row& match = KingsMatch();
  server::Row* mine = nullptr;
  for (server::Row& seat : server::battle::SeatsOf(world, match)) {
    if (seat["user_id"] == server.Me()["id"]) mine = &seat;
  }
  ASSERT_TRUE(mine);
  const server::Row& thrust = server["skills"].At(103);
  const auto usesLeft = [&] {
    return server::battle::UsableDeckSkill(world, server.Me()["id"], thrust, *mine)["usable_num"].Int();
  };
  const std::int64_t uses = usesLeft();
  const std::int64_t ap = server.Me()["ap"].Int();
  const int sent = server.Count("guild_battles/action_king");
  // The mate's call reaches the server first; the player's tap comes before its push has changed the screen.
  const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
  server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
  const std::int64_t gifts = (*mine)["_free_skill_count"].Int();
  ASSERT_GT(gifts, 0) << "the hero gave the player no free skill";
  player.TapAt(skill);
  player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("phase"), "Defeat");
  player.Sees(KING_MOVED_ON).Shot("king/atlas_skill_refused_as_king_falls");
  EXPECT_EQ(usesLeft(), uses) << "the refused skill spent a use";
  EXPECT_EQ((*mine)["_free_skill_count"].Int(), gifts) << "the refused skill spent the hero's gift";
  EXPECT_EQ(server.Me()["ap"].Int(), ap);
  player.Tap("閉じる");
  player.WaitFor(
      [] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); }, 40);
  // The window that the player held comes back once the king stands again; chosen again against the king that stands
  // now, the same skill plays, free by the hero's gift.
  player.Sees("攻撃スキル").Tap("雷光突き");
  player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 2; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("phase"), "Meteor");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20);
  EXPECT_EQ(usesLeft(), uses - 1);
  EXPECT_EQ((*mine)["_free_skill_count"].Int(), gifts - 1);
  EXPECT_EQ(server.Me()["ap"].Int(), ap);
}

// A skill chosen while the screen still goes round to the phase that a mate's blow has brought goes out once the
// screen shows that phase, for it, and strikes: it went out for the phase on screen, which was over, and reached
// nothing.
TEST_F(AtlasDefendJourney, ASkillChosenAsTheScreenCatchesUpWithTheKingStrikesInThePhaseItComesTo) {
  server.PauseActors();
  EnterBattle().Sees("必殺技まで");
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); });
  const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("攻撃").Sees("雷光突き");
  const Vec2 skill = Placement(*player.Find("雷光突き")).Bounds().Center();
  player.Tap("閉じる");
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  server::Row& king = server["guild_battle_kings"].At(1);
  king["barrier_hp"] = 1;
  DefaultAttack(player);
  SettleWithThePanelsInSight([] { return Display()->IsDefeatPhase() && !Display()->IsPhaseChanging(); });
  player.Tap("攻撃").Sees("雷光突き");
  // Mates fell the king, which comes back among its meteors, and break the last of them at once: two changes come
  // one after the other, and the screen goes round both.
  const int sent = server.Count("guild_battles/action_king");
  king["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  ASSERT_EQ(king["battle_phase"].Int(), server::king::kPhaseMeteor);
  king["shield_count"] = 1;
  MateStrikes(*StandingFrontMates().back(), *attack);
  ASSERT_EQ(king["battle_phase"].Int(), server::king::kPhaseDefend);
  player.WaitFor([] { return State()->GuildBattleKing->BattlePhaseEnum() == GuildBattleKing::BATTLE_PHASE::Defend; });
  ASSERT_TRUE(Display()->IsCatchingUp());
  // The player taps on through the change, the skill where its window shows, else the button that opens it, until
  // the skill is chosen while the screen still catches up.
  bool choseWhileCatchingUp = false;
  for (int tap = 0; tap < 60 && !choseWhileCatchingUp && server.Count("guild_battles/action_king") == sent; ++tap) {
    const bool chooses = player.CanTap("雷光突き");
    choseWhileCatchingUp = chooses && Display()->IsCatchingUp();
    player.TapAt(chooses ? skill : attacks).Wait(0.3f);
  }
  ASSERT_TRUE(choseWhileCatchingUp) << "the skill was never chosen while the screen caught up";
  // That choice itself goes out, once the screen has caught up: before the action would give up waiting.
  player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 1; },
                 BattleSkillSelectPopup::CATCH_UP_SECONDS - 1);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("phase"), "Defend");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20).Wait(1);
  EXPECT_FALSE(player.CanSee(KING_MOVED_ON));
  const server::Row& blow = server["guild_battle_logs"].All().back();
  ASSERT_FALSE(blow["barrier_damages"].IsNull());
  EXPECT_FALSE(blow["barrier_damages"].Fields().Columns().empty()) << "the skill did not strike the barrier";
  player.Shot("king/atlas_skill_after_catching_up");
}

// A mate's call of the hero plays here under the name of the hero's own blow: its effect is the plain attack's, and the
// band named たたかう, as if the player's chosen skill had played as the plain attack.
TEST_F(AtlasDefendJourney, AMatesHeroCallIsNamedForTheHerosBlow) {
  EnterHeld();
  server::World& world = server.World();
  const server::Row& call = server::king::CallHero(world, KingsMatch(), *StandingFrontMates().front());
  server::king::Publish(world, KingsMatch(), server::List{server::battle::DescribeLog(call)});
  const std::string hero = world["skills"].At(call["skill_id"])["label"].Text();
  std::set<std::string> named;
  const auto look = [&] {
    for (const Ref<Label>& label : ::olvane::World::FindComponents<Label>()) {
      const Ref<SceneObject> band = label->Object()->Parent();
      if (label->Object()->ActiveInHierarchy() && band && band->Name().starts_with("SkillName"))
        named.insert(label->PlainText());
    }
  };
  player.WaitFor([&] { return look(), !State()->EnableUIUpdate(); }, 5);
  player.WaitFor([&] { return look(), State()->EnableUIUpdate(); }, 30);
  EXPECT_EQ(named, std::set<std::string>{hero});
}

// A mate's call of the hero whose news leaves out what it took plays as one that took nothing, not as a blow of 1.
TEST_F(AtlasDefendJourney, AMatesHeroCallWithoutItsDamageShowsNoneTaken) {
  EnterHeld();
  {
    server::World& world = server.World();
    server::Row& match = KingsMatch();
    const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
    server["guild_battle_kings"].At(1)["special_last_damage"] = nullptr;
    server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
  }
  std::set<std::int64_t> totals;
  player.WaitFor([] { return !State()->EnableUIUpdate(); }, 10);
  player.WaitFor(
      [&] {
        if (const std::optional<std::int64_t> total = TotalShown()) totals.insert(*total);
        return State()->EnableUIUpdate() && !BlockManager::IsBlock();
      },
      30);
  EXPECT_FALSE(totals.contains(1)) << "the call showed a blow of 1";
}

// A tap on an action's button while a presentation that the battle brings plays is kept for the button, which shows it
// pressed while it waits: the window opens as soon as the presentation is over, and the skill then chosen is the one
// played. A tap on 攻撃 during a mate's dragon break was lost, and one during the king's fall showed nothing for the
// seconds that it played.
TEST_F(AtlasDefendJourney, ATapOnTheAttackButtonDuringAMatesPresentationOpensItsWindowAfterIt) {
  server::World& world = server.World();
  server::Row& match = KingsMatch();
  server::Row& king = server["guild_battle_kings"].At(1);
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  // The skill chosen in the window each time, one of three uses then another.
  const struct {
    const char* push;
    std::function<void()> bring;
    const char* skill = "雷光突き";
    std::int64_t skillId = 103;
  } pushes[] = {
      {"a mate's blow that breaks the barrier",
       [&] {
         king["barrier_hp"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       }},
      {"a mate's dragon break", [&] { MateFiresADragonBreak(); }},
      // The second fires while the first plays, and waits for the tick after it. The king is given back half of what
      // the two take (224,000 each on its broken barrier), so that the hero's call after them leaves it standing.
      {"two mates' dragon breaks, one behind the other",
       [&] {
         king["hp"] = king["hp"].Int() + 2 * 112000;
         MateFiresADragonBreak();
         player.WaitFor([] { return !State()->EnableUIUpdate(); }, 5).Wait(1.2f);
         MateFiresADragonBreak();
       },
       "たたかう", 1},
      {"a mate's call of the hero",
       [&] {
         const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
         server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
       }},
      {"the king's fall and the next level's coming",
       [&] {
         king["hp"] = 10;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "紅蓮斬", 102},
      {"the last meteor's break and the barrier's coming",
       [&] {
         king["shield_count"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "紅蓮斬", 102},
      // Queued one behind the other: each phase stands for a moment before the next blow ends it.
      {"the barrier's break, the king's fall, the next level and the break of its meteors",
       [&] {
         king["barrier_hp"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
         king["hp"] = 10;
         MateStrikes(*StandingFrontMates().front(), *attack);
         king["shield_count"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "紅蓮斬", 102},
  };
  EnterHeld();
  const Ref<SceneObject> button = player.Find("AssaultButton");
  const Vec2 attacks = Placement(*button).Bounds().Center();
  const auto screenFree = [] {
    return State()->EnableUIUpdate() && !BlockManager::IsBlock() && !Display()->IsPhaseChanging();
  };
  for (const auto& [push, bring, skill, skillId] : pushes) {
    // The window's own, not a mate's balloon of the same skill.
    const Target thrust = Target(skill).In("GuildBattleSkillSelectPopupForEventKing");
    const int sent = server.Count("guild_battles/action_king");
    const float resting = button->LocalScale().x;
    bring();
    player.WaitFor([] { return !State()->EnableUIUpdate(); }, 5);
    player.Wait(1).TapAt(attacks);
    EXPECT_FALSE(player.CanSee("攻撃スキル")) << "the presentation let the tap through at once: " << push;
    EXPECT_LT(button->LocalScale().x, resting) << "攻撃 shows nothing of the tap kept during " << push;
    player.Shot(Format("king/tap_kept_during_{0}", sent), 0);
    std::optional<double> freeAt;
    // A frame on which the screen lay free before the next presentation held it again: a tap then opened a window
    // that the next took away.
    bool heldAgain = false;
    player.WaitFor(
        [&] {
          if (!(State()->EnableUIUpdate() && !BlockManager::IsBlock())) {
            heldAgain |= freeAt.has_value();
            freeAt.reset();
          } else if (!freeAt) {
            freeAt = Clock::Time();
          }
          return player.CanTap(thrust);
        },
        30);
    EXPECT_TRUE(player.CanTap(thrust)) << "the tap on 攻撃 during " << push << " opened no window";
    EXPECT_FALSE(heldAgain) << "the screen lay free between the presentations of " << push;
    if (freeAt) EXPECT_LT(Clock::Time() - *freeAt, 1.5) << "the window came late after " << push;
    EXPECT_EQ(button->LocalScale().x, resting) << "攻撃 stays pressed after " << push;
    // It opens once, after whatever the battle had queued: one that went again for the next presentation was gone
    // from under the player's finger.
    for (int frame = 0; frame < 150 && player.CanTap(thrust); ++frame) player.Wait(1.0f / 60);
    EXPECT_TRUE(player.CanTap(thrust)) << "the window that the kept tap opened went again after " << push;
    if (!player.CanTap(thrust)) player.Tap("攻撃");
    player.Tap(thrust);
    player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 1; }, 15);
    EXPECT_EQ(server.Last("guild_battles/action_king").Int("skill_id"), skillId) << push;
    player.WaitFor(screenFree, 30).Wait(1);
  }
}

// Every button of the battle's panel answers a tap taken while a presentation plays as 攻撃 does: the tap is kept, and
// its window opens once the presentation is over, and stays. AP回復 and 味方 opened nothing and left no trace.
TEST_F(AtlasDefendJourney, ATapOnAnyButtonOfThePanelDuringAPresentationOpensItsWindowAfterIt) {
  server::World& world = server.World();
  server::Row& king = server["guild_battle_kings"].At(1);
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  const struct {
    const char* push;
    std::function<void()> bring;
    const char* button;
    const char* opens;
  } pushes[] = {
      {"a mate's blow that breaks the barrier",
       [&] {
         king["barrier_hp"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "AP回復", "AP50回復"},
      {"the king's fall and the next level's coming",
       [&] {
         king["hp"] = 10;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "AP回復", "AP50回復"},
      {"the last meteor's break and the barrier's coming",
       [&] {
         king["shield_count"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       },
       "味方", "エールでお互いにAP5回復"},
      {"a mate's dragon break", [&] { MateFiresADragonBreak(); }, "味方", "エールでお互いにAP5回復"},
  };
  EnterHeld();
  const auto screenFree = [] {
    return State()->EnableUIUpdate() && !BlockManager::IsBlock() && !Display()->IsPhaseChanging();
  };
  for (const auto& [push, bring, button, opens] : pushes) {
    SCOPED_TRACE(fmt::format("{} during {}", button, push));
    player.WaitFor(screenFree, 30).Wait(1);
    const Vec2 at = Placement(*player.Find(Target(button).In("FooterRoot"))).Bounds().Center();
    bring();
    player.WaitFor([] { return !State()->EnableUIUpdate(); }, 5);
    player.Wait(1).TapAt(at);
    EXPECT_FALSE(player.CanSee(opens)) << "the presentation let the tap through at once";
    player.WaitFor([&] { return player.CanSee(opens); }, 30);
    EXPECT_TRUE(player.CanSee(opens)) << "the tap opened no window";
    player.Wait(2.5f);
    EXPECT_TRUE(player.CanSee(opens)) << "the window that the kept tap opened went again";
    player.Shot(fmt::format("king/panel_tap_kept_{}", server.Count("guild_battles/action_king")), 0);
    if (player.CanSee(opens)) player.Tap("閉じる");
  }
}

// The player's own dragon break holds the screen twice, as it is summoned and as it goes off: a tap on a button of the
// panel during either cut-in is kept and opens its window once the cut-in is over, as during a mate's. AP回復 tapped
// during the player's own break's cut-in opened nothing.
TEST_F(AtlasDefendJourney, ATapOnAPanelButtonDuringThePlayersOwnDragonBreakOpensItsWindowAfterIt) {
  EnterHeld();
  const Vec2 at = Placement(*player.Find(Target("AP回復").In("FooterRoot"))).Bounds().Center();
  const auto tapDuringACutIn = [&](const char* cutIn) {
    SCOPED_TRACE(cutIn);
    // The server sets the break off as its clock comes to it, while the mates stand still.
    for (int step = 0; step < 120 && State()->EnableUIUpdate(); ++step) {
      server::king::Advance(server.World(), KingsMatch(), server.World().Now());
      for (int frame = 0; frame < 30 && State()->EnableUIUpdate(); ++frame) player.Wait(1.0f / 60);
    }
    ASSERT_FALSE(State()->EnableUIUpdate()) << "no cut-in came";
    player.Wait(1).TapAt(at);
    EXPECT_FALSE(player.CanSee("AP50回復")) << "the cut-in let the tap through at once";
    player.Shot(fmt::format("king/own_break_tap_kept_{}", cutIn), 0);
    player.WaitFor([&] { return player.CanSee("AP50回復"); }, 30);
    EXPECT_TRUE(player.CanSee("AP50回復")) << "the tap opened no window";
    player.Wait(2.5f);
    EXPECT_TRUE(player.CanSee("AP50回復")) << "the window that the kept tap opened went again";
    if (player.CanSee("AP50回復")) player.Tap("閉じる");
  };
  player.Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 5);
  tapDuringACutIn("summoned");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20);
  tapDuringACutIn("gone_off");
}

// The skip band of the player's own action lies over the log's tabs alone: 味方 and AP回復 beside them stay in sight
// while it shows, and a tap on one as the band goes is kept for it and opens its window, where the band's place, still
// taking taps for a moment, swallowed it with no trace. A tap on the band's own place as it goes still only skips.
TEST_F(AtlasDefendJourney, ATapOnAPanelButtonBesideTheSkipBandAsTheBandGoesOpensItsWindow) {
  const auto bandShows = [] {
    const Ref<SceneObject> band = World::Find("SkipBand");
    return band && band->ActiveInHierarchy();
  };
  EnterHeld();
  const struct {
    const char* button;
    const char* opens;
  } buttons[] = {{"AP回復", "AP50回復"}, {"味方", "エールでお互いにAP5回復"}};
  for (const auto& [button, opens] : buttons) {
    SCOPED_TRACE(button);
    player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 30).Wait(1);
    const Vec2 at = Placement(*player.Find(Target(button).In("FooterRoot"))).Bounds().Center();
    player.Tap("攻撃").Tap("たたかう");
    player.WaitFor(bandShows, 10);
    ASSERT_TRUE(bandShows()) << "no band came with the action";
    const Ref<TouchArea> whileShown = TouchArea::At(at);
    EXPECT_FALSE(whileShown && whileShown->Object()->Name() == "SkipTaps") << "the band lies over " << button;
    player.Shot(fmt::format("king/skip_band_beside_{}", server.Count("guild_battles/action_king")), 0);
    player.WaitFor([&] { return !bandShows(); }, 15);
    player.TapAt(at);
    EXPECT_NE(player.Touched(), "SkipTaps") << "the band's place, gone from sight, took the tap on " << button;
    player.WaitFor([&] { return player.CanSee(opens); }, 10);
    EXPECT_TRUE(player.CanSee(opens)) << "the tap on " << button << " as the band went opened nothing";
    if (player.CanSee(opens)) player.Tap("閉じる");
  }
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 30).Wait(1);
  player.Tap("攻撃").Tap("たたかう");
  player.WaitFor(bandShows, 10);
  const Vec2 band = Placement(*World::Find("SkipTaps")).Bounds().Center();
  player.WaitFor([&] { return !bandShows(); }, 15);
  player.Wait(0.15f).TapAt(band);
  EXPECT_EQ(player.Touched(), "SkipTaps") << "a tap aimed at the band as the action ended reached the tabs under it";
}

// A presentation that the battle brings while the player holds the skill window open takes the window away, and gives
// it back as it was once it is over: the skill then tapped is the one played. The window went for good, and the tap
// meant for it landed on the stage.
// The mates fell the king again and again, each round pushed as the last one's barrier breaks, so that the
// presentations run on for longer than a minute with no free moment between them: the hero's window that the first
// put away comes back once the last has ended, whatever their number. It stayed away for good past a minute.
TEST_F(AtlasDefendJourney, AWindowPutAwayByALongRunOfPresentationsComesBackOnceTheyEnd) {
  server::Row& king = server["guild_battle_kings"].At(1);
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  const auto strike = [&](const char* column, std::int64_t value) {
    king[column] = value;
    MateStrikes(*StandingFrontMates().front(), *attack);
  };
  EnterHeld();
  player.Tap("英雄").Sees("英雄を呼ぶ");
  const Ref<SceneObject> window = ::olvane::World::FindComponent<GuildBattleEventKingHeroPopup>()->Object();
  const auto open = [&] { return window && window->ActiveInHierarchy(); };
  strike("barrier_hp", 1);
  player.WaitFor([&] { return !open(); }, 5);
  const double from = Clock::Time();
  bool cameEarly = false;
  int rounds = 0;
  while (Clock::Time() - from < 65) {
    player.WaitFor(
        [&] {
          cameEarly |= open();
          return Display()->IsDefeatPhase() && Display()->IsPhaseChanging();
        },
        30);
    strike("hp", 10);
    strike("shield_count", 1);
    strike("barrier_hp", 1);
    ++rounds;
    player.WaitFor(
        [&] {
          cameEarly |= open();
          return !Display()->IsDefeatPhase();
        },
        30);
  }
  ASSERT_FALSE(cameEarly) << "the presentations left a free moment: the run was not one";
  player.WaitFor([&] { return open() && State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 60);
  EXPECT_TRUE(open()) << "the hero's window did not come back after " << rounds << " rounds, " << Clock::Time() - from
                      << " s";
  player.Sees("英雄を呼ぶ").Shot("king/hero_window_back_after_a_long_run");
}

TEST_F(AtlasDefendJourney, AWindowThatAMatesPresentationTakesAwayComesBackAfterIt) {
  Ref<SceneObject> window;
  const auto windowOpen = [&] { return window && window->ActiveInHierarchy(); };
  server::World& world = server.World();
  server::Row& match = KingsMatch();
  server::Row& king = server["guild_battle_kings"].At(1);
  const server::Row* attack = world["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  const struct {
    const char* push;
    std::function<void()> bring;
    // The window held open, by its button, its title and a skill of it.
    const char* opens = "攻撃";
    const char* title = "攻撃スキル";
    const char* skill = "雷光突き";
  } pushes[] = {
      {"a mate's blow that breaks the barrier",
       [&] {
         king["barrier_hp"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       }},
      // Queued one behind the other: each phase stands for a moment before the next blow ends it.
      {"the king's fall, the next level, the break of its meteors and of its barrier",
       [&] {
         king["hp"] = 10;
         MateStrikes(*StandingFrontMates().front(), *attack);
         king["shield_count"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
         king["barrier_hp"] = 1;
         MateStrikes(*StandingFrontMates().front(), *attack);
       }},
      // The heal window comes back as itself, not as the window opened before it.
      {"a mate's call of the hero",
       [&] {
         const server::Row& call = server::king::CallHero(world, match, *StandingFrontMates().front());
         server::king::Publish(world, match, server::List{server::battle::DescribeLog(call)});
       },
       "回復", "回復スキル", "ヒール"},
  };
  EnterHeld();
  for (const auto& [push, bring, opens, title, skill] : pushes) {
    const Target inTheWindow = Target(skill).In("GuildBattleSkillSelectPopupForEventKing");
    player.Tap(opens).Sees(inTheWindow);
    window = ::olvane::World::FindComponent<GuildBattleSkillSelectPopupForEventKing>()->Object();
    const int sent = server.Count("guild_battles/action_king");
    bring();
    player.WaitFor([&] { return !windowOpen(); }, 5);
    // It stays away while the presentation holds the screen, and comes back once the screen is free.
    bool cameEarly = false;
    player.WaitFor(
        [&] {
          cameEarly |= windowOpen() && (!State()->EnableUIUpdate() || BlockManager::IsBlock());
          return windowOpen() && State()->EnableUIUpdate();
        },
        40);
    EXPECT_FALSE(cameEarly) << "the window came back during " << push;
    // Once, after all that the battle had queued.
    for (int frame = 0; frame < 150 && windowOpen(); ++frame) player.Wait(1.0f / 60);
    EXPECT_TRUE(windowOpen()) << "the window that came back went again after " << push;
    player.Sees(title).Sees(inTheWindow).Shot(Format("king/window_back_after_{0}", sent));
    if (std::string(opens) == "回復") {
      player.Tap(Target("閉じる").In("GuildBattleSkillSelectPopupForEventKing"));
      continue;
    }
    player.Tap(inTheWindow);
    player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 1; }, 5);
    EXPECT_EQ(server.Last("guild_battles/action_king").Int("skill_id"), 103) << push;
    player
        .WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock() && !Display()->IsPhaseChanging(); },
                 30)
        .Wait(1);
  }
  // No window was open as the king fell: none comes.
  ASSERT_FALSE(windowOpen());
  king["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  player.WaitFor([] { return !State()->EnableUIUpdate(); }, 5);
  player.WaitFor(
      [] { return Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate(); }, 40);
  player.Wait(1);
  EXPECT_FALSE(windowOpen()) << "a window that the player had not open came";
}

}  // namespace
TEST_F(VuvevuDisplayJourney, AnActionsCutInLeavesThePanelsInSight) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  player.Wait(1);
  ActWithThePanelsInSight("king/vuvevu_attack_cutin");
}

TEST_F(AtlasDisplayJourney, AnActionsCutInLeavesThePanelsInSight) {
  server.PauseActors();
  EnterBattle();
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); }, 8);
  ActWithThePanelsInSight("king/atlas_attack_cutin");
}

// The king's strike on the player and a dragon break's summoning play over the stage, which fills the upper half
// only: the panels under it stay, or the lower half stood empty while they played.
TEST_F(VuvevuDisplayJourney, TheKingsStrikeLeavesThePanelsInSight) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  player.Wait(1);
  const auto display = [] { return ::olvane::World::FindComponent<KingDragonInfoCtrlForVuvevu>(); };
  server.StepActors("king attacks");
  bool struck = false;
  SettleWithThePanelsInSight(
      [&] {
        struck = struck || display()->IsPlayingAtomicMotion;
        return struck && !display()->IsPlayingAtomicMotion && State()->EnableUIUpdate();
      },
      "king/vuvevu_strike", 1.6f);
  EXPECT_TRUE(struck) << "the king did not strike";
}

TEST_F(VuvevuDisplayJourney, ADragonBreaksSummoningLeavesThePanelsInSight) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing").Sees("Lv. 1");
  player.Wait(1).Tap("ドラブレ").Tap("発動する");
  bool summoned = false;
  SettleWithThePanelsInSight(
      [&] {
        summoned = summoned || ::olvane::World::Find("DragonPrepare(Clone)");
        return summoned && !::olvane::World::Find("DragonPrepare(Clone)") && State()->EnableUIUpdate();
      },
      "king/vuvevu_heart_summoning", 1.5f);
  EXPECT_TRUE(summoned) << "the break was not summoned";
}

TEST_F(AtlasDefendJourney, AnActionsCutInLeavesThePanelsInSight) {
  server.PauseActors();
  EnterBattle();
  player.WaitFor([] { return Display() && !Display()->IsPhaseChanging(); }, 8);
  ActWithThePanelsInSight("king/atlas_defend_attack_cutin");
}

}  // namespace olvane

namespace olvane {
namespace {

// A mate's dragon break fells the king: its cut-in plays first, then the fall, and only then the next level comes. The
// next level's 「竜王出現！」 came first, then the cut-in of the break that had felled the level before.
TEST_F(AtlasDefendJourney, ADragonBreakThatFellsTheKingPlaysBeforeTheNextLevelComes) {
  BreakTheBarrier();
  server["guild_battle_kings"].At(1)["hp"] = 10;
  MateFiresADragonBreak();
  std::optional<double> cutIn, fall, nextLevel;
  player.WaitFor(
      [&] {
        const double now = Clock::Time();
        if (!cutIn && ::olvane::World::Find("DragonInvokePeriodKouryuu1(Clone)")) cutIn = now;
        if (!fall && ::olvane::World::Find("DragonDefeatEffect(Clone)")) fall = now;
        if (!nextLevel && Found("竜王出現！")) nextLevel = now;
        return nextLevel && Display()->IsMeteorPhase() && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      40);
  ASSERT_TRUE(cutIn && fall && nextLevel) << "the break, the fall or the next level never showed";
  EXPECT_LT(*cutIn, *fall) << "the king fell before the break that felled it played";
  EXPECT_LT(*fall, *nextLevel);
}

// A mate's dragon break that goes off after another blow felled the king plays after the fall and the next level's
// coming, in the order the log saw them: it holds neither up.
TEST_F(AtlasDefendJourney, ADragonBreakAfterTheFallPlaysOnceTheNextLevelHasCome) {
  BreakTheBarrier();
  const server::Row* attack = server.World()["skills"].FindBy({{"marker", 1}, {"kind", 1}});
  ASSERT_TRUE(attack);
  server["guild_battle_kings"].At(1)["hp"] = 10;
  MateStrikes(*StandingFrontMates().front(), *attack);
  MateFiresADragonBreak();
  std::optional<double> cutIn, fall, nextLevel;
  player.WaitFor(
      [&] {
        const double now = Clock::Time();
        if (!cutIn && ::olvane::World::Find("DragonInvokePeriodKouryuu1(Clone)")) cutIn = now;
        if (!fall && ::olvane::World::Find("DragonDefeatEffect(Clone)")) fall = now;
        if (!nextLevel && Found("竜王出現！")) nextLevel = now;
        return cutIn && nextLevel && !Display()->IsPhaseChanging() && State()->EnableUIUpdate();
      },
      40);
  ASSERT_TRUE(cutIn && fall && nextLevel) << "the break, the fall or the next level never showed";
  EXPECT_LT(*fall, *nextLevel);
  EXPECT_LT(*nextLevel, *cutIn) << "the break played before the next level that came before it";
}

// What a mate's dragon break dealt stands on a plate that names the break, against either king: it read
// 「総ダメージ」, as the total of the player's own hits does, while the player had done nothing.
std::set<std::string> PlatesOfAMatesBreak(Player& player) {
  std::set<std::string> plates;
  bool struck = false;
  player.WaitFor(
      [&] {
        struck |= ::olvane::World::Find("DragonInvokePeriodKouryuu1(Clone)") != nullptr;
        for (const Ref<Sprite>& plate : ::olvane::World::FindComponents<Sprite>()) {
          if (plate->SpriteName().ends_with("_damage_plate") && plate->Object()->ActiveInHierarchy()) {
            if (plates.empty()) player.Shot("king/a_mates_break_plate_" + plate->SpriteName(), 0.3f);
            plates.insert(plate->SpriteName());
          }
        }
        return struck && !plates.empty();
      },
      40);
  return plates;
}

TEST_F(VuvevuDisplayJourney, AMatesDragonBreakNamesItsFigureTheBreaks) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing");
  player.WaitFor([] { return State() && State()->EnableUIUpdate(); }, 15).Wait(1);
  server["guild_battle_kings"].At(1)["barrier_hp"] = 0;
  MateFiresADragonBreak();
  EXPECT_EQ(PlatesOfAMatesBreak(player), std::set<std::string>{"bfx_heart_damage_plate"});
}

TEST_F(AtlasDefendJourney, AMatesDragonBreakNamesItsFigureTheBreaks) {
  BreakTheBarrier();
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 15).Wait(2);
  MateFiresADragonBreak();
  EXPECT_EQ(PlatesOfAMatesBreak(player), std::set<std::string>{"bfx_heart_damage_plate"});
}

TEST_F(VuvevuDisplayJourney, ADragonBreakThatFellsTheKingPlaysBeforeItsFall) {
  server.PauseActors();
  SignIn();
  OpenPage<GuildBattleEventKingPage>({}, "GuildBattleEventKing");
  player.WaitFor([] { return State() && State()->EnableUIUpdate(); }, 15).Wait(1);
  // No barrier stands in the break's way.
  server["guild_battle_kings"].At(1).Set({{"hp", 10}, {"barrier_hp", 0}});
  MateFiresADragonBreak();
  std::optional<double> cutIn, fall;
  bool shot = false;
  player.WaitFor(
      [&] {
        const double now = Clock::Time();
        if (!cutIn && ::olvane::World::Find("DragonInvokePeriodKouryuu1(Clone)")) cutIn = now;
        if (!fall && ::olvane::World::Find("DragonDefeatEffect(Clone)")) fall = now;
        if (fall && !shot && now - *fall > 0.5) {
          shot = true;
          player.Shot("king/vuvevu_felled_by_a_dragon_break", 0);
        }
        return shot && State()->EnableUIUpdate();
      },
      40);
  ASSERT_TRUE(cutIn && fall) << "the break or the fall never showed";
  EXPECT_LT(*cutIn, *fall) << "the king fell before the break that felled it played";
}

}  // namespace
}  // namespace olvane
