#include "engine/render/frame.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/camera_effect.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_device.h"
#include "engine/render/pass.h"
#include "engine/render/render_queue.h"
#include "engine/render/uploads.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Kept from frame to frame for their memory.
struct FrameBuffers {
  std::vector<Ref<Camera>> cameras;
  std::vector<ShaderUse> effects;
  DrawList list;
};

void CollectEffects(const Camera& camera, std::vector<ShaderUse>& effects) {
  effects.clear();
  for (const auto& component : camera.GetNode().Components()) {
    const auto* effect = dynamic_cast<const CameraEffect*>(component.get());
    if (!effect || !effect->IsEnabled()) continue;
    const ShaderUse use{effect->shader.get(), &effect->shaderValues};
    if (!use.IsIdle()) effects.push_back(use);
  }
}

void DrawCamera(const Camera& camera, FrameBuffers& buffers, GlDevice* device, FrameStats& stats) {
  DrawList& list = buffers.list;
  list.Clear();
  list.SetView(camera.ViewProjection());
  stats.renderers += WorldState<RenderQueue>().Submit(camera, list);
  list.Finish();
  CollectEffects(camera, buffers.effects);

  ++stats.cameras;
  stats.drawCalls += static_cast<int>(list.Batches().size());
  stats.triangles += static_cast<int>(list.Indices().size() / 3);
  stats.effects += static_cast<int>(buffers.effects.size());
  if (!device) return;
  device->Draw({.target = camera.target.get(),
                .viewport = camera.PixelRect(),
                .viewProjection = camera.ViewProjection(),
                .clearColor = camera.clears ? std::optional(camera.background) : std::nullopt,
                .effects = buffers.effects},
               list);
}

}  // namespace

FrameStats DrawFrame(GlDevice* device) {
  FrameBuffers& buffers = WorldState<FrameBuffers>();
  Camera::All(buffers.cameras);
  for (const Ref<Camera>& camera : buffers.cameras) {
    if (camera) camera->onPreRender();
  }
  // The listeners may have shown, hidden or destroyed cameras.
  Camera::All(buffers.cameras);
  WorldState<RenderQueue>().Refresh();

  FrameStats stats;
  if (device) {
    device->BeginFrame(Screen::Width(), Screen::Height(), Time::Now());
  } else {
    Uploads::Forget();
  }
  // Targets first, so that the screen shows this frame's pictures.
  for (const bool toTarget : {true, false}) {
    for (const Ref<Camera>& camera : buffers.cameras) {
      if ((camera->target != nullptr) == toTarget) DrawCamera(*camera, buffers, device, stats);
    }
  }
  return stats;
}

}  // namespace tambrel
