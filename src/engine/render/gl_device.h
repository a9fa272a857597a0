#pragma once

#include <memory>

#include "engine/assets/picture.h"
#include "engine/base/math.h"

namespace tambrel {

class DrawList;
struct Pass;

// Rasterises with OpenGL ES 3. One context must be current from its construction to its destruction.
class GlDevice {
 public:
  GlDevice();
  ~GlDevice();

  // Clears the screen to black. `time` is what shaders read as the time.
  void BeginFrame(int screenWidth, int screenHeight, float time);
  void Draw(const Pass& pass, const DrawList& list);
  // The screen as it was last drawn. Call it before the frame is presented.
  Picture Capture() const;
  // Keeps a copy of the whole screen as it is drawn so far, which DrawStill puts back in later frames in place of
  // drawing it again, until ReleaseStill.
  void HoldStill();
  // False, drawing nothing, when no still of the screen's present size is held.
  bool DrawStill();
  void ReleaseStill();
  // Waits until everything that was drawn has been rasterised.
  void Finish() const;

 private:
  class Context;

  std::unique_ptr<Context> context;
};

}  // namespace tambrel
