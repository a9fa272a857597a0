#pragma once

#include "core/app/math_datas.h"
#include "engine/scene/node.h"
#include "engine/scene/task.h"

namespace tambrel {

// Eases a node along its parent's y axis, on the scaled clock, and leaves it exactly at the end.
Task SlideY(Ref<Node> node, float from, float to, MathDatas::EASING easing, float seconds);

}  // namespace tambrel
