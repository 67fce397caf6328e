/*
 * Turns the YAML text of a score into timed notes. Score::Read checks the settings and builds a
 * TrackReader for each track, which walks the note words while counting beats and converts them to
 * seconds through Pulse. The beat it ends on gives the track's length, and the longest track gives
 * the score's.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "bake/core/Strings.h"

namespace bake {
namespace {

// Recording gives each track a MIDI channel of its own, and MIDI has 16 of them.
constexpr size_t kMaxTracks = 16;
constexpr double kBeatsPerBar = 4;
constexpr double kBeatTolerance = 0.02;

/// "C4" is 60; "F#3", "Bb2", or the number itself, as for drums.
std::optional<int> ParseKey(std::string_view name) {
  // A letter's position is its distance from C in semitones: F is at 5 and B at 11.
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  // Plain numbers are tried first; the letter form is read just when that fails. "Bb2" gives 12 *
  // 3 + 11 - 1 = 46.
  std::optional<double> key = ParseNumber(name);
  if (const size_t semitone = kSemitones.find(name.front());
      !key && name.size() > 1 && semitone != name.npos) {
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (const auto octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2)))
      key = 12 * (*octave + 1) + semitone + accidental;
  }
  // The range is checked before the conversion to int, so an oversized number is refused rather
  // than converted.
  return key && *key >= 0 && *key <= 127 ? std::optional(static_cast<int>(*key)) : std::nullopt;
}

/// "1.5" or "2/3".
std::optional<double> ParseBeats(std::string_view text) {
  const size_t slash = text.find('/');
  const auto top = ParseNumber(text.substr(0, slash));
  const auto bottom = slash == text.npos ? 1 : ParseNumber(text.substr(slash + 1));
  // An empty optional compares as less than 0, so this one test refuses unreadable parts as well
  // as zero and negative ones.
  return top > 0 && bottom > 0 ? std::optional(*top / *bottom) : std::nullopt;
}

/// Turns beats into seconds, delaying the off-beats by the swing.
struct Pulse {
  double tempo = 0;
  double swing = 0;

  double Seconds(double beat) const {
    const double whole = std::floor(beat), part = beat - whole;
    // The first half of a beat is stretched to fill `swing` of it and the second half squeezed
    // into the rest, so whole beats stay in place. At 120 beats a minute and a swing of 0.75, beat
    // 1.5 sounds at 1.75 * 60 / 120 = 0.875 seconds; a swing of 0.5 changes nothing.
    const double swung = part < 0.5 ? 2 * part * swing : swing + (2 * part - 1) * (1 - swing);
    return (whole + swung) * 60 / tempo;
  }
};

/// Reads one track's note list; a note's length and velocity hold until another is written.
class TrackReader {
 public:
  TrackReader(const Yaml& track, Pulse pulse, unsigned seed)
      : _pulse(pulse),
        _roll(track["roll"].NumberIn(0, 0.5, 0)),
        _looseness(track["loose"].NumberIn(0, 1, 0)),
        _hold(track["hold"].NumberIn(0.05, 16, 0.95)),
        _random(seed) {
    // Repeats read the text again instead of copying notes, so length and velocity carry over from
    // one pass to the next and the unevenness differs between them.
    for (int pass = track["repeat"].IntIn(1, 256, 1); pass > 0; --pass) {
      for (const Yaml& line : track["notes"].OneOrMany()) ReadLine(line);
    }
  }

  std::vector<Score::Note> notes;
  double beat = 0;

 private:
  void ReadLine(const Yaml& line) {
    const std::string text = line.String();
    for (const std::string_view word : Split(text, " \n")) {
      if (word != "|") {
        // A bar line adds no time; it checks that the beat is near a multiple of 4. At 8.5 the
        // remainder is 0.5 and the bar too long, at 7.5 it is -0.5 and the bar too short.
        if (!ReadChord(word)) line.Error(fmt::format("cannot read the note '{}'", word));
      } else if (const double over = std::remainder(beat, kBeatsPerBar); std::abs(over) > kBeatTolerance) {
        // Moving to the nearest bar line first gives the message a whole bar number and keeps the
        // error from spreading to later bars.
        beat -= over;
        line.Error(fmt::format("bar {:.0f} is {:.3g} beats too {}", beat / kBeatsPerBar, std::abs(over),
                               over > 0 ? "long" : "short"));
      }
    }
  }

  bool ReadChord(std::string_view word) {
    // Suffixes come off from the end, so the velocity must be written last: "C4+E4:1.5@90" loses
    // "@90", then ":1.5", and leaves the two keys.
    if (const size_t at = word.find('@'); at != word.npos) {
      const auto velocity = ParseNumber(word.substr(at + 1));
      if (!(velocity >= 1 && velocity <= 127)) return false;
      _velocity = *velocity;
      word = word.substr(0, at);
    }
    if (const size_t colon = word.find(':'); colon != word.npos) {
      const auto beats = ParseBeats(word.substr(colon + 1));
      if (!beats) return false;
      _beats = *beats;
      word = word.substr(0, colon);
    }
    double start = std::max(0.0, _pulse.Seconds(beat) + 0.015 * Waver());
    // The hold shortens the sound but not the step to the next note: 2 beats held at 0.95 from
    // beat 4 end at 5.9, while the next note starts at 6. A hold above 1 makes notes overlap.
    const double end = _pulse.Seconds(beat + _beats * _hold);
    beat += _beats;
    if (word == "r") return true;
    for (const std::string_view name : Split(word, "+")) {
      const auto key = ParseKey(name);
      if (!key) return false;
      // At the loosest, a velocity of 80 varies from 70 to 90.
      const int velocity = std::clamp<int>(std::lround(_velocity * (1 + 0.12 * Waver())), 1, 127);
      // The roll delays each further key of a chord while the end stays put, so a late key could
      // otherwise end before it starts.
      notes.push_back({start, std::max(end, start + 0.01), *key, velocity});
      start += _roll;
    }
    return !word.empty();
  }

  /// A player's unevenness, from -1 to 1 at the loosest, and the same at every bake.
  double Waver() { return _looseness * (2.0 * _random() / std::mt19937::max() - 1); }

  Pulse _pulse;
  double _roll, _looseness, _hold;
  std::mt19937 _random;
  double _beats = 1, _velocity = 80;
};

}  // namespace

Score Score::Read(const Yaml& yaml) {
  yaml.AllowKeys({"tempo", "swing", "loop", "loudness", "tracks"});
  const Pulse pulse{yaml["tempo"].NumberIn(20, 600, 120), yaml["swing"].NumberIn(0.5, 0.75, 0.5)};
  Score score{.loops = yaml["loop"].Bool(),
              .loudnessDb = yaml["loudness"].NumberIn(-50, -12, -22),
              .where = yaml.Where()};
  const Yaml tracks = yaml["tracks"];
  if (tracks.Size() == 0 || tracks.Size() > kMaxTracks)
    tracks.Error(fmt::format("a score has 1 to {} tracks", kMaxTracks));

  for (const Yaml& track : tracks.Items()) {
    track.AllowKeys(
        {"program", "drums", "volume", "pan", "reverb", "roll", "loose", "hold", "repeat", "notes"});
    // The track's index is the seed, so tracks with the same notes waver differently, and changing
    // their order changes their unevenness.
    TrackReader reader(track, pulse, score.tracks.size());
    // Taken from the beats read, not from the last note's end, so closing rests count.
    const double length = pulse.Seconds(reader.beat);
    // The first track sets the length that the others in a loop are held to.
    if (score.loops && !score.tracks.empty() && std::abs(length - score.length) > kBeatTolerance) {
      track.Error("the tracks of a loop must be equally long");
    }
    score.length = std::max(score.length, length);
    score.tracks.push_back({track["program"].IntIn(0, 127), track["drums"].Bool(),
                            track["volume"].IntIn(0, 127, 100), track["pan"].IntIn(-63, 63, 0),
                            track["reverb"].IntIn(0, 127, 40), std::move(reader.notes)});
  }
  return score;
}

}  // namespace bake
