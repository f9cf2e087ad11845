/*
 * Builds the guide's spoken lines for three productions: the unions' distribution, a battle's
 * result and the final result. Each function returns a new list of one or two stories made by
 * Line, which fixes the speaker, face, side and markup in one place. Nothing is kept between
 * calls.
 */
#include "events/region/event_story.h"

#include "base/format.h"

namespace olvane::RegionBattle {
namespace {

Story Line(const std::string& text) {
  return Story(Story::CHARA::Devil, Story::Face::Smiling, Story::CHARA_POS::Left, "[633b08]" + text + "[-]", true,
               true);
}

}  // namespace

std::vector<Story> EventStory::GuildRegionUnionDistributeStory1() {
  return {Line("ワガハイが考案した血湧き肉踊る\nバトルイベントの開催ニャ！")};
}
std::vector<Story> EventStory::GuildRegionUnionDistributeStory2() {
  return {Line("オマエ達には3つの『ユニオン』に\n分かれて戦ってもらうニャ！")};
}
std::vector<Story> EventStory::GuildRegionUnionDistributeStory3() {
  return {Line("さっそく気になる\n所属ユニオンの発表ニャ！")};
}
std::vector<Story> EventStory::GuildRegionUnionDistributeStory4(const std::string& unionName) {
  return {Line(Format("{0}に決定ニャ！\nメンバーと協力して勝利を目指すのニャ！", unionName))};
}
std::vector<Story> EventStory::GuildRegionBattleResultStory1() { return {Line("お待ちかねの結果発表ニャ！")}; }
std::vector<Story> EventStory::GuildRegionBattleResultStory2(int rank) {
  return {Line(Format("オマエ達のユニオンは{0}位だニャ！", rank))};
}
std::vector<Story> EventStory::GuildRegionBattleResultStory3() {
  return {
      Line("最終戦が終わるまで何が起こるか\nわからないのがユニオンバトルだニャ！\n次の召喚バトルもがんばるのニャ〜！")};
}
// The second line stops short of a name. GuildRegionFinalResultStory2 gives it, and the controller
// plays another clip between the two, so they can't be merged into one list.
std::vector<Story> EventStory::GuildRegionFinalResultStory1() {
  return {Line("最終結果の発表ニャ！\nどのユニオンが優勝するのか\nワガハイもドッキドキだニャ！"),
          Line("栄えある優勝ユニオンはーーーーーー！")};
}
std::vector<Story> EventStory::GuildRegionFinalResultStory2(const std::string& unionName) {
  return {Line(Format("{0}だニャ！\nおめでとニャ！", unionName))};
}
std::vector<Story> EventStory::GuildRegionFinalResultStory3() {
  return {Line("最終順位はこの通りだニャ！"),
          Line("オマエ達よく戦ったニャ！\nワガハイも大満足ニャ！\n次の開催を楽しみに待つと良いニャ〜！")};
}

}  // namespace olvane::RegionBattle
