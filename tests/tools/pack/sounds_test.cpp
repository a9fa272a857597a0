/*
 * Checks sounds at three depths: notes read from a tune's text, samples rendered from tunes and
 * effects, and finished clips in a whole content plan. `TuneOf` and `EffectOf` skip the plan and
 * call the readers directly, while the last two tests go through `PlanContent` and so also cover
 * bundles, lists and error places. Loudness and peaks are measured on the rendered samples, before
 * any encoding.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/sound_file.h"
#include "pack/packer.h"
#include "pack/sound/effect.h"
#include "pack/sound/mixing.h"
#include "pack/sound/tune.h"

namespace tambrel::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One bar of four beats at 240 beats a minute lasts exactly one second, the length that the clip
// test expects.
constexpr const char* kShortTune = "lists lobby\ntempo 240\npart a strings gate=1\nsection s\na c4 e4\nplay s";

Tune TuneOf(std::string text) {
  const Source source("content/a/builtin/BGM_A.tune", std::move(text));
  return ReadTune(source, ReadSoundLines(source));
}

Samples EffectOf(std::string text) {
  const Source source("content/a/builtin/A.sounds", std::move(text));
  // Renders the last effect of the text, so a row that builds on an earlier one can be tested by
  // putting it second.
  return RenderEffect(ReadEffects(ReadSoundLines(source)).back());
}

// Writes each note as key@start-end in seconds, with middle C as 60. A space follows each note, so
// the expected strings end in one.
std::string NotesOf(const TunePart& part) {
  std::string text;
  for (const Note& note : part.notes) text += fmt::format("{}@{}-{} ", note.key, note.start, note.end);
  return text;
}

// At tempo 60 a bar lasts 4 seconds, and steps share their bar evenly. In the lead, `-` holds the
// note before it, even over the bar line, and a comma splits a step: f#4 starts at 3.5 and is held
// through the first half of the next bar, until 6. The bass bar is repeated for the second chord
// with degrees counted from its root. Section b keeps the chords and bass of a, silences the lead
// and is played 2 semitones up.
TEST(Tunes, PatternsRepeatFollowTheChordsAndTranspose) {
  const Tune tune = TuneOf(R"(tempo 60
    part lead flute gate=1
    part bass bass gate=1 octave=2
    section a
    chords C | Am
    lead c4 - . d4,f#4 | - .
    bass 1 3
    section b like a
    lead .
    play a b+2)");
  EXPECT_EQ(tune.seconds, 16);
  EXPECT_EQ(NotesOf(tune.parts[0]), "60@0-2 62@3-3.5 66@3.5-6 ");
  EXPECT_EQ(NotesOf(tune.parts[1]), "36@0-2 40@2-4 33@4-6 36@6-8 38@8-10 42@10-12 35@12-14 38@14-16 ");
}

TEST(Tunes, MusicRingsOnIntoItsOwnStart) {
  // The bar begins with a rest and its note lasts until the end, so sound in the first 400 values
  // can only be the tail that was folded back. The length stays exactly one second for a loop
  // without a gap.
  const Samples loop = RenderTune(TuneOf("tempo 240\npart a strings gate=1\nsection s\na . c4\nplay s"), true);
  EXPECT_EQ(loop.Frames(), FramesIn(1));
  EXPECT_GT(Peak({2, {loop.values.begin(), loop.values.begin() + 400}}), 0.02f);
  EXPECT_LE(Peak(loop), kPeakCeiling);
}

TEST(Effects, AreEquallyLoudWhateverTheirWaveAndNeverClip) {
  const float reference = MomentaryLoudness(EffectOf("A sine a4 0.3"));
  for (const char* row :
       {"A saw c3 0.3 gain=10", "A noise 4000>200 0.3", "A a,i e5,g5 0.1", "A bell c7 0.3 gain=0.01"}) {
    // A `gain` of 10 or 0.01 makes no difference because the result is brought to a common
    // loudness.
    EXPECT_NEAR(MomentaryLoudness(EffectOf(row)), reference, 0.5f) << row;
  }
  // `level` acts on top of the common loudness, so here -6 must show as 6 less.
  EXPECT_NEAR(MomentaryLoudness(EffectOf("A sine a4 0.3\nB like A level=-6")), reference - 6, 0.1f);
  // A very short and loud noise would need the most boost, and the ceiling must win over the
  // wanted loudness.
  EXPECT_LE(Peak(EffectOf("A noise 100 0.005 level=6")), kPeakCeiling + 1e-6f);
}

TEST(Sounds, BecomeRepeatableClipsInListedPacks) {
  const std::vector<Source> sources = {{"content/a/m.bundle/BGM_A.tune", kShortTune},
                                       {"content/a/m.bundle/Hits.sounds", "lists lobby voices\nHIT noise 900 0.25"}};
  Plan plan = PlanContent(sources);
  ASSERT_THAT(plan.errors, ElementsAre());
  // The word `lobby` leads to the list `lobbyAudioList`, while `voices` is used as it stands. A
  // list holds the pack's file name, not the names of the sounds in it.
  EXPECT_THAT(plan.audioLists["lobbyAudioList"], ElementsAre("BGM_A", "Hits"));
  EXPECT_THAT(plan.audioLists["voices"], ElementsAre("Hits"));
  EXPECT_THAT(plan.assets.at("BGM_A.prefab").bytes, HasSubstr(R"(bgms="BGM_A")"));
  EXPECT_THAT(plan.assets.at("Hits.prefab").bytes, HasSubstr(R"(sounds="HIT")"));
  for (const auto& [name, seconds] : {std::pair("BGM_A.ogg", 1.0), std::pair("HIT.ogg", 0.25)}) {
    const std::string bytes = plan.assets.at(name).make();
    // Making a clip twice must give the same bytes, so noise and encoding may not depend on chance
    // or time.
    EXPECT_TRUE(bytes == plan.assets.at(name).make()) << name;
    EXPECT_EQ(SoundFile(bytes).seconds, seconds) << name;
  }
}

TEST(Sounds, MistakesAreRefusedWithTheirLine) {
  const std::string head = "part a flute\nsection s\n";
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"A.tune", "# Comment\n\npart a kazoo", "A.tune:3: \"kazoo\" is no instrument"},
      {"A.tune", "tempo nan", "A.tune:1:"},
      {"A.tune", "lists attic", "A.tune:1:"},
      {"A.tune", head + "a c4 h4\nplay s", "A.tune:3: \"h4\" is no note"},
      {"A.tune", head + "a c4 ||\nplay s", "A.tune:3: a bar is empty"},
      {"A.tune", head + "chords Cx\na 1\nplay s", "A.tune:3: \"Cx\" is no chord"},
      {"A.tune", head + "chords C|F|G\na 1|1\nplay s", "A.tune:4: the 2 bars"},
      {"A.tune", head + "a c4\nplay t", "A.tune:4: there is no section"},
      {"A.tune", head + "a c4", "no note is played"},
      {"A.sounds", "+ sine a4 1", "A.sounds:1:"},
      {"A.sounds", "X sine a4 1\nY sine a4", "A.sounds:2: the length is missing"},
      {"A.sounds", "X sine, a4 1", "A.sounds:1:"},
      {"A.sounds", "X sine a4> 1", "A.sounds:1:"},
      {"A.sounds", "X sine a4 1 loud=2", "A.sounds:1: \"loud=2\""},
  };
  for (const auto& [name, text, error] : cases) {
    // The file's ending chooses the tune or effect reader, and each mistake must give exactly one
    // error.
    EXPECT_THAT(PlanContent({{"content/a/builtin/" + name, text}}).errors, ElementsAre(HasSubstr(error))) << text;
  }
}

}  // namespace
}  // namespace tambrel::pack
