// The opening: the fairy wakes the hero, the arena, a first draw, the name; then the home field.

#include "engine/content/template.h"
#include "engine/scene/world.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/presentation/screens.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "startup/account/screens.h"
#include "startup/tutorial/game_tutorial_script.h"
#include "startup/tutorial/screens.h"
#include "startup/tutorial/tutorial_opening_pages.h"

namespace olvane {
namespace {

using namespace tutorial_lines;
using Type = TutorialData::TutorialType;
using TutorialStatus = AnalyticsManager::TutorialStatus;

constexpr CHARA FAIRY = CHARA::Dozuzu;
constexpr CHARA GUIDE = CHARA::Arena;
// How much higher than the usual the guide's dialog stands over the first drawn unit: on the lower part of its picture,
// above its name plate.
constexpr int OVER_THE_DRAWN_UNIT = 290;
// One slime is traced in the first lesson and the whole field in the last, so each lesson loads
// its own prompt.
constexpr char TRACE_PROMPT[] = "Prefab/Page/Tutorial/TutorialCutin/TutorialTraceSlime";
constexpr char TRACE_ALL_PROMPT[] = "Prefab/Page/Tutorial/TutorialCutin/TutorialTraceSlimes";

void RestoreVolumes() {
  AudioManager::ResetSEVolume();
  AudioManager::ResetBGMVolume();
}

// Gives null both when there is no current page and when the current page is of another type, so
// callers have to test the result before using it.
template <class Page>
Page* CurrentPage() {
  const Ref<BasePage> page = PageManager::GetCurrentPage();
  return page ? dynamic_cast<Page*>(&*page) : nullptr;
}

// Looks for the child beneath the root it has just found, and does nothing when either is absent,
// so a step can call it without checking the scene first.
void SetGestureActive(bool active) {
  if (const Ref<SceneObject> root = World::Find("GestureRoot")) {
    if (const Ref<SceneObject> gesture = root->Find("Gesture")) gesture->SetActive(active);
  }
}

// Acts only while the home page is the current one and has its field; at other times the call
// passes without effect. Steps that need the field touched or shut must therefore come after the
// move to HomeQuestPage.
void SetFieldTouch(bool enabled) {
  HomeQuestPage* home = CurrentPage<HomeQuestPage>();
  if (!home || !home->Field()) return;
  enabled ? home->Field()->EnableTouchCtrl() : home->Field()->DisableTouchCtrl();
}

void SetFieldChangeActive(bool active) {
  HomeQuestPage* home = CurrentPage<HomeQuestPage>();
  if (const Ref<SceneObject> area = home ? home->Object()->FindById("fieldChangeTrigger") : nullptr) {
    area->SetActive(active);
  }
}

TutorialData Act(Type type, TutorialData::Action action) { return {type, std::move(action)}; }

}  // namespace

// Only builds the list: the lambdas run later, when the manager reaches their step. A WaitAction
// step holds the script until FinishWaitingAction is called, and a Pause holds it until the
// manager is resumed, so each of them needs something that lets it go on.
TutorialSteps GameTutorialScript::tutorialData1() {
  TutorialSteps steps;
  // Touches are held before the fade begins and released at the start of the next step, so the
  // player can't act in between. The fade's callback is what ends this step.
  steps.push_back(Act(Type::WaitAction, [](TutorialManager& manager) {
    manager.HoldTouches();
    AudioManager::Fade([] { TutorialManager::Instance()->FinishWaitingAction(); });
  }));
  steps.push_back(Act(Type::WaitAction, [](TutorialManager& manager) {
    AnalyticsManager::UsageTrackEvent(TutorialStatus::TutorialStart);
    manager.ReleaseTouches();
    // The step ends in the callback and not after the call, so that the steps below find
    // TutorialPage already in place.
    manager.changeScene(ScreenOf<TutorialPage>::SCENE, ScreenOf<TutorialPage>::PATH, {}, [] {
      RestoreVolumes();
      TutorialManager::Instance()->FinishWaitingAction();
    });
  }));
  // Ended by TutorialStartEffectTrigger when the opening effect's clip is over.
  steps.emplace_back(Type::Pause);
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager&) {
    RestoreVolumes();
    // Played only after the pause because TutorialPage names no music of its own and its arrival
    // stops whatever is playing; music asked for earlier would be lost.
    AudioManager::PlayBGM(BgmNames::HomeNormal);
  }));
  Talk(steps,
       {
           {FAIRY, Face::Normal, "ねえ、大丈夫？\nアタシの声、聞こえてる？"},
           {FAIRY, Face::Serious, "もう、こんなところで寝てたら\n風邪ひいちゃうよ？"},
           {FAIRY, Face::Smiling, "うん、ちゃんと起きたね♪\nおはよう、勇者さま！"},
           {FAIRY, Face::Normal, "アタシは妖精の[ff5776]ドズズ[-]。\nキミが目を覚ますのを\nずっと待ってたんだよ。"},
           {FAIRY, Face::Normal, "この国には、英霊を呼び出して\n共に戦う[ef273a]オーブ使い[-]がいるの。"},
           {FAIRY, Face::Smiling, "キミにもきっと、その力があるはず！\nアタシにはわかるんだ♪"},
           {FAIRY, Face::Normal, "ちょうど今日、闘技場で\n[ef273a]召喚バトル[-]が開かれるんだって。"},
           {FAIRY, Face::Smiling, "キミも出てみようよ！\n闘技場はすぐそこだよ♪"},
       },
       Sheet::Hidden, Hides::Last);
  // With fromOpening set, the arena leaves its backgrounds at the start of their scroll. Without
  // it, Init would put them straight into their resting state and there would be no way in to
  // show.
  steps.push_back(GoTo<TutorialColosseumPage>({.fromOpening = true}));
  // Has to follow the move, since CurrentPage finds the arena only once it is the current page.
  // The end of the scroll resumes the manager and so ends the pause below.
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager&) {
    if (TutorialColosseumPage* arena = CurrentPage<TutorialColosseumPage>()) arena->PlayBGScrollTween();
  }));
  steps.emplace_back(Type::Pause);
  steps.emplace_back(Type::Wait, 0.5f);
  Talk(steps,
       {
           {GUIDE, Face::Normal, "ようこそ、闘技場へ！\nわたしは案内役の[526deb]アリーナ[-]です。"},
           {GUIDE, Face::Smiling, "あなたは、今日が\nはじめての召喚バトルですね？"},
           {GUIDE, Face::Normal, "召喚バトルでは、選ばれし者が\n剣を抜いて[ef273a]英霊[-]を呼び出します。"},
           {GUIDE, Face::Normal, "英霊はオーブに宿り、\nあなたと共に戦う[ef273a]仲間[-]になります。"},
           {GUIDE, Face::Smiling2, "どんな英霊が現れるかは、\n抜いてみるまでわかりません。"},
           {GUIDE, Face::Normal, "オーブが多いほど、召喚バトルでも\nドラゴン討伐でも頼りになりますよ。"},
           {GUIDE, Face::Smiling, "緊張しなくても大丈夫。\nわたしがそばで見ていますから。"},
           {GUIDE, Face::Normal, "それでは、剣の眠る\n[ef273a]召喚の間[-]へご案内しますね。"},
           {GUIDE, Face::Smiling, "こちらへどうぞ！"},
       },
       Sheet::Hidden, Hides::Last);
  steps.push_back(GoTo<GachaEffectPage>());
  // The gesture object stays off through the whole talk about the sword and is switched on again
  // in the step after it, so the sword is not drawn while the guide is still explaining.
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager&) { SetGestureActive(false); }));
  // Hides::None, because the talk runs on through the next two steps; the dialog goes with the
  // last line of the Talk after them.
  Talk(steps,
       {
           {GUIDE, Face::Normal, "これが[ef273a]選定の剣[-]です。\n英霊はこの剣に呼ばれて現れます。"},
           {GUIDE, Face::Normal, "剣を抜いた者の力に応じて、\nふさわしい英霊が応えるのです。"},
       },
       Sheet::Hidden, Hides::None);
  // The limit of 19 is part of the text and is not read from any data, so a change to the draw's
  // rule has to be made here as well.
  steps.emplace_back([] {
    return MakeLine(
        {GUIDE, Face::Normal,
         "強力すぎるとコントロールできないため[-]\n[ef273a]コストが19以下[-][633b08]の英霊が召喚されます。"},
        Sheet::Hidden, false);
  });
  Talk(steps,
       {
           {GUIDE, Face::Smiling, "さあ、[ef273a]タップかスワイプ[-]で\n剣を引き抜いてください！"},
           {FAIRY, Face::Normal, "がんばって、勇者さま！\n思いっきりいっちゃえ！"},
       },
       Sheet::Hidden, Hides::Last);
  // The alert needs the draw's component and is skipped without it, while the gesture is switched
  // on in either case.
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager&) {
    if (const Ref<NormalGachaMain> draw = World::FindComponent<NormalGachaMain>()) draw->ActiveSwipeAlert();
    SetGestureActive(true);
  }));
  // The next line congratulates the player on the unit, so this pause has to last until the draw
  // is over.
  steps.emplace_back(Type::Pause);
  // Over the drawn unit the guide's dialog stands on the lower part of its picture, clear of its name plate.
  steps.emplace_back(MakeLineAt({GUIDE, Face::Smiling2, "おめでとうございます！\n見事、英霊を呼び出せましたね。"},
                                Sheet::Hidden, false, OVER_THE_DRAWN_UNIT));
  // Given as a function because the list is built before the draw, when the unit's name can't be
  // known yet. A card labelled X gives "[ef273a]X[-]が" and the rest of the line; with no orb or no
  // card, the general word 英霊 takes the name's place and the line still reads well.
  steps.emplace_back([] {
    const Rec<UserCard> orb = User::TutorialUrOrb();
    const Rec<Card> card = orb ? orb->Card() : nullptr;
    const std::string name = card ? "[ef273a]" + card->Label + "[-]" : "[ef273a]英霊[-]";
    return MakeLineAt({GUIDE, Face::Normal, name + "が\nあなたの最初の仲間です。"}, Sheet::Hidden, false,
                      OVER_THE_DRAWN_UNIT);
  });
  steps.emplace_back(MakeLineAt({GUIDE, Face::Normal, "最後に、召喚者として\n登録をお願いします。"}, Sheet::Hidden,
                                false, OVER_THE_DRAWN_UNIT));
  // Of the four lines over the drawn unit only this one passes true, so the dialog stays up from
  // line to line and goes just before the registration page comes.
  steps.emplace_back(MakeLineAt({GUIDE, Face::Smiling2, "あなたの[ef273a]お名前[-]を\n書いてくださいね。"},
                                Sheet::Hidden, true, OVER_THE_DRAWN_UNIT));
  steps.push_back(GoTo<UserRegisterPage>());
  steps.emplace_back(Type::Pause);
  // Placed after the pause, so that NameRegister is stored only once the registration page has let
  // the script go on. tutorialData2 carries on from this point.
  steps.emplace_back(Type::Save, TutorialProgress::NameRegister);
  return steps;
}

// Can follow tutorialData1 directly or start from another page, which is why it first makes sure
// of the registration page. Two of its actions capture this, so the script object must outlive the
// steps it returns.
TutorialSteps GameTutorialScript::tutorialData2() {
  TutorialSteps steps;
  steps.push_back(Act(Type::WaitAction, [](TutorialManager& manager) {
    // Already on the page, the step must still report itself finished, or the script would wait
    // here for a scene change that never starts.
    if (PageManager::IsCurrentPage<UserRegisterPage>()) return manager.FinishWaitingAction();
    manager.changeScene(ScreenOf<UserRegisterPage>::SCENE, ScreenOf<UserRegisterPage>::PATH,
                        ScreenParams<UserRegisterPage>({}), [] { TutorialManager::Instance()->FinishWaitingAction(); });
  }));
  // The text carries the mark [user_label] and no actual name, so the list can be built without
  // looking the name up.
  steps.emplace_back(
      MakeLine({GUIDE, Face::Smiling, "「[user_label]」さん…ですね。\n素敵なお名前ですね。"}, Sheet::Shown, false));
  steps.emplace_back(MakeLine({GUIDE, Face::Smiling2, "たしかに登録しました。\nこれからよろしくお願いしますね！"},
                              Sheet::Shown, true));
  // The field helpers used below work on the current page, so they depend on this move having been
  // made.
  steps.push_back(GoTo<HomeQuestPage>());
  Talk(steps,
       {
           {FAIRY, Face::Normal, "ここはキミの[ef273a]ホーム[-]。\nいつでも帰ってこられる草原だよ。"},
           {FAIRY, Face::Smiling, "バトルの前に、草原の[ef273a]スライム[-]で\nウォーミングアップしよう！"},
           {FAIRY, Face::Normal, "スライムを倒すと、経験値と\n[ef273a]ギル[-]か[ef273a]ガチャP[-]が手に入るんだよ。"},
           {FAIRY, Face::Smiling, "画面のスライムを\n指で[ef273a]なぞって[-]みて！"},
       },
       Sheet::Shown, Hides::Last);
  // Until the first slime falls, the words and a stroking hand show what the fairy asked for; its fall takes them
  // away.
  steps.push_back(Act(Type::NoWaitAction, [this](TutorialManager&) {
    SetFieldTouch(true);
    AddTutorialObject(Template::Load(TRACE_PROMPT));
    // Ties the prompt to the next line of talk. That is why no step below deletes it, unlike the
    // swipe prompt, which is taken down by its own call.
    promptUntilNextLine = true;
  }));
  steps.emplace_back(Type::Pause);
  Talk(steps,
       {
           {FAIRY, Face::Smiling, "やったね！\nその調子だよ、勇者さま！"},
           {FAIRY, Face::Normal, "スライムは時間がたつと\nどんどん[ef273a]増えて[-]いくの。"},
           {FAIRY, Face::Normal, "となりの場所にも、たくさん\nいるみたい。行ってみよう！"},
       },
       Sheet::Shown, Hides::Last);
  // Opens the ways to the neighbouring field together: the two buttons, the change area and the
  // prompt. The step after the pause closes the same four, so anything added here needs its
  // counterpart there.
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager& manager) {
    if (HomeQuestPage* home = CurrentPage<HomeQuestPage>()) {
      home->ActiveLeftButton();
      home->ActiveRightButton();
    }
    SetFieldChangeActive(true);
    manager.ShowSwipePrompt();
  }));
  steps.emplace_back(Type::Pause);
  steps.push_back(Act(Type::NoWaitAction, [](TutorialManager& manager) {
    if (HomeQuestPage* home = CurrentPage<HomeQuestPage>()) {
      home->HideLeftButton();
      home->HideRightButton();
    }
    SetFieldChangeActive(false);
    // Field touch has been on since the first slime lesson. It is shut here so that the slimes
    // can't be cleared during the wait and the talk that follow, and is opened again for the last
    // lesson.
    SetFieldTouch(false);
    manager.DeleteSwipePrompt();
  }));
  steps.emplace_back(Type::Wait, 1.5f);
  Talk(steps,
       {
           {FAIRY, Face::Normal, "わあ、スライムがいっぱい！"},
           {FAIRY, Face::Smiling, "こんなときは、何匹かまとめて\n[ef273a]一度になぞる[-]といいよ。"},
           {FAIRY, Face::Normal, "続けて倒すほど、\n勇者さまの剣も冴えていくんだ。"},
           {FAIRY, Face::Smiling, "ぜんぶ倒しちゃおう！"},
       },
       Sheet::Shown, Hides::Last);
  steps.emplace_back(Type::Wait, 0.5f);
  // While the player clears the field, the words and a long stroke say what to do; the last slime's fall takes them
  // away.
  steps.push_back(Act(Type::NoWaitAction, [this](TutorialManager&) {
    SetFieldTouch(true);
    AddTutorialObject(Template::Load(TRACE_ALL_PROMPT));
    promptUntilNextLine = true;
  }));
  // Must last until the field is empty, since the fairy's next words say that all the slimes are
  // beaten. The wait after it leaves 1.5 seconds before she speaks.
  steps.emplace_back(Type::Pause);
  steps.emplace_back(Type::Wait, 1.5f);
  Talk(steps,
       {
           {FAIRY, Face::Smiling, "すごい！\nぜんぶ倒しちゃった！"},
           {FAIRY, Face::Smiling, "これでウォーミングアップは\nばっちりだね♪"},
       },
       Sheet::Shown, Hides::Last);
  return steps;
}

}  // namespace olvane
