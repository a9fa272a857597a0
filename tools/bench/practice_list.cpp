/*
 * Measures frame time and allocations while the practice list is open and its stage movie plays.
 * It goes from the lobby to the list, waits for the movie's first picture, times a fixed number of
 * single steps and then backs out of both panels, so that the driver can go on to something else.
 */
#include "bench/practice_list.h"

#include <chrono>
#include <vector>

#include "bench/allocations.h"
#include "bench/game_steps.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/input/key.h"
#include "engine/video/video_player.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {
namespace {

using Clock = std::chrono::steady_clock;

// The stages' movies loop every few seconds: this spans more than one turn.
constexpr int kFrames = 60 * 10;
constexpr float kMoviePatience = 10;

// The list's movie, once its first picture is up.
Ref<VideoPlayer> PlayingMovie() {
  for (const Ref<Node>& node : FindVisible("UIPracticeHurdlePanel/videoPlayer")) {
    const Ref<VideoPlayer> player = node->GetComponent<VideoPlayer>();
    // Playing alone is not enough, as the texture may still be unset then. A playing node must
    // also carry a TextureImage, which is read without a check.
    if (player && player->IsPlaying() && node->GetComponent<TextureImage>()->texture) return player;
  }
  return nullptr;
}

}  // namespace

void MeasurePracticeList(Driver& driver) {
  ClearLobby(driver);
  OpenPracticeList(driver);
  driver.Until([] { return PlayingMovie() != nullptr; }, "the stage's movie", kMoviePatience);

  std::vector<double> milliseconds;
  std::vector<double> allocations;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = Clock::now();
    const uint64_t allocationsAtStart = AllocationsOnThisThread();
    driver.Step();
    // Read before the vectors grow below, so that the bench's own allocations are not counted as
    // the frame's.
    const uint64_t made = AllocationsOnThisThread() - allocationsAtStart;
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    allocations.push_back(static_cast<double>(made));
  }
  // If the movie is no longer playing at the end, some frames may have gone without it, so no
  // figure is given.
  const bool isStillPlaying = PlayingMovie() != nullptr;
  Print("practice_list_movie_frame_cpu_ms_median", isStillPlaying ? Median(milliseconds) : std::nullopt);
  Print("practice_list_movie_frame_cpu_ms_p99", isStillPlaying ? Percentile99(milliseconds) : std::nullopt);
  Print("practice_list_movie_allocations_per_frame_median", isStillPlaying ? Median(allocations) : std::nullopt);

  // The first Escape leads from the list back to UIPracticePanel, and the second closes that.
  driver.PressKey(Key::Escape);
  driver.Until("UIPracticePanel");
  driver.Wait(0.5f);
  driver.PressKey(Key::Escape);
  driver.UntilGone("UIPracticePanel", 5);
}

}  // namespace tambrel
