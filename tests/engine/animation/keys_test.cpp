/*
 * Reads animation keys from text and samples them at a phase from 0 to 1. The tests cover the
 * spellings that are accepted, the smoothness of the default curve, sampling with a remembered
 * segment against sampling without one, and the texts that are refused.
 */
#include <gtest/gtest.h>

#include "engine/animation/key_reader.h"

namespace tambrel {
namespace {

Keys Parse(std::string_view text, float length = 1) {
  return ParseKeys(text, length, Curve::Smooth, KeyValues::Number);
}

TEST(Keys, AreReadInEverySpelling) {
  // The length is 2, so a phase is half the time in seconds: "0:0 1:8/linear" at 0.25 is 0.5
  // seconds, halfway to 8. Before the first key and after the last, their values hold.
  const struct {
    const char* text;
    float phase, value;
  } cases[] = {
      {"7", 0.6f, 7},         {"0 10", 0.5f, 5},
      {"0 10 0", 0.5f, 10},   {"0:0 1:8/linear", 0.25f, 4},
      {"1:3 1.5:9", 0.1f, 3}, {"1:3 1.5:9", 0.9f, 9},
      {"0 8/in", 0.5f, 2},    {"0 8/out", 0.5f, 6},
      {"0 8/step", 0.99f, 0}, {"0 8/bounce", 1 / 2.75f, 8},
      {"0 8/elastic", 1, 8},
  };
  for (const auto& [text, phase, value] : cases) EXPECT_NEAR(Parse(text, 2).Sample(phase).x, value, 1e-4) << text;
}

TEST(Keys, SmoothMotionFlowsThroughKeysAndTheSeamOfACycleWithoutOvershoot) {
  const Keys cycle = Parse("0 10 0 -10 0");
  const auto speedAt = [&](float phase) { return (cycle.Sample(phase + 0.001f) - cycle.Sample(phase)).x / 0.001f; };
  EXPECT_GT(speedAt(0), 30);
  EXPECT_NEAR(speedAt(0), speedAt(0.999f), 0.5);
  EXPECT_LT(speedAt(0.5f), -30);

  // The steep rise to 99 must not carry the curve above the last key's 100.
  const Keys uneven = Parse("0:0 0.1:99 1:100");
  for (float phase = 0; phase < 1; phase += 0.01f) EXPECT_LE(uneven.Sample(phase).x, 100);
}

TEST(Keys, AKeptSegmentSamplesAsTheKeysDoWhereverThePhaseGoesNext) {
  Keys shifted = Parse("0:0 0.2:10/elastic 0.5:-4 0.7:3/step 0.9:8/linear");
  shifted.Shift(0.3f);
  Keys reversed = Parse("0 10 0 -10 0");
  reversed.Reverse();
  const Keys held = ParseKeys("0.25:1 0.5:2 0.75:3", 1, Curve::Smooth, KeyValues::Number);
  const float phases[] = {0, 0.01f, 0.1f, 0.1f, 0.19f, 0.2f, 0.45f, 0.9f, 0.95f, 1, 0.3f, 0.05f, 0.6f, 0.7f, 0.69f, 1};
  const Keys* const all[] = {&shifted, &reversed, &held};
  for (const Keys* keys : all) {
    // The segments are kept from one phase to the next, and the phases repeat and jump back, so a
    // stale segment would show as a difference.
    Keys::Segment blended, last;
    for (const float phase : phases) {
      EXPECT_EQ(keys->Sample(phase, blended), keys->Sample(phase)) << phase;
      EXPECT_EQ(keys->SampleHeld(phase, last), keys->SampleHeld(phase)) << phase;
    }
  }
}

TEST(Keys, MalformedOnesAreRefused) {
  // With a length of 1, "0:1 2:1" fails for a key beyond the end, and "0.5:1 0.5:2" for two keys
  // at one time.
  for (const char* text : {"", "0:1 2", "0.5:1 0.5:2", "0:1 2:1", "-1:0", "x:1", "nan", "1,2", "0 1/wobble", "0:"}) {
    EXPECT_THROW(Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace tambrel
