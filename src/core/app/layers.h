#pragma once

#include "engine/scene/layer.h"

// The game's main layers. The cameras that see them are in content/app/builtin/cameras.styles.xml.
namespace tambrel::Layers {

// The stage and all that stands on it.
inline Layer Default() { return {}; }
// Every widget, and whatever is shown among them.
inline Layer UI() { return Layer::Named("UI"); }

}  // namespace tambrel::Layers
