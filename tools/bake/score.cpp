/*
 * Plays a recipe of words into a Track, as a sound effect or as a piece of music. Both forms are
 * split at "+" into layers, each a voice with its steps, and PlaySteps turns the steps into timed
 * notes through a callback that knows how to read a word. An effect reads plain note names. A
 * piece first gathers its tune, chords, key and bar length, then plays its layers against them, so
 * these parts may come in any order.
 */
#include "tools/bake/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tools/bake/expression.h"

namespace olvane::bake {
namespace {

constexpr double kMusicLoudness = 0.1, kEffectLoudness = 0.11;
constexpr double kMusicReverb = 0.42, kEffectReverb = 0.2;
constexpr int kMiddleC = 60;

// The result has at least one piece, and neighbouring separators leave an empty one between them:
// callers have to expect empty scores.
std::vector<Score> Split(const Score& score, const std::string& separator) {
  std::vector<Score> pieces(1);
  for (const std::string& word : score) {
    if (word == separator)
      pieces.emplace_back();
    else
      pieces.back().push_back(word);
  }
  return pieces;
}

// Takes a letter and its sharp or flat off the front of a word, and gives its semitones above C.
int TakeNoteName(std::string& word) {
  // The position in this string is the number of semitones, with blanks for the black keys: "g" is
  // at 7, so "g#" gives 8 and "gb" gives 6. An empty word is rejected here too, as its terminating
  // zero is not found.
  const std::size_t letter = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(word[0])));
  if (letter == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is not a note", word));
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  word.erase(0, accidental ? 2 : 1);
  return static_cast<int>(letter) + accidental;
}

// "c5", or several at once: "c5,e5,g5".
std::vector<double> Pitches(const std::string& word) {
  std::vector<double> pitches;
  for (std::size_t start = 0, end; start < word.size(); start = end + 1) {
    // Without the limit, a last note with no comma after it would give npos, and end + 1 would
    // wrap to 0 and start over.
    end = std::min(word.find(',', start), word.size());
    std::string note = word.substr(start, end - start);
    const int semitones = TakeNoteName(note);
    // Octave 4 starts at middle C: "c4" is 12 * 5 = 60 and "a4" is 69.
    pitches.push_back(semitones + 12 * (ToNumber(note) + 1));
  }
  return pitches;
}

// The root (from G below middle C), third and fifth of "C" or "F#m".
std::array<int, 3> Triad(std::string word) {
  // Folds the root into 55 to 66, so that chords stay close together: G is 60 + 12 % 12 - 5 = 55,
  // and F# is 60 + 11 - 5 = 66.
  const int root = kMiddleC + (TakeNoteName(word) + 5) % 12 - 5;
  if (!word.empty() && word != "m") throw std::invalid_argument(fmt::format("no chord ends in \"{}\"", word));
  return {root, root + (word == "m" ? 3 : 4), root + 7};
}

// A voice and what it plays.
struct Layer {
  Voice Sound;
  Score Steps;

  // Words with "=" set up the voice wherever they stand in the layer; the others keep their order
  // as steps. At least one step is guaranteed, which Piece::Play relies on when it looks at the
  // first.
  explicit Layer(const Score& words) {
    for (const std::string& word : words) {
      if (word.find('=') != std::string::npos)
        Sound.Set(word);
      else
        Steps.push_back(word);
    }
    if (Steps.empty()) throw std::invalid_argument("a layer has no notes");
  }
};

using PitchesAt = std::function<std::vector<double>(const std::string& word, double time)>;

// Each word lasts one step; "-" holds the note before it and "." rests.
void PlaySteps(Track& track, const Voice& voice, const Score& steps, double start, double step,
               const PitchesAt& pitches) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "-" || steps[i] == ".") continue;
    // "c4 - - ." sounds for three steps, unless the voice has a Length of its own. The callback
    // gets the time without the voice's At, so a delayed voice still takes the chord of its
    // written step.
    std::size_t held = 1;
    while (i + held < steps.size() && steps[i + held] == "-") ++held;
    const double time = start + i * step;
    for (const double pitch : pitches(steps[i], time))
      track.Play(voice, pitch, voice.At + time, voice.Length > 0 ? voice.Length : held * step);
  }
}

// A tune and the band that plays it.
class Piece {
 public:
  explicit Piece(const Score& score) {
    for (const Score& words : Split(score, "+")) {
      if (words.empty()) throw std::invalid_argument("a layer is empty");
      const Score rest(words.begin() + 1, words.end());
      if (words[0] == "bar")
        barSeconds = ToNumber(rest.at(0));
      else if (words[0] == "key")
        key = ToNumber(rest.at(0));
      else if (words[0] == "chords")
        chords = Split(rest, "|");
      else if (words[0] == "tune")
        tune = Split(rest, "|");
      else
        layers.emplace_back(words);
    }
    if (tune.empty() || tune.size() != chords.size())
      throw std::invalid_argument(fmt::format("{} bars of tune, {} of chords", tune.size(), chords.size()));
    // One step length, taken from the first bar, serves the whole melody, so all bars need the
    // same number of steps.
    for (std::size_t bar = 0; bar < tune.size(); ++bar) {
      if (tune[bar].size() != tune[0].size() || chords[bar].empty())
        throw std::invalid_argument(fmt::format("bar {} has the wrong length", bar + 1));
    }
  }

  Track Play() const {
    Track track;
    for (const Layer& layer : layers) {
      if (layer.Steps[0] == "melody")
        PlayMelody(track, layer.Sound);
      else
        PlayPattern(track, layer);
    }
    track.Reverberate(kMusicReverb);
    // Eight bars of 2 seconds loop after 16 seconds.
    track.Loop(barSeconds * tune.size());
    track.Normalise(kMusicLoudness);
    return track;
  }

 private:
  void PlayMelody(Track& track, const Voice& voice) const {
    Score steps;
    // The bars are joined into one run so that a "-" at the start of a bar can hold a note from
    // the bar before. In a pattern, which is played bar by bar, a hold ends with the bar.
    for (const Score& bar : tune) steps.insert(steps.end(), bar.begin(), bar.end());
    PlaySteps(track, voice, steps, 0, barSeconds / tune[0].size(), [&](const std::string& word, double) {
      std::vector<double> pitches = Pitches(word);
      for (double& pitch : pitches) pitch += key;
      return pitches;
    });
  }

  // Digits are tones of the chord, counted up from its root; a note's name is played as it is, for drums.
  void PlayPattern(Track& track, const Layer& layer) const {
    const PitchesAt pitches = [&](const std::string& word, double time) {
      if (!std::isdigit(word[0])) return Pitches(word);
      std::vector<double> tones;
      // Digits above 3 climb by octaves: in key 2 over a C chord, "5" is the third, 64, plus 12
      // and 2, which makes 78. A word such as "135" sounds three tones at once. A "0" makes at()
      // throw.
      for (const char digit : word) tones.push_back(key + ChordAt(time).at((digit - '1') % 3) + (digit - '1') / 3 * 12);
      return tones;
    };
    for (std::size_t bar = 0; bar < tune.size(); ++bar)
      PlaySteps(track, layer.Sound, layer.Steps, bar * barSeconds, barSeconds / layer.Steps.size(), pitches);
  }

  std::array<int, 3> ChordAt(double time) const {
    double bar = 0;
    // The small addition keeps a time that rounding left just below a boundary from picking the
    // chord before it. With 2-second bars, 3 seconds is halfway through the second bar, so the
    // second of its two chords is taken.
    const double within = std::modf(time / barSeconds + 1e-6, &bar);
    const Score& names = chords.at(static_cast<std::size_t>(bar));
    return Triad(names.at(static_cast<std::size_t>(within * names.size())));
  }

  double barSeconds = 2, key = 0;
  std::vector<Score> chords, tune;
  std::vector<Layer> layers;
};

}  // namespace

Track PlayEffect(const Score& score) {
  Track track;
  double loopSeconds = 0, volume = 1;
  for (const Score& words : Split(score, "+")) {
    // With any other number of words, "loop" and "volume" are taken for steps and rejected as
    // notes.
    if (words.size() == 2 && words[0] == "loop") {
      loopSeconds = ToNumber(words[1]);
    } else if (words.size() == 2 && words[0] == "volume") {
      volume = ToNumber(words[1]);
    } else {
      const Layer layer(words);
      PlaySteps(track, layer.Sound, layer.Steps, 0, layer.Sound.Step,
                [](const std::string& word, double) { return Pitches(word); });
    }
  }
  track.Reverberate(kEffectReverb);
  if (loopSeconds > 0)
    track.Loop(loopSeconds);
  else
    track.TrimSilence();
  // The volume scales the target loudness: 0.5 asks for 0.055 instead of 0.11.
  track.Normalise(kEffectLoudness * volume);
  return track;
}

Track PlayMusic(const Score& score) { return Piece(score).Play(); }

}  // namespace olvane::bake
