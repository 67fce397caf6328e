/*
 * Speaks a line of dialogue by running flite for English or espeak-ng for Mandarin, then trims,
 * levels and encodes the WAV it prints. A voice's settings become a command line and a playback
 * factor, which Speak works out at once. Running the program is left to the function handed over
 * with the Blob, next to a recipe built from the same command and factor.
 */
#include "bake/sound/Voice.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/core/Process.h"
#include "bake/sound/SpokenText.h"
#include "bake/sound/Waveform.h"

namespace bake {
namespace {

constexpr double kLoudnessDb = -17;
constexpr double kSilenceBelowPeakDb = 42;
constexpr int kMp3Rate = 22050;
constexpr int kMp3Quality = 8;

/// A synthesiser's command line, and how much faster than recorded its output is played. Playing it faster or
/// slower shrinks or enlarges the speaker, which tells people apart better than pitch alone.
struct Take {
  std::vector<std::string> command;
  double playback = 1;
};

// Each step of speed is 5 %, so speed 3 gives about 1.16 and speed -3 about 0.86.
double Tempo(const Voice& voice) { return std::pow(1.05, voice.speed); }

Take EnglishTake(const Voice& voice, const std::string& text) {
  struct Timbre {
    const char* name;
    /// The pitch to ask for, in Hz; 0 for a voice that cannot be asked.
    double pitch;
    double playback;
    /// Evens out the voices' natural paces.
    double stretch;
  };
  static constexpr Timbre kFemale[] = {
      {"slt", 178, 1, 1}, {"slt", 190, 1.07, 1}, {"slt", 172, 0.93, 1}, {"awb", 172, 1.17, 1}};
  static constexpr Timbre kMale[] = {
      {"rms", 0, 1, 0.92}, {"awb", 122, 1, 1}, {"kal16", 100, 1, 1.05}, {"awb", 108, 0.91, 1}};
  // The index is not checked here. Read keeps timbre within 0 to 3, and a Voice filled in by other
  // means must do the same, as both tables have four rows.
  const Timbre& timbre = (voice.female ? kFemale : kMale)[voice.timbre];

  // A voice that can be asked for a pitch gets 4 % a step from the synthesiser and only 1.5 % from
  // playback; one that cannot gets its 4 % from playback alone. The second female timbre at pitch
  // 2 is asked for 206 Hz and played 1.07 * 1.03 = 1.10 times faster, so it is heard at about 227
  // Hz.
  const double playback = timbre.playback * std::pow(timbre.pitch > 0 ? 1.015 : 1.04, voice.pitch);
  // Multiplying by playback asks for speech that is longer by as much as playing it faster will
  // shorten it, so the pace heard depends on stretch and speed alone.
  Take take{{"flite", "-voice", timbre.name, "--setf",
             fmt::format("duration_stretch={:.3f}", timbre.stretch * playback / Tempo(voice))},
            playback};
  if (timbre.pitch > 0) {
    const double pitch = timbre.pitch * std::pow(1.04, voice.pitch);
    take.command.insert(take.command.end(), {"--setf", fmt::format("int_f0_target_mean={:.0f}", pitch)});
  }
  take.command.insert(take.command.end(), {"-t", text, "-o", "/dev/stdout"});
  return take;
}

// Playback stays at 1, since espeak-ng is given pitch and speed directly. The "--" ends the
// options, so a text that begins with a dash is still taken as text.
Take MandarinTake(const Voice& voice, const std::string& text) {
  static constexpr const char* kFemale[] = {"f2", "f3", "f1", "f4"};
  static constexpr const char* kMale[] = {"m3", "m2", "m7", "m1"};
  // Pitches of -3 to 3 come out as 37 to 79, and speeds of -3 to 3 as 173 to 232 words a minute.
  constexpr int kMiddlePitch = 58, kPitchStep = 7, kWordsPerMinute = 200;
  // Plain "cmn" would spell the hanzi out in pinyin and then read that as English.
  return {{"espeak-ng", "-v",
           fmt::format("cmn-latn-pinyin+{}", (voice.female ? kFemale : kMale)[voice.timbre]), "-p",
           std::to_string(kMiddlePitch + kPitchStep * voice.pitch), "-s",
           std::to_string(std::lround(kWordsPerMinute * Tempo(voice))), "-a", "60", "-b", "1", "--stdout",
           "--", RespellMandarin(text)}};
}

std::string Encode(Waveform wave) {
  wave.Trim(kSilenceBelowPeakDb);
  wave.Level(kLoudnessDb);
  return wave.EncodeMp3(kMp3Rate, kMp3Quality);
}

}  // namespace

Voice Voice::Read(const Yaml& yaml) {
  yaml.AllowKeys({"gender", "pitch", "speed", "timbre"});
  const Yaml gender = yaml["gender"];
  const std::string name = gender.String();
  if (gender.IsScalar() && name != "female" && name != "male")
    gender.Error("'gender' must be female or male");
  return {name == "female", yaml["pitch"].IntIn(-3, 3, 0), yaml["speed"].IntIn(-3, 3, 0),
          yaml["timbre"].IntIn(0, 3, 0)};
}

Blob Voice::Speak(std::string_view line, SpokenLanguage language, const Location& where) const {
  const std::string text = SpokenText(line, language);
  // A line of nothing but tags leaves no words, so it becomes 0.2 s of silence (4410 samples).
  // Trim and Level both leave silence as it is.
  if (text.empty()) {
    return {Recipe("silence 1"), where, [] {
              return Encode({kMp3Rate, 1, std::vector<float>(kMp3Rate / 5)});
            }};
  }
  const Take take =
      language == SpokenLanguage::English ? EnglishTake(*this, text) : MandarinTake(*this, text);
  // The playback factor goes in beside the arguments because it changes the sound without being
  // one of them.
  Recipe recipe("voice 1", take.playback);
  for (const std::string& argument : take.command) recipe.Add(argument);
  // The take is captured by value, as the function can run after Speak has returned.
  return {recipe, where, [take] {
            Waveform wave = Waveform::FromWav(RunProgram(take.command));
            // Only the stated rate changes, not the samples: 16000 Hz at a playback of 1.07
            // becomes 17120 Hz, which is both faster and higher. The encoder then resamples to
            // kMp3Rate.
            wave.rate = static_cast<int>(std::lround(wave.rate * take.playback));
            return Encode(std::move(wave));
          }};
}

}  // namespace bake
