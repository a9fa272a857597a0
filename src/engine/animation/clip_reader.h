#pragma once

#include <string_view>

#include "engine/animation/clip.h"
#include "engine/assets/xml.h"

namespace tambrel {

// Both throw ContentError. Whether the nodes, fields and operations exist is found when an animator binds them.
ClipSet ReadClipFile(std::string_view file, std::string_view text);
// Reads the <clip> children of an element, and its `start`.
ClipSet ReadClips(const XmlElement& parent);

}  // namespace tambrel
