/*
 * Checks the sound side of the bake from text to samples: what is left of a line to speak, both
 * voices, how notes are read, and levelling. Most tests call the functions directly; the one on
 * faulty scores goes through a whole bake to see the reported lines.
 */
#include <gmock/gmock.h>

#include "bake/Project.h"
#include "bake/sound/Score.h"
#include "bake/sound/Voice.h"
#include "bake/sound/Waveform.h"
#include "tests/bake/Workshop.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using SoundTest = Workshop;

TEST_F(SoundTest, LinesAreSpokenWithoutTagsOrThePlayersName) {
  using enum SpokenLanguage;
  // The player's name goes together with the punctuation it would leave stranded. Where the
  // sentence needs a noun, as after "You must be", the detective is named instead. A lone ellipsis
  // leaves nothing to say.
  const std::tuple<SpokenLanguage, const char*, const char*> cases[] = {
      {English, "<img=angry/> It is <b><color=#a8323a>wet</color></b>!", "It is wet!"},
      {English, "Good work, {PlayerName}. Go home.", "Good work. Go home."},
      {English, "{PlayerName}, look — 1,200 at 3:15?", "look, 1,200 at 3:15?"},
      {English, "Well, {PlayerName}, who did it?", "Well, who did it?"},
      {English, "Wanqing! {PlayerName}! Get down!", "Wanqing! Get down!"},
      {English, "You must be {PlayerName}.", "You must be the detective."},
      {English, "Ask Detective {PlayerName} first.", "Ask Detective first."},
      {English, "…", ""},
      {Mandarin, "走吧，{PlayerName}。", "走吧。"},
      {Mandarin, "是新鲜。{PlayerName}，四处看看……", "是新鲜。四处看看"},
      {Mandarin, "你就是{PlayerName}吧？", "你就是侦探吧？"},
      {Mandarin, "{PlayerName}警官，请。", "警官，请。"},
  };
  for (const auto& [language, line, spoken] : cases) EXPECT_EQ(SpokenText(line, language), spoken);
  // Characters are respelt by their reading: 长 becomes 掌 in 探长 but stays in 长长, and 地 becomes 的 as
  // a particle but 第 in 地道.
  EXPECT_EQ(RespellMandarin("探长悄悄地走过长长的地道"), "探掌悄悄的走过长长的第道");
}

TEST_F(SoundTest, BothSynthesisersSpeakEvenALineThatLooksLikeAnOption) {
  Project project(content, cache);
  for (const auto language : {SpokenLanguage::English, SpokenLanguage::Mandarin}) {
    const auto size = [&](const char* line) {
      return project.jobs.Read(Voice().Speak(line, language, {})).size();
    };
    // The ellipsis has no words, so its size is the baseline that real speech must clearly exceed.
    EXPECT_GT(size("--help 12345"), 3 * size("…"));
  }
}

TEST_F(SoundTest, NotesKeepTheirLengthAndVelocityAndOffBeatsSwing) {
  Diagnostics diagnostics;
  // A swing of 0.75 moves the off beat from 0.5 to 0.75, so the two half beats last 0.75 and 0.25.
  // F#4 takes over the length and velocity before it, the rest fills beat 1 to 2, and the plus
  // sign starts Bb3 and note 42 together.
  const Score score = Score::Read(Yaml::Parse(
      "{tempo: 60, swing: 0.75, tracks: [{program: 0, hold: 1, notes: 'C4:1/2@50 F#4 r:1 Bb3+42:2@90 |'}]}",
      "", diagnostics));
  EXPECT_THAT(diagnostics.Report(), IsEmpty());
  EXPECT_THAT(score.tracks.at(0).notes, ElementsAre(FieldsAre(0, 0.75, 60, 50), FieldsAre(0.75, 1, 66, 50),
                                                    FieldsAre(2, 4, 58, 90), FieldsAre(2, 4, 42, 90)));
}

TEST_F(SoundTest, AWrongNoteOrBarIsReportedAtItsLine) {
  // Bars are counted on across the list's entries: the first holds two, so the short one is bar 3.
  Write("audio/tune.yaml",
        "tracks:\n  - program: 0\n    notes:\n      - C4:4 | H4 |\n      - C4:3.5 | C4:4 |");
  EXPECT_THAT(Bake().errors, ElementsAre("audio/tune.yaml:4: cannot read the note 'H4'",
                                         "audio/tune.yaml:5: bar 3 is 0.5 beats too short"));
}

TEST_F(SoundTest, LevellingNeverClips) {
  Waveform steady{1000, 1, std::vector<float>(1000, 0.001f)}, spiky = steady;
  // By root mean square this is about 0.016, so plain gain up to -12 dB, about 0.25, would carry
  // the spike to nearly 8.
  spiky.samples[500] = -0.5f;
  steady.Level(-20);
  spiky.Level(-12);
  EXPECT_NEAR(steady.Peak(), 0.1, 0.001);
  EXPECT_LT(spiky.Peak(), 0.6);
}

}  // namespace
}  // namespace bake
