#pragma once

#include <cstddef>

#include "base/rec.h"
#include "common/makeover_popup.h"
#include "engine/content/template.h"

namespace olvane {

class BannerCtrl;
class Label;
class Table;
struct ILetter;

// One line of the news popup.
class NewsListItemCtrl : public Component {
  COMPONENT(NewsListItemCtrl, Component);

 public:
  void Init(const Rec<ILetter>& letter, std::function<void(Rec<ILetter>)> action);
  void InitCustom(const std::string& text, std::function<void()> action);

 private:
  void OnClickLetter() { onClick(); }

  Wired<Label> label{this, "label"};
  Callback<void()> onClick{this};
};

// The unread notices, each of which leads to the page that it is about.
class NewsPopup : public MakeoverPopup {
  COMPONENT(NewsPopup, MakeoverPopup);

 public:
  // The entry of the boss that the player summoned and someone else felled.
  static constexpr auto FELLED_BOSS = "召喚した英霊が討伐されました";

  void Init(Params param) override { Fill(); }
  void OnClickClose() override { FadeOut(); }

 private:
  static constexpr int VISIBLE = 0;
  // Of the letters that the player holds.
  static constexpr std::size_t MAX_LETTERS = 100;
  static constexpr int INVISIBLE = 1;

  Routine Fill();
  Ref<NewsListItemCtrl> AddItem();
  static void OnClickLetter(const Rec<ILetter>& letter);
  Routine OnClickGoRaidBattleResult();
  void FadeOut();
  void EndFadeOut() { Close(); }

  Wired<Table> table{this, "table"};
  Wired<BannerCtrl> bannerCtrl{this, "banner"};
  Template itemTemplate;
};

}  // namespace olvane
