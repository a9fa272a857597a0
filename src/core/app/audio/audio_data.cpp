/*
 * Registers the pack's clip lists and name lists as component fields.
 */
#include "core/app/audio/audio_data.h"

namespace tambrel {

DEFINE_COMPONENT(AudioData) { FIELDS(bgms, bgmNames, sounds, soundNames); }

}  // namespace tambrel
