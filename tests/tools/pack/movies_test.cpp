/*
 * Encodes a movie whose pictures carry their own number as a grey level, then plays it back
 * through `MovieDecoder` to see which picture appears when. `CountingMovie` writes the numbers and
 * `OneTurn` reads them back, so both rely on the same `kLevelStep`. The decoder moves forward
 * through `Advance`, which gives no pixels when nothing new is due, and `Rewind` must come before
 * another turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/video/movie_decoder.h"
#include "pack/movie/mp4_writer.h"

namespace tambrel::pack {
namespace {

constexpr int kSide = 64;
// The step must be wide enough to survive lossy coding, and the highest level must stay within a
// byte: picture 31 has level 248, but picture 32 would need 256 and spill into the next channel.
constexpr int kLevelStep = 8;

// Each picture is one grey, brighter by a step for each picture, so that its pixels tell which it is.
std::string CountingMovie(float seconds) {
  std::vector<uint32_t> picture(kSide * kSide);
  return EncodeMp4(kSide, kSide, seconds,
                   [&](float at) {
                     // The small addition keeps a time such as 2.9999998 pictures, a float
                     // rounding of 3, from being floored to 2.
                     const auto level =
                         static_cast<uint32_t>(std::lround(std::floor(at * kFramesPerSecond + 1e-3f)) * kLevelStep);
                     std::ranges::fill(picture, 0xFF000000u | level << 16 | level << 8 | level);
                     // The pointer leads into `picture`, which the next call overwrites, so it
                     // holds one picture at a time.
                     return reinterpret_cast<const uint8_t*>(picture.data());
                   },
                   {});
}

// The pictures that a player of 60 frames a second shows over one turn, by their number.
std::vector<int> OneTurn(MovieDecoder& decoder) {
  std::vector<int> shown;
  for (int frame = 0; frame * (1.0 / 60) < decoder.Seconds(); ++frame) {
    const auto pixels = decoder.Advance(frame * (1.0 / 60));
    // Dividing by the step and rounding forgives a coding error of less than 4 levels: 25 / 8
    // still gives picture 3.
    if (!pixels.empty()) shown.push_back(static_cast<int>(std::lround(pixels[0] / double{kLevelStep})));
  }
  return shown;
}

TEST(MovieDecoder, EachTurnShowsEveryPictureInOrderAtItsTime) {
  MovieDecoder decoder(CountingMovie(1));
  ASSERT_EQ(decoder.Width(), kSide);
  ASSERT_NEAR(decoder.Seconds(), 1, 0.05);
  std::vector<int> expected(kFramesPerSecond);
  for (int i = 0; i < kFramesPerSecond; ++i) expected[i] = i;
  for (int turn = 0; turn < 3; ++turn) {
    // The check at the end of each turn leaves the decoder past its last picture, so `Rewind` has
    // to undo that as well.
    if (turn > 0) decoder.Rewind();
    EXPECT_EQ(OneTurn(decoder), expected) << "turn " << turn;
    // Past the end, the last picture holds.
    EXPECT_TRUE(decoder.Advance(decoder.Seconds() + 1).empty());
  }
}

// Time 0.51 still lies within the picture shown at 0.5, so it yields nothing. After the rewind,
// time 0 must yield picture 0 again, not the one left from the middle.
TEST(MovieDecoder, ARewindInTheMiddleStartsAgainAndNothingNewComesBeforeItsTime) {
  MovieDecoder decoder(CountingMovie(1));
  ASSERT_FALSE(decoder.Advance(0.5).empty());
  EXPECT_TRUE(decoder.Advance(0.51).empty());
  decoder.Rewind();
  const auto first = decoder.Advance(0);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0], 0);
  EXPECT_TRUE(decoder.Advance(0.01).empty());
}

TEST(MovieDecoder, ADamagedMovieIsRefused) {
  const std::string movie = CountingMovie(1);
  // Damage may show in the constructor or only once decoding reaches the cut, so both stand inside
  // the expected throw. The 120 frames cover two seconds, well past the end of the one-second
  // movie.
  for (const std::string& damaged : {std::string("no movie"), movie.substr(0, movie.size() / 2)}) {
    EXPECT_THROW(
        {
          MovieDecoder decoder(damaged);
          for (int frame = 0; frame < 120; ++frame) decoder.Advance(frame / 60.0);
        },
        MovieError);
  }
}

}  // namespace
}  // namespace tambrel::pack
