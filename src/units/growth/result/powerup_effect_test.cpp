/*
 * Turns the panel's choices into a made-up outcome and plays the result page with it. Click
 * handlers store one choice and call ShowChoices, which repaints everything from the fields.
 * OnClickRun then builds an orb or a dragon outcome from the first rows of the tables, hides the
 * panel's root and starts the page. Gains are fixed amounts scaled by the chosen counts, while
 * skills and medals are drawn at random.
 */
#include "units/growth/result/powerup_effect_test.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/random.h"
#include "engine/controls/button.h"
#include "engine/scene/component_class.h"
#include "engine/widgets/label.h"
#include "framework/debug.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "shell/pickers/picker.h"
#include "units/growth/result/powerup_effect_page.h"

namespace olvane {

namespace {

using enum POWERUP_TYPE;

constexpr float DIMMED_ALPHA = 0.3f;
constexpr float GAUGE_BEFORE = 0.1f;
constexpr int STATUS_BEFORE = 1500;
constexpr int STATUS_PER_LEVEL = 500;
constexpr int SKILL_GAIN = 99;
constexpr int SKILLS_WITHOUT_GAIN = 3;
constexpr int CAP_GAIN = 10;
constexpr int MAX_MEDALS = 99;
constexpr int MAX_SKILL_DRAWS = 101;

// Each kind has a chance of one in ten, and the last one takes the rest.
Rec<UserCardSkill> SearchSkill() {
  using enum Skill::KIND;
  constexpr std::array kinds = {Assault, Magic, Heal, Backup, Shoot, Yell, FrontReactive};
  // A drawn kind may have no owned skill, so it draws again up to a limit. Running out is logged
  // and gives null.
  for (int draw = 0; draw < MAX_SKILL_DRAWS; ++draw) {
    // Dividing by ten gives the index and min holds it within the list: a draw of 34 gives index
    // 3, Backup, and one of 85 gives 8, which is cut to 6, FrontReactive.
    const Skill::KIND kind = kinds[std::min<std::size_t>(Random::Range(0, 100) / 10, kinds.size() - 1)];
    const Rec<UserCardSkill> found = UserCardSkill::First(
        [kind](const UserCardSkill& row) { return row.Skill() && row.Skill()->KindEnum() == kind; });
    if (found) return found;
  }
  Debug::LogError("スキルがないよ！");
  return nullptr;
}

PowerupStatus EvenStatus(int value) { return {value, value, value, value}; }

}  // namespace

DEFINE_COMPONENT(PowerupEffectTest, ACTIONS(OnClickType, OnClickSuccess, OnClickMedal, OnClickRun),
                 ACTIONS(OnClickFeedCount, OnClickLevelupCount, OnClickSkillupCount));

void PowerupEffectTest::OnClickType(POWERUP_TYPE type) {
  powerupType = type;
  ShowChoices();
}

void PowerupEffectTest::OnClickSuccess(bool big) {
  isBigSuccess = big;
  ShowChoices();
}

void PowerupEffectTest::OnClickMedal(bool get) {
  isMedalGet = get;
  ShowChoices();
}

// Serves the three count buttons through a pointer to the field to set. The entries run from least
// to most, both included.
void PowerupEffectTest::Pick(int PowerupEffectTest::* choice, int least, int most) {
  std::vector<std::string> entries;
  for (int value = least; value <= most; ++value) entries.push_back(ToText(value));
  Picker::show(entries, Bind(this, [this, choice, least](std::int64_t position) {
                 Debug::Log(Concat("callback ", position));
                 // The picker reports a position, not a value. With least 1, position 3 means 4;
                 // with least 0, it means 3.
                 this->*choice = least + static_cast<int>(position);
                 if (Alive()) ShowChoices();
               }));
}

void PowerupEffectTest::ShowChoices() {
  // Marks the chosen type by comparing node names with the enum's name, so a marker must be named
  // exactly as its type.
  for (const Ref<SceneObject>& marker : typeMarkers) marker->SetActive(marker->Name() == EnumName(powerupType));

  const bool canBeBig = PowerupEffectPage::CanBeBigSuccess(powerupType);
  // Drops a big success that the new type cannot have. It comes before the success markers are
  // set, and OnClickRun later relies on the corrected value.
  if (!canBeBig) isBigSuccess = false;
  successFrame->SetAlpha(canBeBig ? 1 : DIMMED_ALPHA);
  successTrigger_Normal->SetEnabled(canBeBig);
  successTrigger_Big->SetEnabled(canBeBig);
  success_Normal->SetActive(!isBigSuccess);
  success_Big->SetActive(isBigSuccess);

  feedCountLabel->SetText(Concat(feedCount, "個"));
  levelupCountLabel->SetText(Concat("+", levelupCount));
  levelupCountColor->SetActive(levelupCount > 0);
  skillupCountLabel->SetText(Concat(skillupCount, "個"));
  skillupCountColor->SetActive(skillupCount > 0);
  medalNoneColor->SetActive(!isMedalGet);
  medalGetColor->SetActive(isMedalGet);
}

// Finds the page as a sibling of this panel, so both must share a parent.
Routine PowerupEffectTest::OnClickRun() {
  const Ref<SceneObject> pageObject = Object()->Parent()->Find("PowerupEffectPage");
  pageObject->SetActive(true);
  const Ref<PowerupEffectPage> page = pageObject->Get<PowerupEffectPage>();

  // The types that need a dragon outcome. A type missing here gets an orb outcome.
  const bool isDragon = powerupType == DragonByDragon || powerupType == DragonByItem || powerupType == DragonHeartUp ||
                        powerupType == BurstDragon;
  const ChangeParams param = std::make_shared<Params>(ScreenParams<PowerupEffectPage>(
      {.outcome = std::make_shared<const PowerupEffectParam>(isDragon ? MakeDragonOutcome() : MakeOrbOutcome())}));
  // Hides only the child that holds the controls, not the panel's own object, whose routine is
  // still running.
  Object()->Find("Root")->SetActive(false);
  // BeforeInit has to finish before Init is called with the same parameters.
  co_await page->BeforeInit(param);
  page->Init(*param);
}

// Needs at least one owned card and one card in the tables. The owned orb and the card shown as
// its feed are picked separately and need not match.
PowerupEffectParam PowerupEffectTest::MakeOrbOutcome() const {
  const Rec<UserCard> orb = UserCard::First();
  const Rec<Card> master = Card::First();
  // The same card repeated, once for each feed chosen.
  const RecList<Card> feeds(feedCount, master);
  PowerupEffectParam outcome;
  switch (powerupType) {
    case PowerupByItem: outcome.InitPowerupByItem(orb, Item::First(), isBigSuccess, MakeLevelGain()); break;
    case SkillupItem: outcome.InitSkillup(orb, Item::First(), MakeSkillUps()); break;
    case Inherit:
      outcome.InitInherit(orb, Item::First(), SearchSkill()->Skill(), orb->ExpSliderValue(), DrawMedals());
      break;
    case Evol: {
      const RecList<Card> line = master->EvolCards();
      // Evolves straight to the last card of the line, which must not be empty.
      outcome.InitEvol(orb, master, line.at(line.size() - 1), feeds, MakeLevelGain(), MakeSkillUps(), DrawMedals());
      break;
    }
    // Makes up an old cap ten below the orb's present level: an orb at level 60 is given 50.
    case BurstCard: outcome.InitBurstCard(orb, orb->Level - CAP_GAIN, orb->ExpSliderValue()); break;
    // Types without a case of their own play as a power-up by card.
    default: outcome.InitPowerupByCard(orb, feeds, isBigSuccess, MakeLevelGain(), MakeSkillUps(), DrawMedals());
  }
  return outcome;
}

PowerupEffectParam PowerupEffectTest::MakeDragonOutcome() const {
  const Rec<UserBeast> dragon = UserBeast::First();
  const Rec<Beast> master = Beast::First();
  const RecList<Beast> line = master->EvolBeasts();
  // One evolution step is always gained, whatever the panel says, and the gauge starts at a tenth.
  const PowerupEffectParam::EvolGain evolution{master, line.at(line.size() - 1), 1, GAUGE_BEFORE};
  // Only whether the skill count is above zero matters here; a count of 5 gives the same heart
  // gain as 1.
  const HeartUp heartUp{UserBeastHeart::First(), UserBeastSubbreak::First(), skillupCount > 0 ? SKILL_GAIN : 0};
  PowerupEffectParam outcome;
  switch (powerupType) {
    case DragonByItem:
      outcome.InitDragonByItem(dragon, Item::First(), isBigSuccess, evolution, MakeLevelGain(), heartUp);
      break;
    case DragonHeartUp: outcome.InitDragonHeartUp(dragon, master, Item::First(), heartUp); break;
    case BurstDragon:
      outcome.InitBurstDragon(dragon, dragon->Level - CAP_GAIN, dragon->ExpSliderValue(),
                              dragon->EvolStepExpSliderValue());
      break;
    default:
      outcome.InitDragonByDragon(dragon, RecList<Beast>(feedCount, master), isBigSuccess, evolution, MakeLevelGain(),
                                 heartUp, DrawMedals());
  }
  return outcome;
}

// The four values rise together. Three levels turn 1500 into 3000, and no level leaves before and
// after equal.
PowerupEffectParam::LevelGain PowerupEffectTest::MakeLevelGain() const {
  return {levelupCount, GAUGE_BEFORE, EvenStatus(STATUS_BEFORE),
          EvenStatus(STATUS_BEFORE + levelupCount * STATUS_PER_LEVEL)};
}

PowerupEffectParam::SkillUps PowerupEffectTest::MakeSkillUps() const {
  // A count of zero still makes three entries, with a gain of 0, so rows without a gain can be
  // looked at too. A count of 2 makes two entries with a gain of 99.
  PowerupEffectParam::SkillUps skillUps(skillupCount > 0 ? skillupCount : SKILLS_WITHOUT_GAIN);
  // A skill is drawn afresh for each entry, so the same one may come up twice.
  for (SkillUp& entry : skillUps) entry = {SearchSkill(), skillupCount > 0 ? SKILL_GAIN : 0};
  return skillUps;
}

// Zero means that no medal was won. The draw starts at 1, so a chosen medal is never mistaken for
// none.
int PowerupEffectTest::DrawMedals() const { return isMedalGet ? Random::Range(1, MAX_MEDALS + 1) : 0; }

}  // namespace olvane
