/*
 * Renders a tune by playing each part alone through FluidSynth and mixing the results. A part's
 * notes become a sorted list of key changes, and a Player renders the stretch of sound between one
 * change and the next. Parts are evened out by their measured loudness before they are mixed, and
 * the whole is then brought to a fixed loudness. Looped music gets its ringing end folded into its
 * start, while other tunes have silence cut from the end.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/base/math.h"
#include "pack/sound/mixing.h"
#include "pack/sound/tune.h"

namespace tambrel::pack {
namespace {

constexpr float kMusicLoudness = -19;
constexpr float kJingleLoudness = -16;
constexpr double kRingSeconds = 3;
constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;

// A velocity of 0 lets the key go.
struct KeyChange {
  size_t frame = 0;
  int velocity = 0;
  int key = 0;

  // Compares the frame first and then the velocity, so at the same frame a release comes before a
  // strike. Otherwise a repeated key would be silenced as soon as it was struck again.
  auto operator<=>(const KeyChange&) const = default;
};

std::vector<KeyChange> KeyChangesOf(const TunePart& part) {
  std::vector<KeyChange> changes;
  for (const Note& note : part.notes) {
    changes.push_back({FramesIn(note.start), note.velocity, note.key});
    // A drum rings out by itself.
    if (!part.instrument.drumKey) changes.push_back({FramesIn(note.end), 0, note.key});
  }
  std::ranges::sort(changes);
  return changes;
}

// FluidSynth, set up to play one part.
class Player {
 public:
  explicit Player(const TunePart& part) {
    // The library fills its shared tables without a lock when it is first used.
    static std::mutex starting;
    // Held for the whole constructor, so players are set up one at a time but can play at once.
    const std::lock_guard lock(starting);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    synth.reset(new_fluid_synth(settings.get()));

    const int font = fluid_synth_sfload(synth.get(), TAMBREL_SOUND_FONT, 0);
    const int bank = part.instrument.drumKey ? kDrumBank : 0;
    // Also catches a sound font that failed to load, since no program can be selected from it.
    if (fluid_synth_program_select(synth.get(), kChannel, font, bank, part.instrument.program) != FLUID_OK) {
      throw std::runtime_error("cannot load an instrument from " TAMBREL_SOUND_FONT);
    }
    // Maps -1, 0 and 1 to 1, 64 and 127, with 64 as the centre.
    fluid_synth_cc(synth.get(), kChannel, kPanController, RoundToInt(64 + part.pan * 63));
    fluid_synth_cc(synth.get(), kChannel, kReverbController, RoundToInt(part.reverb * 127));
  }

  Samples Play(const std::vector<KeyChange>& changes, size_t frames) {
    Samples samples{2, std::vector<float>(2 * frames)};
    size_t done = 0;
    const auto renderUpTo = [&](size_t frame) {
      float* out = samples.values.data() + 2 * done;
      // Both channels go into one buffer, the left from place 0 and the right from place 1, each
      // in steps of 2.
      fluid_synth_write_float(synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
      done = frame;
    };
    for (const KeyChange& change : changes) {
      // Changes must be sorted and lie within the sound, or the number of frames to render would
      // be negative or run past the buffer.
      renderUpTo(change.frame);
      fluid_synth_noteon(synth.get(), kChannel, change.key, change.velocity);
    }
    renderUpTo(frames);
    return samples;
  }

 private:
  // Declared before the synth so that it is destroyed after it, as the synth still uses the
  // settings.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Samples RenderTune(const Tune& tune, bool loops) {
  Samples mix{.channels = 2};
  for (const TunePart& part : tune.parts) {
    const Samples alone = Player(part).Play(KeyChangesOf(part), FramesIn(tune.seconds + kRingSeconds));
    // Cancels the part's own loudness: one measured at -25 with a level of -3 is raised by 22
    // decibels.
    MixInto(mix, alone, GainOf(part.level - SustainedLoudness(alone)));
  }
  if (loops) FoldIntoLoop(mix, FramesIn(tune.seconds));
  // Comes after folding, which adds to the sound being measured, and before softening, whose
  // ceiling is absolute.
  Amplify(mix, GainOf((loops ? kMusicLoudness : kJingleLoudness) - SustainedLoudness(mix)));
  SoftenPeaks(mix);
  // A loop must keep its exact length to stay in time, so only other tunes are trimmed.
  if (!loops) TrimSilentEnd(mix);
  return mix;
}

}  // namespace tambrel::pack
