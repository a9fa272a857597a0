#include "engine/render/frame.h"

#include <algorithm>
#include <typeinfo>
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
  // One for each camera of the screen, made before the targets are drawn.
  std::vector<DrawList> screenLists;
  std::vector<const Texture*> shown;
  // The camera whose still of the screen behind it the device holds, at the size of the screen then.
  Ref<Camera> stillCamera;
  Vec2 stillSize;
  // Whether each class of component met on a camera is a camera effect. Asking a component's class is one look-up,
  // where a cast climbs the class's bases; few of a camera's components are effects.
  std::vector<std::pair<const std::type_info*, bool>> effectClasses;
};

bool IsCameraEffect(const Component& component, FrameBuffers& buffers) {
  const std::type_info* type = &typeid(component);
  const auto known = std::ranges::find(buffers.effectClasses, type, &std::pair<const std::type_info*, bool>::first);
  if (known != buffers.effectClasses.end()) return known->second;
  return buffers.effectClasses.emplace_back(type, dynamic_cast<const CameraEffect*>(&component) != nullptr).second;
}

// The last of the screen's cameras that stills those behind it, or none.
ptrdiff_t StillingCamera(const std::vector<Ref<Camera>>& cameras) {
  for (ptrdiff_t index = std::ssize(cameras) - 1; index >= 0; --index) {
    if (!cameras[index]->target && cameras[index]->stillsBehind) return index;
  }
  return -1;
}

void CollectEffects(const Camera& camera, FrameBuffers& buffers) {
  std::vector<ShaderUse>& effects = buffers.effects;
  effects.clear();
  for (const auto& component : camera.GetNode().Components()) {
    if (!IsCameraEffect(*component, buffers)) continue;
    const auto& effect = static_cast<const CameraEffect&>(*component);
    if (!effect.IsEnabled()) continue;
    const ShaderUse use{effect.shader.get(), &effect.shaderValues};
    if (!use.IsIdle()) effects.push_back(use);
  }
}

void ListCamera(const Camera& camera, DrawList& list, FrameStats& stats) {
  list.Clear();
  // Computed once for the camera: its list keeps it for the device too.
  list.SetView(camera.ViewProjection());
  stats.renderers += WorldState<RenderQueue>().Submit(camera, list.View(), list);
  list.Finish();
  ++stats.cameras;
  stats.drawCalls += static_cast<int>(list.Batches().size());
  stats.triangles += static_cast<int>(list.Indices().size() / 3);
}

void DrawCamera(const Camera& camera, const DrawList& list, FrameBuffers& buffers, GlDevice* device,
                FrameStats& stats) {
  CollectEffects(camera, buffers);
  stats.effects += static_cast<int>(buffers.effects.size());
  if (!device) return;
  device->Draw({.target = camera.target.get(),
                .viewport = camera.PixelRect(),
                .viewProjection = list.View(),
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
  // The screen's cameras are listed first, to find the targets that they show; the targets are drawn first, so that
  // the screen shows this frame's pictures.
  buffers.shown.clear();
  // A frame that is not rasterised draws everything, and keeps the still for the next that is.
  const ptrdiff_t stillsAt = StillingCamera(buffers.cameras);
  const ptrdiff_t stilling = device ? stillsAt : -1;
  if (stillsAt < 0) buffers.stillCamera = {};
  if (device && stillsAt < 0) device->ReleaseStill();
  // Those behind are drawn again when the still is of another camera or of another size of the screen.
  const Vec2 screenSize(Screen::Width(), Screen::Height());
  const bool isStill =
      stilling >= 0 && buffers.stillCamera == buffers.cameras[stilling] && buffers.stillSize == screenSize;
  size_t screenCameras = 0;
  for (ptrdiff_t index = 0; index < std::ssize(buffers.cameras); ++index) {
    const Ref<Camera>& camera = buffers.cameras[index];
    if (camera->target || (isStill && index < stilling)) continue;
    if (buffers.screenLists.size() <= screenCameras) buffers.screenLists.emplace_back();
    DrawList& list = buffers.screenLists[screenCameras++];
    ListCamera(*camera, list, stats);
    for (const Batch& batch : list.Batches()) {
      if (batch.state.texture && batch.state.texture->GetKind() == Texture::Kind::Target) {
        buffers.shown.push_back(batch.state.texture);
      }
    }
  }
  for (const Ref<Camera>& camera : buffers.cameras) {
    if (!camera->target) continue;
    if (camera->drawsOnlyWhenShown && std::ranges::find(buffers.shown, camera->target.get()) == buffers.shown.end()) {
      continue;
    }
    ListCamera(*camera, buffers.list, stats);
    DrawCamera(*camera, buffers.list, buffers, device, stats);
  }
  screenCameras = 0;
  for (ptrdiff_t index = 0; index < std::ssize(buffers.cameras); ++index) {
    const Camera& camera = *buffers.cameras[index];
    if (camera.target || (isStill && index < stilling)) continue;
    if (index == stilling) {
      if (isStill && !device->DrawStill()) buffers.stillCamera = {};
      if (!isStill) {
        device->HoldStill();
        buffers.stillCamera = buffers.cameras[stilling];
        buffers.stillSize = screenSize;
      }
    }
    DrawCamera(camera, buffers.screenLists[screenCameras++], buffers, device, stats);
  }
  return stats;
}

}  // namespace tambrel
