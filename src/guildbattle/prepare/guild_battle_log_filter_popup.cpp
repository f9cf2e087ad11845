/*
 * Keeps on/off flags for the kinds of log entry, lets buttons flip them, and hands the outcome to
 * the log page as one filter. The named Switch methods lead into SwitchTarget and SwitchKind,
 * which work on two arrays that Awake fills with pointers to the flags and to their widgets.
 * Nothing reaches the page until OnClickDecide calls the delegate that Init took from the
 * arguments. A flag and its widgets change together in one method, so setting a flag alone would
 * leave the picture behind.
 */
#include <array>

#include "engine/input/touch_area.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guildbattle/prepare/guild_battle_log_page.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Which entries of a battle log to show: two groups, skills by whose and by kind, and dragon breaks by whose. At
// least one of each always stays on. It is hidden when closed, so that it keeps the choice until the page is left.
class GuildBattleLogFilterPopup : public BasePopup {
  COMPONENT(GuildBattleLogFilterPopup, BasePopup);

 public:
  // Sprite names are made of a prefix and a status: "btn_all_" with "on" gives "btn_all_on", and
  // "bg_check_" with "off" gives "bg_check_off".
  static constexpr auto SPRITE_ALL_CHANGE_BUTTON = "btn_all_";
  static constexpr auto SPRITE_CHECK_BOX = "bg_check_";
  static constexpr auto SPRITE_BUTTON_STATUS_ON = "on";
  static constexpr auto SPRITE_BUTTON_STATUS_OFF = "off";
  static constexpr Color COLOR_BUTTON_ON = Color::White();
  static constexpr Color COLOR_BUTTON_OFF = Color::Gray();

  void Init(Params param) override { setFilterDelegate = ArgsOf<GuildBattleLogFilterPopup>(param).setFilterDelegate; }

  void SwitchSkillAll() {
    // The skill group can be turned only while the dragon-break group is on, and SwitchHeartAll
    // holds the reverse, so both can't be off together. The single flags are left as they are, so
    // turning the group on again brings back the earlier choice.
    if (!isDisplayHeartAll) return;
    isDisplaySkillAll = !isDisplaySkillAll;
    skillAllChangeButton->SetSprite(std::string(SPRITE_ALL_CHANGE_BUTTON) + Status(isDisplaySkillAll));
    const Color group = Tint(isDisplaySkillAll);
    for (int i = 0; i < 3; ++i) {
      targets[i].box->SetColor(group);
      targets[i].label->SetColor(group);
      targets[i].collider->SetEnabled(isDisplaySkillAll);
    }
    for (Kind& kind : kinds) {
      kind.offLabel->SetColor(group);
      // A kind is bright only if both its group and its own flag are on. When the group comes
      // back, a kind that was off stays grey.
      const Color own = Tint(isDisplaySkillAll && *kind.on);
      kind.button->SetColor(own);
      kind.label->SetColor(own);
      // With the group off its buttons take no touches, matching the group test in SwitchKind.
      kind.collider->SetEnabled(isDisplaySkillAll);
    }
  }

  void SwitchHeartAll() {
    if (!isDisplaySkillAll) return;
    isDisplayHeartAll = !isDisplayHeartAll;
    heartAllChangeButton->SetSprite(std::string(SPRITE_ALL_CHANGE_BUTTON) + Status(isDisplayHeartAll));
    for (int i = 3; i < 6; ++i) {
      targets[i].box->SetColor(Tint(isDisplayHeartAll || !*targets[i].on));
      targets[i].label->SetColor(Tint(isDisplayHeartAll));
      targets[i].collider->SetEnabled(isDisplayHeartAll);
    }
  }

  void SwitchOwnSkill() { SwitchTarget(0); }
  void SwitchAllySkill() { SwitchTarget(1); }
  void SwitchEnemySkill() { SwitchTarget(2); }
  void SwitchOwnHeart() { SwitchTarget(3); }
  void SwitchAllyHeart() { SwitchTarget(4); }
  void SwitchEnemyHeart() { SwitchTarget(5); }
  void SwitchFrontMagic() { SwitchKind(0); }
  void SwitchFrontAssault() { SwitchKind(1); }
  void SwitchFrontHeal() { SwitchKind(2); }
  void SwitchBackAssault() { SwitchKind(3); }
  void SwitchBackYell() { SwitchKind(4); }
  void SwitchBackShoot() { SwitchKind(5); }

  void OnClickDecide() {
    // Each flag counts only with its group. If the skill group is off, all nine skill fields go
    // out false, though the flags themselves keep the player's choice for the next opening.
    GuildBattleLogPage::FilterParam f;
    f.OwnSkill = isDisplayOwnSkill && isDisplaySkillAll;
    f.AllySkill = isDisplayAllySkill && isDisplaySkillAll;
    f.EnemySkill = isDisplayEnemySkill && isDisplaySkillAll;
    f.FrontMagic = isDisplayFrontMagic && isDisplaySkillAll;
    f.FrontAssault = isDisplayFrontAssault && isDisplaySkillAll;
    f.FrontHeal = isDisplayFrontHeal && isDisplaySkillAll;
    f.BackAssault = isDisplayBackAssault && isDisplaySkillAll;
    f.BackYell = isDisplayBackYell && isDisplaySkillAll;
    f.BackShoot = isDisplayBackShoot && isDisplaySkillAll;
    f.OwnHeart = isDisplayOwnHeart && isDisplayHeartAll;
    f.AllyHeart = isDisplayAllyHeart && isDisplayHeartAll;
    f.EnemyHeart = isDisplayEnemyHeart && isDisplayHeartAll;
    if (setFilterDelegate) setFilterDelegate(f);
    OnClickClose();
  }

  void OnClickReset() {
    // The groups come first, because SwitchTarget and SwitchKind do nothing while their group is
    // off. The two calls work in this order from any state: if the skill group is off the
    // dragon-break group must be on, and by the second call the skill group is on. The page's
    // filter does not change until the player decides.
    if (!isDisplaySkillAll) SwitchSkillAll();
    if (!isDisplayHeartAll) SwitchHeartAll();
    for (int i = 0; i < 3; ++i) {
      // Goes through the switch, so that the widgets follow the flag. It can't be refused: a
      // target that is off means another of its three is on.
      if (!*targets[i].on) SwitchTarget(i);
    }
    for (int i = 0; i < 6; ++i) {
      if (!*kinds[i].on) SwitchKind(i);
    }
    for (int i = 3; i < 6; ++i) {
      if (!*targets[i].on) SwitchTarget(i);
    }
  }

  void OnClickClose() override { Object()->SetActive(false); }

 private:
  struct Target {
    // Points at one of the popup's own flags below, so the arrays are valid only for this object.
    bool* on;
    Ref<TouchArea> collider;
    Ref<Sprite> box;
    Ref<Label> label;
  };
  struct Kind {
    bool* on;
    Ref<TouchArea> collider;
    Ref<Sprite> button;
    Ref<Sprite> label;
    Ref<Sprite> offLabel;
  };

  static const char* Status(bool on) { return on ? SPRITE_BUTTON_STATUS_ON : SPRITE_BUTTON_STATUS_OFF; }
  static Color Tint(bool on) { return on ? COLOR_BUTTON_ON : COLOR_BUTTON_OFF; }

  void Awake() override {
    // The results are used at once without a test, so each id named below must exist in the layout
    // and carry that component.
    const auto collider = [this](const char* id) { return Object()->FindById(id)->Get<TouchArea>(); };
    const auto sprite = [this](const char* id) { return Object()->FindById(id)->Get<Sprite>(); };
    const auto label = [this](const char* id) { return Object()->FindById(id)->Get<Label>(); };
    targets = {Target{&isDisplayOwnSkill, collider("skillOwnTargetCollider"), sprite("skillOwnTargetCheckBox"),
                      label("skillOwnTargetLabel")},
               Target{&isDisplayAllySkill, collider("skillAllyTargetCollider"), sprite("skillAllyTargetCheckBox"),
                      label("skillAllyTargetLabel")},
               Target{&isDisplayEnemySkill, collider("skillEnemyTargetCollider"), sprite("skillEnemyTargetCheckBox"),
                      label("skillEnemyTargetLabel")},
               Target{&isDisplayOwnHeart, collider("heartOwnTargetCollider"), sprite("heartOwnTargetCheckBox"),
                      label("heartOwnTargetLabel")},
               Target{&isDisplayAllyHeart, collider("heartAllyTargetCollider"), sprite("heartAllyTargetCheckBox"),
                      label("heartAllyTargetLabel")},
               Target{&isDisplayEnemyHeart, collider("heartEnemyTargetCollider"), sprite("heartEnemyTargetCheckBox"),
                      label("heartEnemyTargetLabel")}};
    // The four widget ids come from one name: "frontHeal" gives frontHealButtonCollider,
    // frontHealButton, frontHealLabel and frontHealLabelOff.
    const auto kind = [&](bool* on, const std::string& name) {
      return Kind{on, collider((name + "ButtonCollider").c_str()), sprite((name + "Button").c_str()),
                  sprite((name + "Label").c_str()), sprite((name + "LabelOff").c_str())};
    };
    // The order is the index that SwitchFrontMagic to SwitchBackShoot pass, 0 to 5. Moving an
    // entry here without them would make a button flip another kind.
    kinds = {kind(&isDisplayFrontMagic, "frontMagic"), kind(&isDisplayFrontAssault, "frontAssault"),
             kind(&isDisplayFrontHeal, "frontHeal"),   kind(&isDisplayBackAssault, "backAssault"),
             kind(&isDisplayBackYell, "backYell"),     kind(&isDisplayBackShoot, "backShoot")};
  }

  // A skill target (0 to 2) needs the skill group and another target on; a dragon-break one (3 to 5) likewise.
  void SwitchTarget(int index) {
    const int first = index < 3 ? 0 : 3;
    if (!(index < 3 ? isDisplaySkillAll : isDisplayHeartAll)) return;
    bool otherOn = false;
    // Looks at the other two of the same three: for index 4 that is 3 and 5. If both are off the
    // tap is ignored, since it could only turn off the last one.
    for (int i = first; i < first + 3; ++i) otherOn |= i != index && *targets[i].on;
    if (!otherOn) return;
    Target& target = targets[index];
    *target.on = !*target.on;
    target.box->SetSprite(std::string(SPRITE_CHECK_BOX) + Status(*target.on));
    // Taken again after the change, as the on and off pictures may differ in size.
    target.box->UseNaturalSize();
  }

  void SwitchKind(int index) {
    if (!isDisplaySkillAll) return;
    bool otherOn = false;
    // The six kinds form one group with no split between front and back, so a single back kind is
    // enough to let all the front ones go off.
    for (int i = 0; i < 6; ++i) otherOn |= i != index && *kinds[i].on;
    if (!otherOn) return;
    Kind& kind = kinds[index];
    *kind.on = !*kind.on;
    kind.button->SetColor(Tint(*kind.on));
    kind.label->SetColor(Tint(*kind.on));
    // The off label is shown just when the kind is off, on top of the grey tint.
    kind.offLabel->Object()->SetActive(!*kind.on);
  }

  Wired<Sprite> skillAllChangeButton{this, "skillAllChangeButton"};
  Wired<Sprite> heartAllChangeButton{this, "heartAllChangeButton"};
  std::array<Target, 6> targets{};
  std::array<Kind, 6> kinds{};
  bool isDisplaySkillAll = true;
  bool isDisplayHeartAll = true;
  bool isDisplayOwnSkill = true;
  bool isDisplayAllySkill = true;
  bool isDisplayEnemySkill = true;
  bool isDisplayFrontMagic = true;
  bool isDisplayFrontAssault = true;
  bool isDisplayFrontHeal = true;
  bool isDisplayBackAssault = true;
  bool isDisplayBackYell = true;
  bool isDisplayBackShoot = true;
  bool isDisplayOwnHeart = true;
  bool isDisplayAllyHeart = true;
  bool isDisplayEnemyHeart = true;
  Callback<void(GuildBattleLogPage::FilterParam)> setFilterDelegate{this};
};

DEFINE_COMPONENT(GuildBattleLogFilterPopup,
                 ACTIONS(SwitchSkillAll, SwitchOwnSkill, SwitchAllySkill, SwitchEnemySkill, SwitchFrontMagic,
                         SwitchFrontAssault, SwitchFrontHeal, SwitchBackAssault, SwitchBackYell, SwitchBackShoot,
                         SwitchHeartAll, SwitchOwnHeart, SwitchAllyHeart, SwitchEnemyHeart, OnClickDecide,
                         OnClickReset));

}  // namespace olvane
