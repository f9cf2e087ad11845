#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "social/decoration_util.h"

namespace olvane {

class Texture;
struct GuildTrophy;
struct Title;
struct Trophy;
struct UserTitle;

// Draws one medal: the downloaded picture in the template of its family, with its placing, its edition and its glows.
// Place "SelectDecoration/DecorationCtrl" under a root and call `Init`; the medal is built once its picture is in.
class DecorationCtrl : public Component {
  COMPONENT(DecorationCtrl, Component);

 public:
  static constexpr auto TEMPLATE = "Prefab/SelectDecoration/DecorationCtrl";
  static constexpr auto NAME_EVENT_TITLE = ".{0},";

  // Places a new control under `parent`.
  static Ref<DecorationCtrl> Create(const Ref<SceneObject>& parent);

  // `hideEffect` keeps off the glows that a family switches.
  void Init(const Rec<UserTitle>& userTitle, bool hideEffect);
  void Init(const Rec<GuildTrophy>& guildTrophy, bool hideEffect);
  void Init(const Rec<Trophy>& trophy, int placing, bool hideEffect);

 private:
  Routine LoadTitle(Rec<Title> title, int placing, bool hideEffect);
  Routine LoadTrophy(Rec<Trophy> trophy, int placing, bool hideEffect);

  template <class Medal>
  void Build(const Rec<Medal>& medal, bool isTitle, std::shared_ptr<Texture> texture, int placing, bool hideEffect);
  Ref<class DecorationItem> Instantiate(const DecorationUtil::DecorationSetting& setting,
                                        const std::shared_ptr<Texture>& texture);
  void BuildLeague(const std::optional<DecorationUtil::DecorationSetting>& setting,
                   const std::shared_ptr<Texture>& texture, int eventNumber, bool hideEffect);
  void BuildPlain(const std::shared_ptr<Texture>& texture);
};

}  // namespace olvane
