#pragma once

#include "engine/base/math.h"

// The size of the picture being drawn, in pixels. Screen positions start at its lower left corner.
namespace tambrel::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();
// For whoever owns the window.
void SetSize(int width, int height);

}  // namespace tambrel::Screen
