#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/assets/xml.h"

namespace tambrel {

// Gives the rig that another extends, or null when there is none of that name.
using RigFinder = std::function<std::shared_ptr<const Rig>(std::string_view name)>;

// Throws ContentError.
Rig ReadRig(const XmlElement& root, const RigFinder& findRig);

}  // namespace tambrel
