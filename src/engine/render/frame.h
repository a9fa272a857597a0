#pragma once

namespace tambrel {

class GlDevice;

// What one frame cost.
struct FrameStats {
  int cameras = 0;
  int renderers = 0;  // Those that were seen, once for each camera.
  int drawCalls = 0;  // Not counting effects.
  int triangles = 0;
  int effects = 0;
};

// Draws the world through all its cameras. With no device it does everything but rasterise.
FrameStats DrawFrame(GlDevice* device);

}  // namespace tambrel
