/*
 * Renders a score to an MP3 with FluidSynth. Record describes the sound in a recipe and leaves the
 * work to a function that runs when the blob is made. That function plays the sorted key events
 * into one stereo buffer with time to ring out, folds or trims the tail, sets the loudness and
 * encodes the result.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "bake/core/Owned.h"
#include "bake/sound/Score.h"
#include "bake/sound/Waveform.h"

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kRate = 44100;
constexpr int kMp3Quality = 4;
constexpr double kRingOutSeconds = 5;
constexpr double kSilenceBelowPeakDb = 45;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91, kCentrePan = 64;

// Rounds to the nearest frame: 1.5 seconds is frame 66150.
size_t FrameAt(double seconds) { return static_cast<size_t>(std::llround(seconds * kRate)); }

/// A key going down, or up when the velocity is 0; at the same frame, ups sort first.
struct KeyEvent {
  size_t frame;
  int velocity, channel, key;

  // Members are compared in the order they are declared, so the frame must stay first and the
  // velocity second. Otherwise a key struck again at the frame where it ends could be silenced by
  // its own earlier release.
  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Score& score) {
  std::vector<KeyEvent> events;
  for (int channel = 0; channel < std::ssize(score.tracks); ++channel) {
    for (const Score::Note& note : score.tracks[channel].notes) {
      events.push_back({FrameAt(note.start), note.velocity, channel, note.key});
      events.push_back({FrameAt(note.end), 0, channel, note.key});
    }
  }
  std::ranges::sort(events);
  return events;
}

Waveform Play(const Score& score) {
  // FluidSynth sets up its shared tables unguarded, and scores are too few for taking turns to matter.
  static std::mutex synthesiserMutex;
  // Declared before the settings and the synthesiser, so the lock is still held while they are
  // destroyed.
  const std::scoped_lock lock(synthesiserMutex);

  const auto settings = Owned(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
  // Declared after the settings, so it is deleted before them.
  const auto synth = Owned(new_fluid_synth(settings.get()), delete_fluid_synth);
  const int font = fluid_synth_sfload(synth.get(), kSoundFont, 1);
  if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);

  for (int channel = 0; channel < std::ssize(score.tracks); ++channel) {
    const Score::Track& track = score.tracks[channel];
    if (fluid_synth_program_select(synth.get(), channel, font, track.drums ? kDrumBank : 0, track.program) !=
        FLUID_OK) {
      throw std::runtime_error("there is no program " + std::to_string(track.program));
    }
    fluid_synth_cc(synth.get(), channel, kVolumeControl, track.volume);
    // Pans from -63 to 63 become controller values from 1 to 127.
    fluid_synth_cc(synth.get(), channel, kPanControl, kCentrePan + track.pan);
    fluid_synth_cc(synth.get(), channel, kReverbControl, track.reverb);
  }

  Waveform wave{kRate, 2};
  // Renders from the end of the buffer up to `frame`; events that share a frame render nothing in
  // between.
  const auto playUntil = [&](size_t frame) {
    const size_t played = wave.Frames();
    if (frame <= played) return;
    wave.samples.resize(2 * frame);
    // Taken after the resize, which may move the samples. Left and right alternate, hence two
    // floats to a frame and the stride of 2 below.
    float* out = &wave.samples[2 * played];
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - played), out, 0, 2, out, 1, 2);
  };
  for (const KeyEvent& event : KeyEvents(score)) {
    // Sound up to the event must be rendered before the key changes, because the synthesiser knows
    // no event times.
    playUntil(event.frame);
    // FluidSynth treats a velocity of 0 as a release.
    fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
  }
  // A long hold can carry the last release past the score's length, so the ring-out starts from
  // whichever is later.
  playUntil(std::max(wave.Frames(), FrameAt(score.length)) + FrameAt(kRingOutSeconds));
  return wave;
}

// Adds what lies past the loop's end to its beginning. With 3 stereo frames the length is 6, so
// sample 7 lands on 1 and stays in its channel. A tail longer than the loop goes round several
// times. `frames` must not be 0, as it is part of the divisor.
void WrapAround(Waveform& wave, size_t frames) {
  const size_t length = frames * wave.channels;
  for (size_t index = length; index < wave.samples.size(); ++index)
    wave.samples[index % length] += wave.samples[index];
  wave.samples.resize(length);
}

}  // namespace

Blob Score::Record() const {
  Recipe recipe("score 1", length, loops, loudnessDb);
  for (const Track& track : tracks) {
    recipe.Add("track")
        .Add(track.program)
        .Add(track.drums)
        .Add(track.volume)
        .Add(track.pan)
        .Add(track.reverb);
    for (const Note& note : track.notes)
      recipe.Add(note.start).Add(note.end).Add(note.key).Add(note.velocity);
  }
  // The function takes a copy of the score, so it can run after the original is gone.
  return {recipe, where, [score = *this] {
            // Checked when the recording runs, not when Record is called, and before WrapAround
            // divides by the length.
            if (FrameAt(score.length) == 0) throw std::runtime_error("the score has no notes");
            Waveform wave = Play(score);
            if (score.loops) {
              // A loop is cut at exactly its musical length so that it repeats in time; other
              // scores end where the sound dies away.
              WrapAround(wave, FrameAt(score.length));
            } else {
              wave.Trim(kSilenceBelowPeakDb);
            }
            // Levelled last, since a folded tail adds to the loudness.
            wave.Level(score.loudnessDb);
            return wave.EncodeMp3(kRate, kMp3Quality);
          }};
}

}  // namespace bake
