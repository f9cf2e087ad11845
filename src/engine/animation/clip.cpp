/*
 * Reads <Clip> and <State> nodes into flat clips: the copies that targets, stagger and repeat ask
 * for are written out, and the content of used clips is copied in with its times shifted and
 * stretched. A ClipReader builds one clip; where that uses a named one, it goes back through
 * ReadCached one level deeper. Results are cached by the address of their node, next to a weak
 * pointer that tells whether the node still lives. ClipTrack::KeyTime later turns a time of the
 * finished clip back into a time on a track's keys.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "base/per_run.h"

namespace olvane {
namespace {

constexpr float FOR_EVER = std::numeric_limits<float>::infinity();
// The attributes of a <Track> that say where and how it plays. Any other attribute is taken for a
// property to animate.
constexpr std::string_view PLACING = "target at for repeat stagger ease within";
// A clip that uses itself has no finished cache entry yet, so it would be read again without end.
// This depth stops it, and also stops an honest chain of more than 16 uses.
constexpr std::size_t MAX_NESTING = 16;

bool IsAmong(std::string_view name, std::string_view names) { return std::ranges::count(SplitWords(names), name) > 0; }

struct Library {
  Library() {
    for (const std::filesystem::path& file : ContentFiles("clips")) Add(*TemplateNode::Load(file));
  }

  void Add(const TemplateNode& root) {
    for (const TemplateNode::Pointer& node : root.children) {
      if (node->name != "Clip") throw ContentError(node->place, "expected <Clip>");
      // emplace leaves an existing entry alone, so the error can name the place of the first clip
      // of that name.
      const auto [entry, isNew] = named.emplace(node->Value("name"), node);
      if (!isNew) throw ContentError(node->place, "this name is taken at " + entry->second->place.ToString());
    }
  }

  // A clip read from a node. Scenes and templates made anew bring nodes of their own, so an entry does not keep its
  // node: it is dropped once the node is gone.
  struct Read {
    std::weak_ptr<const TemplateNode> node;
    ClipPtr clip;
  };

  std::map<std::string, TemplateNode::Pointer, std::less<>> named;
  std::map<const TemplateNode*, Read> read;
  std::size_t readAtLastSweep = 0;
};
PerRun<Library> library;

ClipPtr ReadCached(const TemplateNode::Pointer& node, std::size_t nesting);

// Where a <Track> or a <Use> puts one copy of its content.
struct Slot {
  ClipTarget target;
  float start = 0;
};

// Gives one slot for each target, each later by the stagger: at 0.5 with a stagger of 0.1, three
// targets start at 0.5, 0.6 and 0.7. Without a target there is still one slot, whose empty path
// means the animated object itself.
std::vector<Slot> SlotsOf(const TemplateNode& node) {
  const float start = node.ValueOr("at", 0.0f);
  std::vector<Slot> slots;
  for (const std::string& target : node.ValueOr("target", std::vector<std::string>{})) {
    slots.push_back({{target}, start + node.ValueOr("stagger", 0.0f) * static_cast<float>(slots.size())});
  }
  if (slots.empty()) slots.push_back({{}, start});
  return slots;
}

float PassesOf(const TemplateNode& node) {
  // The word is tested first, since below the attribute is read as a number. Numbers under 1 count
  // as one pass.
  if (node.ValueOr<std::string>("repeat", "") == "forever") return FOR_EVER;
  return static_cast<float>(std::max(node.ValueOr("repeat", 1), 1));
}

// The factor that makes content of this length last as long as `for` says: a length of 2 with
// for="3" gives 1.5. Content without length keeps 1, which avoids a division by zero.
float StretchTo(const TemplateNode& node, float length) {
  const float wanted = node.ValueOr("for", length);
  if (node.Find("for") && wanted <= 0) throw ContentError(node.place, "for must be more than 0");
  return length > 0 ? wanted / length : 1;
}

ClipTarget Joined(ClipTarget outer, const ClipTarget& inner) {
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;
}

// Good for a single Read, which moves the finished clip out.
class ClipReader {
 public:
  explicit ClipReader(std::size_t nesting) : nesting(nesting) {}

  Clip Read(const TemplateNode& node) {
    const bool isState = node.name == "State";
    AllowOnlyAttributes(node, isState ? "name loop length clip target for amount tag speed next trigger when"
                                      : "name loop length clip target for amount");
    clip.name = node.ValueOr<std::string>("name", "");
    // The used clip comes before the children and the element's own attributes, so those can add
    // to it and override its name, loop and length.
    if (node.Find("clip")) {
      const ClipPtr used = Use(node);
      clip.loop = used->loop;
      if (clip.name.empty()) clip.name = used->name;
    }
    for (const auto& child : node.children) {
      // AnimatorState::Read takes the transitions from the same node.
      if (!isState || child->name != "Transition") ReadChild(*child);
    }
    clip.loop = node.ValueOr("loop", clip.loop);
    // By now the length is the latest end among the content. An explicit one replaces it, even by
    // a shorter one, so events can be placed only after this.
    clip.length = node.ValueOr("length", clip.length);
    // ClipPlayer divides by the length of a looping clip.
    if (clip.loop && clip.length <= 0) throw ContentError(node.place, "a loop needs a length");
    PlaceEvents();
    // ClipPlayer searches tracks by their start and needs them in this order. Among equal starts
    // the sort keeps the order of writing, and the last one governs.
    std::ranges::stable_sort(clip.tracks, {}, &ClipTrack::start);
    return std::move(clip);
  }

 private:
  // Stands for the end of the clip until PlaceEvents knows the length.
  static constexpr float AT_END = FOR_EVER;

  void ReadChild(const TemplateNode& node) {
    if (node.name == "Track") {
      ReadTracks(node);
    } else if (node.name == "Use") {
      AllowOnlyAttributes(node, "clip target at for repeat stagger amount");
      Use(node);
    } else if (node.name == "Event") {
      ReadEvent(node);
    } else {
      throw ContentError(node.place, "a clip holds <Track>, <Use> and <Event>, not <" + node.name + ">");
    }
  }

  // Whether the property takes text or numbers is not known before it is bound to an object, so
  // the keys are parsed as both. A failure as numbers alone is only noted, and ClipPlayer::Bind
  // raises it if numbers turn out to be needed. Keys that fail even as text are an error at once.
  static ClipTrack ReadKeys(const TemplateNode::Attribute& attribute, Ease ease) {
    ClipTrack track{.property = attribute.name, .place = attribute.place};
    try {
      track.texts = std::make_shared<Curve>(Curve::ParseSteps(attribute.value));
      track.numbers = std::make_shared<Curve>(Curve::Parse(attribute.value, ease));
    } catch (const std::invalid_argument& error) {
      track.whyNotNumbers = attribute.name + ": " + error.what();
      if (!track.texts) throw ContentError(attribute.place, track.whyNotNumbers);
    }
    return track;
  }

  void ReadTracks(const TemplateNode& node) {
    std::vector<ClipTrack> tracks;
    float period = 0;
    for (const TemplateNode::Attribute& attribute : node.attributes) {
      if (IsAmong(attribute.name, PLACING)) continue;
      const Ease ease = attribute.name == "active" ? Ease::Step : node.ValueOr("ease", Ease::Linear);
      tracks.push_back(ReadKeys(attribute, ease));
      // All properties of one <Track> share the longest period, so they begin each pass together.
      period = std::max(period, tracks.back().texts->Length());
    }
    if (tracks.empty()) throw ContentError(node.place, "<Track> animates nothing");
    const std::string within = node.ValueOr<std::string>("within", "");
    if (!within.empty() && within != "view") throw ContentError(node.place, "within takes only \"view\"");
    if (!within.empty() &&
        std::ranges::any_of(tracks, [](const ClipTrack& track) { return track.property != "grow"; })) {
      throw ContentError(node.place, "within keeps only a grow inside the view");
    }

    for (const Slot& slot : SlotsOf(node)) {
      for (ClipTrack track : tracks) {
        track.target = slot.target;
        track.start = slot.start;
        track.stretch = StretchTo(node, period);
        track.period = period;
        track.passes = PassesOf(node);
        track.withinView = !within.empty();
        clip.length = std::max(clip.length, track.End());
        clip.tracks.push_back(std::move(track));
      }
    }
  }

  void ReadEvent(const TemplateNode& node) {
    AllowOnlyAttributes(node, "at call target optional");
    const std::string calls = node.Value("call");
    // Each time is combined with each call: two times and two calls make four events.
    for (const float time : node.ValueOr("at", std::vector{AT_END})) {
      // The mark for the end is infinite and must not become the length.
      if (time != AT_END) clip.length = std::max(clip.length, time);
      for (const std::string_view call : SplitWords(calls, ";")) {
        clip.events.push_back(
            {time, std::string(call), EventTarget(node), node.ValueOr("optional", false), node.place});
      }
    }
  }

  static ClipTarget EventTarget(const TemplateNode& node) {
    return node.Find("target") ? ClipTarget{node.Value("target")} : ClipTarget{};
  }

  // Copies another clip in, once for each slot and pass. A clip of length 2 with at 0.5, for 1 and
  // repeat 3 gets a stretch of 0.5; its copies start at 0.5, 1.5 and 2.5, and this clip becomes at
  // least 3.5 long.
  ClipPtr Use(const TemplateNode& node) {
    const auto entry = library->named.find(node.Value("clip"));
    if (entry == library->named.end()) throw ContentError(node.place, "no clip is named " + node.Value("clip"));
    if (nesting == MAX_NESTING) throw ContentError(node.place, "the clip uses itself");
    const ClipPtr used = ReadCached(entry->second, nesting + 1);

    const float stretch = StretchTo(node, used->length);
    const float duration = used->length * stretch;
    const float passes = PassesOf(node);
    // Endless repetition cannot be written out as copies. One is made, and Insert gives its tracks
    // infinite passes.
    const int copies = passes == FOR_EVER ? 1 : static_cast<int>(passes);
    for (const Slot& slot : SlotsOf(node)) {
      for (int copy = 0; copy < copies; ++copy) {
        Insert(*used, {slot.target, slot.start + duration * static_cast<float>(copy)}, stretch, node);
      }
      clip.length = std::max(clip.length, slot.start + duration * static_cast<float>(copies));
    }
    return used;
  }

  void Insert(const Clip& used, const Slot& slot, float stretch, const TemplateNode& node) {
    const bool forEver = PassesOf(node) == FOR_EVER;
    for (ClipTrack track : used.tracks) {
      // A track repeats only its own keys, from its own start, and an event has a single time. A
      // late start, inner repeats or events would therefore be lost or shifted in an endless
      // repeat.
      if (forEver && (track.start != 0 || track.passes != 1 || !used.events.empty())) {
        throw ContentError(node.place, "only a clip without events, whose tracks start together, repeats for ever");
      }
      if (forEver) {
        // The period is in the keys' time, so the length is divided by the track's stretch before
        // that is multiplied below. With a length of 2 and a stretch of 0.5 it is 4, and each pass
        // again takes 2 seconds of the used clip.
        track.period = used.length / track.stretch;
        track.passes = FOR_EVER;
      }
      // The path leads first to the target of the use, then on from there to that of the track.
      track.target = Joined(slot.target, track.target);
      track.start = slot.start + track.start * stretch;
      track.stretch *= stretch;
      track.amount *= node.ValueOr("amount", 1.0f);
      // An error in binding the copy then points to the use, where the target was chosen.
      track.place = node.place;
      clip.tracks.push_back(std::move(track));
    }
    for (ClipEvent event : used.events) {
      event.target = Joined(slot.target, event.target);
      // The used clip has been through PlaceEvents already, so its times are finite and can be
      // scaled.
      event.time = slot.start + event.time * stretch;
      clip.events.push_back(std::move(event));
    }
  }

  // Needs the final length. Events at the end get their time here, and one that rounding has put
  // just past the end is pulled back onto it, or a player that stops at the length would miss it.
  // Events of the same time stay in the order of writing.
  void PlaceEvents() {
    constexpr float ROUNDING = 1e-4f;
    for (ClipEvent& event : clip.events) {
      if (event.time != AT_END && (event.time < 0 || event.time > clip.length + ROUNDING)) {
        throw ContentError(event.place, "the event lies outside its clip");
      }
      event.time = std::min(event.time, clip.length);
    }
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  }

  std::size_t nesting;
  Clip clip;
};

ClipPtr ReadCached(const TemplateNode::Pointer& node, std::size_t nesting) {
  auto& read = library->read;
  // The clips of gone nodes are let go after a few pages' worth of new reads, whatever the number that lives.
  constexpr std::size_t READS_BETWEEN_SWEEPS = 256;
  // The sweep has to come before the reference below is taken, since it may erase that very entry.
  if (read.size() > library->readAtLastSweep + READS_BETWEEN_SWEEPS) Clips::LetGoOfGone();
  Library::Read& entry = read[node.get()];
  // Another node may have come where a gone one was.
  if (!entry.clip || entry.node.expired()) {
    // The node is set before the read because a nested read may sweep: an entry with an empty weak
    // pointer counts as gone and would be erased while still referred to here. If the read throws,
    // the clip stays null and the next call tries again.
    entry = {node, nullptr};
    entry.clip = std::make_shared<const Clip>(ClipReader(nesting).Read(*node));
  }
  return entry.clip;
}

}  // namespace

// With start 1, stretch 2, period 0.5 and 3 passes, clip time 2.5 is 0.75 on the keys, which wraps
// to 0.25. Before the start it is 0.
float ClipTrack::KeyTime(float clipTime) const {
  // The slack lets the end of a stretched track land on its last key.
  constexpr float SLACK = 1e-5f;
  const float time = (clipTime - start) / stretch;
  if (time <= 0) return 0;
  // After the last pass the result stays at the period, where fmod would jump back to 0. A period
  // of 0 is caught first, since fmod by it gives no number.
  return period <= 0 || time + SLACK >= period * passes ? period : std::fmod(time, period);
}

float ClipTrack::End() const { return start + period * stretch * (passes == FOR_EVER ? 1 : passes); }

bool Clip::NeverRests() const { return loop || std::ranges::count(tracks, FOR_EVER, &ClipTrack::passes) > 0; }

ClipPtr Clips::Named(std::string_view name) {
  const auto entry = library->named.find(name);
  return entry != library->named.end() ? Read(entry->second) : nullptr;
}

void Clips::Add(const TemplateNode& root) { library->Add(root); }

std::vector<std::string> Clips::Names() {
  std::vector<std::string> names;
  for (const auto& [name, node] : library->named) names.push_back(name);
  return names;
}

ClipPtr Clips::Read(const TemplateNode::Pointer& node) { return ReadCached(node, 0); }

void Clips::LetGoOfGone() {
  std::erase_if(library->read, [](const auto& entry) { return entry.second.node.expired(); });
  // Counts the survivors, so the next sweep waits for a full batch of new entries beyond them.
  library->readAtLastSweep = library->read.size();
}

void AllowOnlyAttributes(const TemplateNode& node, std::string_view names) {
  for (const TemplateNode::Attribute& attribute : node.attributes) {
    if (IsAmong(attribute.name, names)) continue;
    throw ContentError(attribute.place, fmt::format("<{}> has no attribute {}", node.name, attribute.name));
  }
}

}  // namespace olvane
