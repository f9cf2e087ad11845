// The dragon battle: the new player's first one, and the dragon battle's own tutorial with its tap practice.

#include "base/format.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "events/dragon/map/dragon_battle_prepare_page.h"
#include "events/dragon/tutorial/dragon_battle_tutorial_popups.h"
#include "home/home_quest_page.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/owned/user_card.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "startup/tutorial/game_tutorial_script.h"

namespace olvane {
namespace {

using namespace tutorial_lines;
using Type = TutorialData::TutorialType;
using TM = TutorialManager;

constexpr CHARA FAIRY = CHARA::Dozuzu;
// How much higher than the usual the fairy's dialog stands over the boss battle: a little, so that its name tag stays
// below the prompt to tap in the middle of the field. There only her dialog speaks: the hero stands where she would.
constexpr int OVER_THE_BOSS_BATTLE = 35;
constexpr char MAP_BLOCK[] = "Prefab/DragonBattle/DragonBattleMapPageTutorialBlock";

TutorialData Act(Type type, TutorialData::Action action) { return {type, std::move(action)}; }

// Null when there are no current maps, so each caller has to deal with a missing map.
Rec<DragonBattleMap> FirstMap() {
  const RecList<DragonBattleMap> maps = DragonBattleMap::CurrentMaps();
  return maps.empty() ? nullptr : maps.front();
}

// Keeps the player from tapping while the screen settles. Touches are released before the wait
// ends, so that the next step starts with them free.
void WaitAfterBlock(TutorialSteps& steps, float seconds) {
  steps.push_back(Act(Type::WaitAction, [seconds](TM& manager) {
    manager.HoldTouches();
    manager.waitTime(seconds, [] {
      TM::Instance()->ReleaseTouches();
      TM::Instance()->FinishWaitingAction();
    });
  }));
}

// To the preparation of the first current map; the map's tutorial cover goes as the move starts.
TutorialData ToPreparation(TutorialScript* script) {
  // The map is looked up when the step runs, not when the list is built. The captured script must
  // outlive the list, since its cover is deleted from here.
  return Act(Type::WaitAction, [script](TM& manager) {
    manager.changeScene(ScreenOf<DragonBattlePreparePage>::SCENE, ScreenOf<DragonBattlePreparePage>::PATH,
                        ScreenParams<DragonBattlePreparePage>({.map = FirstMap()}),
                        [] { TM::Instance()->FinishWaitingAction(); });
    script->DeleteTutorialObject();
  });
}

// Does not hold up the list: the caller has to add the pause during which the cover is seen.
TutorialData ShowMapBlock(TutorialScript* script) {
  return Act(Type::NoWaitAction, [script](TM&) { script->AddTutorialObject(Template::Load(MAP_BLOCK)); });
}

// To the boss battle of the first current map with these orbs.
TutorialData ToBossBattle(RecList<UserCard> (*orbs)()) {
  // Takes a function rather than a list, so that the orbs are read only when the step runs, after
  // any change made by earlier steps.
  return Act(Type::WaitAction, [orbs](TM& manager) {
    PopupManager::DestroyAllPopup();
    // Without a current map the battle page is still opened, with the map ID 0.
    const Rec<DragonBattleMap> map = FirstMap();
    manager.changeScene(ScreenOf<HomeBossPage>::SCENE, ScreenOf<HomeBossPage>::PATH,
                        ScreenParams<HomeBossPage>({.dragonBattleMapID = map ? map->Id : std::int64_t{0},
                                                    .bossParam = HomeBossPage::Param(orbs()),
                                                    .orbCount = 0}),
                        [] { TM::Instance()->FinishWaitingAction(); });
  });
}

// A missing orb gives an empty list, not a list that holds a null.
RecList<UserCard> TutorialOrb() {
  const Rec<UserCard> orb = User::TutorialUrOrb();
  return orb ? RecList<UserCard>{orb} : RecList<UserCard>{};
}

RecList<UserCard> BattleMembers() { return User::Me()->DragonBattleMembers(); }

// The map's cover waits for the tap on the first map; the preparation page follows, and the fairy's word on it.
void SeekOnMap(TutorialSteps& steps, TutorialScript* script) {
  // The order matters: the cover goes up first, then the pause stops the list until it is
  // answered, and only after a further 0.3 seconds does the move start and take the cover away.
  steps.push_back(ShowMapBlock(script));
  steps.emplace_back(Type::Pause);
  steps.emplace_back(Type::Wait, 0.3f);
  steps.push_back(ToPreparation(script));
  Talk(steps,
       {
           {FAIRY, Face::Normal, "ドラゴンは[ef273a]時間帯[-]によって\n出てくる種類がちがうんだよ。"},
           {FAIRY, Face::Serious, "どんなドラゴンが現れても\n気を抜かないでね！"},
       },
       Sheet::Shown, Hides::Last);
}

}  // namespace

// Appends to the caller's list, so that each battle can add its own ending. The talk is split by
// three pauses, at which the battle plays; the line before each pause closes the viewer, so no
// dialog is left over the field meanwhile.
void GameTutorialScript::FirstRounds(TutorialSteps& steps, std::string lockOn, std::string urge, Rounds rounds) {
  // Does not close the viewer: the next line follows at once, with only the closing of the
  // practice between them.
  steps.emplace_back(MakeLineUnseen({FAIRY, Face::Smiling, std::move(lockOn)}, false, OVER_THE_BOSS_BATTLE));
  steps.push_back(Act(Type::NoWaitAction, [this](TM&) {
    PopupManager::DestroyAllPopup();
    // The reference is dropped along with the popup, because tutorialDragonBattleData2 creates a
    // new practice only when this is null, and tutorialDragonBattleData3 asks it for advice when
    // it is not.
    practicePopup = nullptr;
  }));
  // The first battle of all lands every blow, tapped or not; the guide says so, and that taps count later.
  const bool sure = rounds == Rounds::EveryBlowLands;
  steps.emplace_back(MakeLineUnseen({FAIRY, Face::Normal,
                                     sure ? "次は本番！\nこの戦いでは、オーブの攻撃は\n[ef273a]かならず命中[-]するよ。"
                                          : "次は本番！\nドラゴンをやっつけちゃおう！"},
                                    true, OVER_THE_BOSS_BATTLE));
  steps.emplace_back(Type::Pause);
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Serious, "あぶなかった……！\nドラゴンの攻撃、すごい威力だね。"},
                 {FAIRY, Face::Normal, "でも、まだ[ef273a]チャンス[-]はあるよ。"},
                 {FAIRY, Face::Normal,
                  sure ? "本当の討伐では、タイミングよく\nタップするほど強い攻撃になるよ！"
                       : "もう一度、タイミングよく\nタップしてね！"},
             },
             Hides::Last, OVER_THE_BOSS_BATTLE);
  // Holds back the lines about the flinching dragon until the battle has played the second attack.
  steps.emplace_back(Type::Pause);
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Smiling, "ドラゴンがひるんだ！"},
                 {FAIRY, Face::Normal, "ロックオンが多いほど\n[ef273a]連続攻撃[-]のチャンスが増えるんだよ。"},
                 {FAIRY, Face::Smiling, std::move(urge)},
             },
             Hides::Last, OVER_THE_BOSS_BATTLE);
  // Whatever the caller appends comes after this pause: the victory in tutorialData4, the dragon's
  // heavy blow in tutorialDragonBattleData4.
  steps.emplace_back(Type::Pause);
}

TutorialSteps GameTutorialScript::tutorialData3() {
  TutorialSteps steps;
  Talk(steps,
       {
           {FAIRY, Face::Serious, "大変！\nこの近くで[ef273a]野生のドラゴン[-]が\n目撃されたんだって！"},
           {FAIRY, Face::Normal, "でも大丈夫。さっき呼び出した\n[ef273a]オーブ[-]がきっと助けてくれるよ。"},
           {FAIRY, Face::Normal, "ドラゴンとの戦いを\n[ef273a]ドラゴン討伐[-]っていうの。"},
           {FAIRY, Face::Smiling, "下の[ef273a]ドラゴン討伐[-]ボタンから\n出かけよう！"},
       },
       Sheet::Shown, Hides::Last);
  steps.push_back(Act(Type::NoWaitAction, [](TM&) {
    // If there is no page, or it is not the home quest page, the button is left alone and the list
    // still goes on.
    const Ref<BasePage> page = PageManager::GetCurrentPage();
    if (auto* home = page ? dynamic_cast<HomeQuestPage*>(&*page) : nullptr) home->ActiveFooterButton();
  }));
  // The step waits for the player's own tap on the button; the action then only ends that wait.
  // The next user step works the same way, and each is followed by a short spell without touches.
  steps.push_back({TutorialActionType::OpenUnderButton, [](TM& manager) { manager.FinishWaitingUserAction(); }});
  WaitAfterBlock(steps, 0.3f);
  steps.push_back(
      {TutorialActionType::OpenTutorialBossSelectPopup, [](TM& manager) { manager.FinishWaitingUserAction(); }});
  WaitAfterBlock(steps, 1.0f);
  // Over the map the fairy stands aside, clear of the place that she points at.
  steps.emplace_back(MakeLineAside(
      {FAIRY, Face::Smiling, "ドラゴンが見つかったのはこのあたり！\nさっそく探してみよう！"}, Sheet::Shown, true));
  SeekOnMap(steps, this);
  // This battle is fought with the single tutorial orb, where tutorialDragonBattleData1 brings the
  // player's dragon battle members.
  steps.push_back(ToBossBattle(TutorialOrb));
  // None of these lines closes the viewer, so it is still open when the list ends.
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Serious, "出た！\nすごく強そうなドラゴン！"},
                 {FAIRY, Face::Smiling, "まずはオーブで\n[ef273a]先制攻撃[-]しよう！"},
             },
             Hides::None, OVER_THE_BOSS_BATTLE);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialDragonBattleData2() {
  TutorialSteps steps;
  steps.push_back(Act(Type::NoWaitAction, [this](TM&) {
    // An open practice is used again, so this list can be run more than once, as after a miss,
    // without stacking popups.
    if (!practicePopup) {
      practicePopup =
          PopupManager::CreatePopup<DragonBattleTutorialPracticePopup>()->Get<DragonBattleTutorialPracticePopup>();
    }
    practicePopup->ShowGuide();
  }));
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Normal, "オーブでドラゴンを攻撃するよ。"},
                 {FAIRY, Face::Normal,
                  "[ef273a]白いカーソル[-]と[ef273a]赤いカーソル[-]が\n重なったときに画面をタップしてね！"},
             },
             Hides::None, OVER_THE_BOSS_BATTLE);
  // The guide is needed only while the lines explain the cursors; it goes before the fairy calls
  // the player to try.
  steps.push_back(Act(Type::NoWaitAction, [this](TM&) {
    if (practicePopup) practicePopup->HideGuide();
  }));
  // Closes the viewer, so that the dialog is gone when the practice starts.
  steps.emplace_back(MakeLineUnseen({FAIRY, Face::Smiling, "さあ、やってみよう！"}, true, OVER_THE_BOSS_BATTLE));
  steps.push_back(Act(Type::WaitAction, [this](TM& manager) {
    // The result is stored before the wait ends, so that whatever the manager runs next already
    // finds it.
    const auto done = [&manager](bool success) {
      manager.isSuccess = success;
      manager.FinishWaitingAction();
    };
    // Without a popup nobody would ever call done, and the list would wait for good; it counts as
    // a miss instead.
    if (!practicePopup) return done(false);
    practicePopup->Practice(done).HostOn(&manager);
  }));
  return steps;
}

TutorialSteps GameTutorialScript::tutorialDragonBattleData3() {
  TutorialSteps steps;
  // The fairy says which way the tap missed, as the mark under the ring does.
  steps.emplace_back([this] {
    const std::string advice = practicePopup ? practicePopup->MissAdvice()
                                             : "あれれ、タイミングが\n合わなかったみたい。\nもう一度説明するね！";
    return MakeLineUnseen({FAIRY, Face::Serious, advice}, true, OVER_THE_BOSS_BATTLE);
  });
  return steps;
}

TutorialSteps GameTutorialScript::tutorialData4() {
  TutorialSteps steps;
  // The guide promises here that every blow lands, so the lines told are the ones for
  // EveryBlowLands.
  FirstRounds(steps, "[ef273a]ロックオン成功[-]！\nいい感じだよ！", "あと一押し！\nがんばって！",
              Rounds::EveryBlowLands);
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Smiling, "やったー！\nドラゴンをやっつけたよ！"},
                 {FAIRY, Face::Smiling, "見て、ドラゴンの[ef273a]卵[-]！\nドラゴンが仲間になってくれたよ！"},
                 {FAIRY, Face::Normal, "さあ、闘技場に戻ろう。\n召喚バトルが始まるよ！"},
             },
             Hides::Last, OVER_THE_BOSS_BATTLE);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialDragonBattleData1() {
  TutorialSteps steps;
  // The list starts by waiting, so nothing is said until this pause is answered.
  steps.emplace_back(Type::Pause);
  // Looked up while the list is built, because the label goes into the text of a line; the moves
  // below look the map up again when they run.
  const Rec<DragonBattleMap> map = FirstMap();
  steps.emplace_back(
      MakeLineAside({FAIRY, Face::Normal, "ここが[ef273a]ドラゴン討伐[-]のマップだよ。"}, Sheet::Shown, false));
  // With no current map the label is empty and the line is told without a place name. It also
  // closes the viewer, which the line before it left open, ahead of the map's cover.
  steps.emplace_back(
      MakeLineAside({FAIRY, Face::Normal,
                     Format("さっそく[ef273a]{0}[-]に\nドラゴンを探しにいってみようよ！", map ? map->Label : "")},
                    Sheet::Shown, true));
  SeekOnMap(steps, this);
  steps.push_back(ToBossBattle(BattleMembers));
  TalkUnseen(steps,
             {
                 {FAIRY, Face::Serious, "今までで[ef273a]いちばん強い[-]ドラゴンだ……！"},
                 {FAIRY, Face::Normal, "みんなで力を合わせて、\nドラゴンの[ef273a]卵[-]を手に入れよう！"},
             },
             Hides::None, OVER_THE_BOSS_BATTLE);
  return steps;
}

TutorialSteps GameTutorialScript::tutorialDragonBattleData4() {
  TutorialSteps steps;
  // No Rounds argument is given, so the lines are those for a battle that follows the taps: they
  // ask for good timing again instead of promising hits.
  FirstRounds(
      steps,
      "[ef273a]ロックオン成功[-]！\nカーソルはオーブの数だけあるんだよ。\n[ef273a]▼[-]の付いたカーソルから順番にね！",
      "もう一度攻撃しよう！");
  steps.emplace_back(
      MakeLineUnseen({FAIRY, Face::Serious, "きゃっ！\nなんて強烈な一撃なの……！"}, true, OVER_THE_BOSS_BATTLE));
  // The list waits here until the map page has come, so the lines after it are told over the map,
  // with the fairy in view again instead of her dialog alone.
  steps.push_back(GoTo<DragonBattleMapPage>());
  Talk(steps,
       {
           {FAIRY, Face::Normal, "ドラゴンは行っちゃったみたい。"},
           {FAIRY, Face::Normal, "あんなふうに、とびきり強い\n[ef273a]レアなドラゴン[-]もいるんだよ。"},
           {FAIRY, Face::Smiling, "もっと強くなって、\nいつか仲間にしちゃおう！"},
       },
       Sheet::Shown, Hides::Last);
  return steps;
}

}  // namespace olvane
