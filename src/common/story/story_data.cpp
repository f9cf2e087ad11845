/*
 * Holds the dialog of the mini tutorials and turns it into story entries. Each script function
 * returns its lines in speaking order; the builder gives them a common place and options, marks
 * the last spoken line and appends the entry for the closing picture. The whole table is built at
 * the first request, and callers get copies of its lists. The texts carry markup that Story
 * resolves later: colour codes, which are typed as one step, and the placeholder for the player's
 * label.
 */
#include "common/story/story_data.h"

#include <map>

#include "base/format.h"
#include "base/per_run.h"
#include "model/masters/global_setting.h"

namespace olvane {
namespace {

using enum Story::CHARA;
using enum Story::Face;

// Holds just what differs from line to line; BuildTutorials sets the position and the options
// alike for all. Colour codes in the text must be eight characters with lower-case hex digits, or
// Story types them out one character at a time.
struct Line {
  Story::CHARA speaker;
  Story::Face face;
  std::string text;
};
using Script = std::vector<Line>;

// Each slime hunted brings a fang, and a dragon battle's rewards bring more.
constexpr char FANGS_FROM_BATTLES[] =
    "[633b08]牙はスライムやドラゴンをたおせば手に入るニャ。\nせっせと集めてくるのニャ。[-]";

// Offers both bargains: gil and fangs for stronger slimes, fangs alone for a better egg drop rate.
// SlimeLevelupTutorialStory and DragonDropRateTutorialStory each explain one of them, so a change
// of terms has to be made here and there.
Script DevilTutorialStory() {
  return {
      {Devil, Normal, "[633b08]ソコのオマエ、\nイイ話があるんだが聞いて行かないか\nニャ？[-]"},
      {Devil, Normal,
       "[633b08]ワガハイは[7e4dc8]魔王[-]。\nスライムもドラゴンも、\nみーんなワガハイの言いなりニャ。[-]"},
      {Devil, Smiling, "[633b08]オマエ、もっと[fe8900]ギル[-]が欲しいって\n顔をしてるニャ？[-]"},
      {Devil, Smiling, "[633b08]かくさなくてもイイのニャ。\n欲ばりなヤツは大好きニャ！[-]"},
      {Devil, Normal,
       "[633b08]取り引きはカンタンニャ。\n[ef273a]ギル[-]と[ef273a]ドラゴンの牙[-]をよこせば、\n草原のスライムに魔力を分けてやるニャ。[-]"},
      {Devil, Smiling,
       "[633b08]レベルの上がったスライムは\n[ef273a]もっとたくさんのギル[-]を\n落とすようになるのニャ！[-]"},
      {Devil, Smiling, "[633b08]それだけじゃニャいぞ。\nドラゴンにも話をつけてやるニャ。[-]"},
      {Devil, Normal, "[633b08]ドラゴンをたおすと、たまに\n[fe8900]卵[-]を落とすのは知ってるニャ？[-]"},
      {Devil, Smiling,
       "[633b08]こっちは[ef273a]ドラゴンの牙[-]だけでいいニャ。\n[ef273a]卵ドロップ率[-]もぐーんとアップニャ！[-]"},
      {Devil, Normal, FANGS_FROM_BATTLES},
      {Devil, Smiling, "[633b08]いつでも待ってるニャ。\nニャーッハッハッハ！[-]"},
  };
}

// The rules of the hunt are fixed words here: the four strongest orbs, one helper, damage that
// lasts until the dragon flees, a bonus for friends who fought recently. If one of them changes,
// its line must be edited by hand.
Script BossTutorialStory() {
  return {
      {Dozuzu, Normal, "[633b08]大変！\n近くで[7e4dc8]ドラゴン[-]が見つかったみたい。[-]"},
      {Dozuzu, Smiling, "[633b08]でもキミならきっと大丈夫♪\n[ef273a]ドラゴン討伐[-]のやり方を教えるね。[-]"},
      {Dozuzu, Normal, "[633b08]討伐には、キミのオーブの中から\n[ef273a]いちばん強い4体[-]が出かけるの。[-]"},
      {Dozuzu, Normal, "[633b08]それから[ef273a]助っ人を1人[-]\n連れて行けるんだよ。[-]"},
      {Dozuzu, Smiling, "[633b08]強い助っ人を選べば、\n討伐はぐっと楽になるよ♪[-]"},
      {Dozuzu, Normal, "[633b08]ドラゴンをたおすと\n[fe8900]ドラゴンの牙[-]がもらえるの。[-]"},
      {Dozuzu, Normal,
       "[633b08]負けちゃっても、与えたダメージは\nドラゴンが逃げるまで残るから、\nこわがらずに挑戦してね。[-]"},
      {Dozuzu, Smiling, "[633b08]討伐に成功すると、\n[fe8900]ドラゴンの卵[-]が\n手に入ることもあるんだよ♪[-]"},
      {Dozuzu, Normal, "[633b08]少し前にドラゴンと戦った\nフレンドがいると\n[ef273a]共闘ボーナス[-]がつくの。[-]"},
      {Dozuzu, Smiling, "[633b08]フレンドが多いほど\nダメージがぐんと上がるよ！[-]"},
      {Dozuzu, Smiling, "[633b08]準備はいい？\nそれじゃあ、行ってみよう♪[-]"},
  };
}

// Describes a board on which cleared missions unlock new ones, while MissionTutorialStory
// describes daily, weekly and event missions. The greeting's placeholder stays in the table and is
// replaced when the line's text is asked for, so the stored script does not depend on the player.
Script OldMissionTutorialStory() {
  return {
      {Arena, Smiling, "[633b08]ようこそ、[user_label]さん。\nこちらは[ef273a]ミッションボード[-]です。[-]"},
      {Arena, Normal, "[633b08]街のみなさんからの依頼が\nここに張り出されています。[-]"},
      {Arena, Normal, "[633b08]ミッションをクリアすると、\n[ef273a]難易度に応じた報酬[-]をお渡しします。[-]"},
      {Arena, Smiling2, "[633b08]むずかしいミッションほど\n[fe8900]豪華な報酬[-]になるんですよ！[-]"},
      {Arena, Sorry, "[633b08]ただ、申し訳ありません…。\nはじめからすべての依頼は\nご紹介できない決まりなんです。[-]"},
      {Arena, Normal, "[633b08]ミッションをクリアすると、\n[ef273a]新しいミッションが解放[-]されます。[-]"},
      {Arena, Smiling, "[633b08]まずは簡単なものから\n始めてみてくださいね。[-]"},
      {Arena, Normal, "[633b08]困ったときは、いつでも\nこのボードを見に来てください。[-]"},
      {Arena, Smiling2, "[633b08]あなたのミッションクリア報告、\n楽しみにお待ちしていますね。"},
  };
}

// The renewal times, 16:00 each day and 16:00 on Mondays, are written into the text, so a change
// of schedule must be repeated here.
Script MissionTutorialStory() {
  return {
      {Arena, Smiling, "[633b08]ようこそ、[user_label]さん。\n[ef273a]ミッション[-]のご案内をしますね。[-]"},
      {Arena, Normal,
       "[633b08]ミッションには[ef273a]デイリー[-]と\n[ef273a]ウィークリー[-]があり、イベント中は\n[ef273a]イベント[-]ミッションも加わります。[-]"},
      {Arena, Normal, "[633b08]条件を達成すると、\n報酬がプレゼントに届きます。[-]"},
      {Arena, Smiling, "[633b08]すべてのミッションを達成すると\n[fe8900]コンプリート報酬[-]も\nもらえるんですよ。[-]"},
      {Arena, Smiling2,
       "[633b08]デイリーミッションは[ef273a]毎日16:00[-]、\nウィークリーミッションは[ef273a]毎週月曜日\n16:00[-]に更新されます。[-]"},
      {Arena, Smiling2, "[633b08]あなたのミッションクリア報告、\n楽しみにお待ちしていますね。"},
  };
}

// Two speakers take turns. Both stand on the left, so a change of speaker swaps the portrait and
// the frame in place.
Script DeckTutorialStory() {
  // The deck limit in the last line is filled in while the table is built: a setting of 5 puts "5"
  // where {0} stands. The stored text does not follow a later change of the setting.
  return {
      {Arena, Smiling, "[633b08]ここでは、バトルで使う\n[ef273a]デッキ[-]を編成できます。[-]"},
      {Arena, Normal, "[633b08]デッキには[7e4dc8]オーブ[-]と[7e4dc8]ドラゴン[-]を\nセットしてください。[-]"},
      {Dozuzu, Smiling, "[633b08]強いオーブを入れるほど、\nキミの総合力も上がるんだよ♪[-]"},
      {Dozuzu, Serious, "[633b08]でも[ef273a]コストの上限[-]は超えられないの。\nよく考えて選んでね！[-]"},
      {Arena, Normal, "[633b08]オーブが持っているスキルは\n[ef273a]スキル編成[-]でセットできます。[-]"},
      {Arena, Smiling2, "[633b08]セットしたスキルは\n[fe8900]召喚バトル[-]で使えるんですよ！[-]"},
      {Arena, Smiling, "[633b08]前衛用と後衛用、役割に合わせて\nデッキを作っておくと便利です。[-]"},
      {Dozuzu, Smiling,
       Format(
           "[633b08]デッキは[ef273a]{0}個まで[-]作成できるの。\n色々なデッキを試してキミだけの最高の\nデッキを作ろうね。[-]",
           GlobalSetting::instance()->MaxDeckTypesCount)},
  };
}

// Follows the order of the player's own steps: choose a base, add material, pay, and only then
// evolution and locking. The warning that material orbs are used up comes before the advice to
// lock the precious ones.
Script OrbPowerupTutorialStory() {
  return {
      {Arena, Smiling, "[633b08]ここでは[7e4dc8]オーブ[-]を\n[ef273a]強化[-]することができます。[-]"},
      {Arena, Normal, "[633b08]まずは、育てたいオーブを\n[ef273a]ベース[-]に選んでください。[-]"},
      {Arena, Smiling, "[633b08]次に素材を選んで[ef273a]合成[-]すると、\nベースのレベルが上がります。[-]"},
      {Arena, Normal,
       "[633b08]合成には[fe8900]ギル[-]が必要です。\n素材にしたオーブは\nなくなるのでご注意ください。[-]"},
      {Arena, Smiling2, "[633b08]ときどき[ef273a]大成功[-]して、\n経験値がたくさん入るんですよ！[-]"},
      {Arena, Smiling, "[633b08]そして、条件を満たしたオーブは\n[ef273a]進化[-]させることができます。[-]"},
      {Arena, Smiling2, "[633b08]進化すると姿が変わって、\n能力も大きく上がるんです！[-]"},
      {Arena, Normal, "[633b08]大切なオーブは、素材にしないよう\n[ef273a]ロック[-]しておくと安心です。[-]"},
      {Arena, Smiling2, "[633b08]お気に入りのオーブを\nじっくり育ててあげてくださいね。[-]"},
  };
}

// Runs parallel to the orb script, with base, material, cost and evolution, but the speaker calls
// the dragons her companions, so the lines do not suit another speaker unchanged.
Script BeastPowerupTutorialStory() {
  return {
      {Dozuzu, Normal, "[633b08]ここでは[7e4dc8]ドラゴン[-]を\n[ef273a]育成[-]できるんだよ。[-]"},
      {Dozuzu, Smiling, "[633b08]ドラゴンが強くなると、\nバトルでとっても頼りになるの♪[-]"},
      {Dozuzu, Normal, "[633b08]まずは育てたいドラゴンを\n[ef273a]ベース[-]に選んでね。[-]"},
      {Dozuzu, Normal, "[633b08]それから素材を選んであげると、\nドラゴンのレベルが上がるの。[-]"},
      {Dozuzu, Normal, "[633b08]育成には[fe8900]ギル[-]が必要だから、\n足りないときはスライムをたおそう。[-]"},
      {Dozuzu, Smiling, "[633b08]大きく育ったドラゴンは\n[ef273a]進化[-]できるんだよ♪[-]"},
      {Dozuzu, Normal, "[633b08]進化すると姿が変わって、\nもっともっと強くなるの。[-]"},
      {Dozuzu, Smiling, "[633b08]わたしの仲間たちのこと、\n大事に育ててあげてね♪[-]"},
  };
}

// The slime half of the devil's offer, where the price is gil and fangs. Its first and last lines
// are the same as in DragonDropRateTutorialStory.
Script SlimeLevelupTutorialStory() {
  return {
      {Devil, Smiling, "[633b08]よく来たニャ。ワガハイは[7e4dc8]魔王[-]。\nオマエにイイ話があるのニャ。[-]"},
      {Devil, Normal,
       "[633b08][ef273a]ギル[-]と[ef273a]ドラゴンの牙[-]をよこせば、\nスライムのレベルを上げてやるニャ。[-]"},
      {Devil, Normal, FANGS_FROM_BATTLES},
      {Devil, Smiling,
       "[633b08]レベルの上がったスライムは\n[fe8900]EXP[-]も[fe8900]ギル[-]も、\nたっぷり落とすようになるのニャ！[-]"},
      {Devil, Smiling, "[633b08]わかったかニャ？\nヨ〜シ、早速ためしてみるのニャ！！[-]"},
  };
}

// The dragon half of the offer: the price is fangs alone, so gil is not mentioned.
Script DragonDropRateTutorialStory() {
  return {
      {Devil, Smiling, "[633b08]よく来たニャ。ワガハイは[7e4dc8]魔王[-]。\nオマエにイイ話があるのニャ。[-]"},
      {Devil, Normal, "[633b08][ef273a]ドラゴンの牙[-]をよこせば、\nドラゴンに話をつけてやるニャ。[-]"},
      {Devil, Normal, FANGS_FROM_BATTLES},
      {Devil, Smiling, "[633b08]そうすればドラゴンが[fe8900]卵[-]を\n落としやすくなるのニャ！[-]"},
      {Devil, Smiling, "[633b08]わかったかニャ？\nヨ〜シ、早速ためしてみるのニャ！！[-]"},
  };
}

using Tutorials = std::map<MiniTutorialType, std::vector<Story>>;

// Builds all the scripts together, so the global settings that the deck script reads must be there
// before the first request, whichever tutorial it asks for.
Tutorials BuildTutorials() {
  // A type without an entry here gets an empty list from Of, and StoryManager then plays nothing
  // for it and does not mark it as shown.
  const std::map<MiniTutorialType, Script> scripts = {
      {MiniTutorialType::Devil, DevilTutorialStory()},
      {MiniTutorialType::Boss, BossTutorialStory()},
      {MiniTutorialType::OldMission, OldMissionTutorialStory()},
      {MiniTutorialType::Mission, MissionTutorialStory()},
      {MiniTutorialType::Deck, DeckTutorialStory()},
      {MiniTutorialType::OrbPowerup, OrbPowerupTutorialStory()},
      {MiniTutorialType::BeastPowerup, BeastPowerupTutorialStory()},
      {MiniTutorialType::SlimeLevelup, SlimeLevelupTutorialStory()},
      {MiniTutorialType::DragonDropRate, DragonDropRateTutorialStory()},
  };
  Tutorials built;
  for (const auto& [type, script] : scripts) {
    std::vector<Story>& stories = built[type];
    // A mini tutorial explains the page under it, whose controls a speaker of full size covered.
    for (const Line& line : script) {
      // The two false values are hideOnEnd and hideBlackSheet, so the overlay stays up between
      // lines and the dark sheet stays behind them.
      stories.emplace_back(line.speaker, line.face, Story::CHARA_POS::Left, line.text, false, false,
                           Story::Options{.SpeakerAside = true});
    }
    // Must come before the picture is appended, since back() has to be the last spoken line. It
    // also needs a script with at least one line.
    stories.back()._HideOnEnd = true;
    // The type alone makes a picture entry, which PlayEntry sends to PlayInfo; the overlay, hidden
    // by the line before, is shown again for it. The five slime lines thus become six entries.
    stories.emplace_back(type);
  }
  return built;
}

PerRun<Tutorials> tutorials;

}  // namespace

std::vector<Story> StoryData::Of(MiniTutorialType type) {
  // An empty table means that it has not been built yet; once built it has entries, so this runs
  // only once per table.
  if (tutorials->empty()) *tutorials = BuildTutorials();
  return tutorials->contains(type) ? tutorials->at(type) : std::vector<Story>();
}

}  // namespace olvane
