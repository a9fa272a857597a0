#pragma once

#include "pack/sound/samples.h"

namespace tambrel::pack {

// No finished sound goes above this, which leaves room for what encoding adds.
inline constexpr float kPeakCeiling = 0.8f;

float GainOf(float decibels);
float Peak(const Samples& samples);

// Both are in decibels below full scale, weighted for the ear after ITU-R BS.1770.
// The average over the stretches that sound: what makes two tunes, or two instruments, seem equally loud.
float SustainedLoudness(const Samples& samples);
// The loudest tenth of a second: what makes two short effects seem equally loud.
float MomentaryLoudness(const Samples& samples);

void Amplify(Samples& samples, float gain);
// Adds `part` to `mix`, beginning at a frame; the mix grows as needed.
void MixInto(Samples& mix, const Samples& part, float gain, size_t frame = 0);
// Cuts to a length and adds what rang on beyond it to the start, so that the sound loops without a seam.
void FoldIntoLoop(Samples& samples, size_t frames);
void TrimSilentEnd(Samples& samples);
// Bends the few highest peaks below the ceiling.
void SoftenPeaks(Samples& samples);

}  // namespace tambrel::pack
