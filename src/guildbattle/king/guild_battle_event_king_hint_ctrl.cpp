/*
 * Plays one hint as a timed sequence: the guide enters, the balloon opens with its text and,
 * unless the hint is to stay, both leave and the object is destroyed. Play and PlayAndStay share
 * playStoryImpl and differ only in isStay. A passing hint lasts 4.2 seconds after its delay: 0.5 +
 * 3 + 0.2 + 0.5.
 */
#include "guildbattle/king/guild_battle_event_king_hint_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

constexpr float ENTER_SECONDS = 0.5f;
constexpr float READ_SECONDS = 3;
constexpr float CLOSE_SECONDS = 0.2f;
constexpr float LEAVE_SECONDS = 0.5f;

}  // namespace

DEFINE_COMPONENT(GuildBattleEventKingHintCtrl);

Routine GuildBattleEventKingHintCtrl::Play(std::string text, float delay) {
  return playStoryImpl(std::move(text), delay);
}

Routine GuildBattleEventKingHintCtrl::PlayAndStay(std::string text, float delay) {
  isStay = true;
  return playStoryImpl(std::move(text), delay);
}

Routine GuildBattleEventKingHintCtrl::playStoryImpl(std::string text, float delay) {
  // Taken once and kept: the balloon's show and hide, in the order of the template.
  if (balloonTweens.empty()) balloonTweens = balloon->Object()->GetAll<Tweener>();
  story = std::move(text);
  label->SetText("");
  co_await Seconds(delay);

  guide->SetActive(true);
  co_await Seconds(ENTER_SECONDS);
  balloon->Object()->SetActive(true);
  // The tweens are found by position, so the template needs the show tween first and the hide
  // tween second; at() throws if one is missing.
  balloonTweens.at(VISIBLE)->Replay();
  label->SetText(story);
  // Returns before onEndStory, so the owner must remove a hint that stays.
  if (isStay) co_return;

  co_await Seconds(READ_SECONDS);
  balloonTweens.at(INVISIBLE)->Replay();
  co_await Seconds(CLOSE_SECONDS);
  guide->SetTrigger("out");
  co_await Seconds(LEAVE_SECONDS);
  onEndStory();
}

void GuildBattleEventKingHintCtrl::onEndStory() { Object()->Destroy(); }

void GuildBattleEventKingHintCtrl::OnEnable() {
  // Skipped on the first enable, which comes before Start.
  if (initialized) guide->Play("stand_bake");
}

void GuildBattleEventKingHintCtrl::OnDisable() {
  // A hint disabled before its text was written has the whole text when seen again.
  if (label && label->Text() != story) label->SetText(story);
}

}  // namespace olvane
