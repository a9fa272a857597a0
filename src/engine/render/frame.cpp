#include "engine/render/frame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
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

// A point in the drawing of a surface: after the clear of its pass of that number and the first batches of that pass.
struct Mark {
  size_t pass = 0;
  size_t batches = 0;

  auto operator<=>(const Mark&) const = default;
};

// A batch as it was drawn, kept by value: the renderers whose values it pointed at may be gone by the next frame.
struct KeptBatch {
  uint64_t texture = 0;  // The serial of its picture; 0 for none.
  Texture::Wrap wrap = Texture::Wrap::Clamp;
  // Held, so that no other shader comes at its address.
  std::shared_ptr<const Shader> shader;
  ShaderValues own;
  ShaderValues shared;
  bool hasShared = false;
  float blur = 0;
  float dissolve = 0;
  Rect dissolveArea;
  int clipCount = 0;
  std::array<ClipArea, DrawState::kMaxClips> clips;
  size_t vertexEnd = 0;  // Where its vertices, in the order of its indices, end among the kept ones.
  float pixels = 0;      // Of the surface, in the rectangle around its shapes.
};

struct KeptPass {
  Rect viewport;
  Mat4 viewProjection;
  std::optional<Color> clearColor;
  size_t batchEnd = 0;  // Where its batches end among the kept ones.
};

// What the screen or a target was drawn with in the last frame that rasterised it, from its first pass on and as far
// as the same draws give the same pixels again; and a copy of the surface as the first of those draws left it. Scenery
// under a dialogue, or behind figures that move in a target, comes the same frame after frame: it is then put back from
// the copy rather than drawn again.
struct SurfaceMemory {
  uint64_t surface = 0;  // The target's serial; 0 is the screen.
  std::vector<KeptPass> passes;
  // Only their first counts are in use: the rest keep their memory for the frames to come.
  std::vector<KeptBatch> batches;
  std::vector<PackedVertex> vertices;
  size_t batchCount = 0;
  size_t vertexCount = 0;
  TexturePtr copy;
  std::optional<Mark> copied;
  bool isDrawn = false;
};

// One camera's part of a frame that is rasterised: every list is made before the first is drawn, so that a surface
// knows how much of it is as before.
struct CameraDraw {
  DrawList list;
  std::vector<ShaderUse> effects;
  Pass pass;
};

// Kept from frame to frame for their memory.
struct FrameBuffers {
  std::vector<Ref<Camera>> cameras;
  std::vector<ShaderUse> effects;
  DrawList list;
  std::vector<CameraDraw> draws;
  std::vector<CameraDraw*> onSurface;
  std::vector<SurfaceMemory> surfaces;
  const GlDevice* device = nullptr;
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

void Build(const Camera& camera, DrawList& list, std::vector<ShaderUse>& effects, FrameStats& stats) {
  list.Clear();
  list.SetView(camera.ViewProjection());
  stats.renderers += WorldState<RenderQueue>().Submit(camera, list);
  list.Finish();
  CollectEffects(camera, effects);

  ++stats.cameras;
  stats.drawCalls += static_cast<int>(list.Batches().size());
  stats.triangles += static_cast<int>(list.Indices().size() / 3);
  stats.effects += static_cast<int>(effects.size());
}

Pass PassOf(const Camera& camera, std::span<const ShaderUse> effects) {
  return {.target = camera.target.get(),
          .viewport = camera.PixelRect(),
          .viewProjection = camera.ViewProjection(),
          .clearColor = camera.clears ? std::optional(camera.background) : std::nullopt,
          .effects = effects};
}

bool HasOnlyFixedPictures(const ShaderValues* values) {
  return !values || std::ranges::all_of(values->Entries(), [](const ShaderValues::Entry& entry) {
    return !entry.texture || entry.texture->GetKind() == Texture::Kind::Fixed;
  });
}

// Whether the batch gives the same pixels whenever it is made again alike: its pictures never change, and a content
// shader that it takes does not read the time.
bool IsRepeatable(const Batch& batch) {
  const DrawState& state = batch.state;
  if (state.texture && state.texture->GetKind() != Texture::Kind::Fixed) return false;
  const ShaderUse& shader = state.shader;
  return !shader.shader ||
         (!shader.shader->ReadsTime() && HasOnlyFixedPictures(shader.own) && HasOnlyFixedPictures(shader.shared));
}

bool IsSamePass(const KeptPass& kept, const Pass& pass) {
  return kept.viewport == pass.viewport && kept.viewProjection == pass.viewProjection &&
         kept.clearColor == pass.clearColor;
}

bool IsSameState(const KeptBatch& kept, const DrawState& state) {
  const Texture* texture = state.texture;
  if (kept.texture != (texture ? texture->Serial() : 0) || (texture && kept.wrap != texture->wrap)) return false;
  if (kept.shader.get() != state.shader.shader) return false;
  if (state.shader.shader) {
    static const ShaderValues kNone;
    const ShaderValues* shared = state.shader.shared;
    if (!(kept.own == (state.shader.own ? *state.shader.own : kNone)) || kept.hasShared != (shared != nullptr) ||
        (shared && !(kept.shared == *shared))) {
      return false;
    }
  }
  return kept.blur == state.blur && kept.dissolve == state.dissolve &&
         (state.dissolve == 0 || kept.dissolveArea == state.dissolveArea) && kept.clipCount == state.clipCount &&
         std::equal(state.clips.begin(), state.clips.begin() + state.clipCount, kept.clips.begin());
}

bool IsSameBatch(const SurfaceMemory& memory, size_t index, const Batch& batch, const DrawList& list) {
  const KeptBatch& kept = memory.batches[index];
  const size_t begin = index == 0 ? 0 : memory.batches[index - 1].vertexEnd;
  if (kept.vertexEnd - begin != batch.indexCount || !IsSameState(kept, batch.state)) return false;
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  for (size_t i = 0; i < indices.size(); ++i) {
    if (std::memcmp(&list.Vertices()[indices[i]], &memory.vertices[begin + i], sizeof(PackedVertex)) != 0) {
      return false;
    }
  }
  return true;
}

size_t FirstBatchOf(const SurfaceMemory& memory, size_t pass) {
  return pass == 0 ? 0 : memory.passes[pass - 1].batchEnd;
}

// How far this frame draws the surface as the memory says.
std::optional<Mark> MatchMemory(const SurfaceMemory& memory, std::span<CameraDraw* const> draws) {
  std::optional<Mark> same;
  for (size_t pass = 0; pass < draws.size() && pass < memory.passes.size(); ++pass) {
    const CameraDraw& draw = *draws[pass];
    // An effect reads what is drawn at the time.
    if (!draw.effects.empty() || !IsSamePass(memory.passes[pass], draw.pass)) break;
    const size_t first = FirstBatchOf(memory, pass);
    const size_t kept = memory.passes[pass].batchEnd - first;
    const std::span<const Batch> batches = draw.list.Batches();
    size_t count = 0;
    while (count < batches.size() && count < kept && IsRepeatable(batches[count]) &&
           IsSameBatch(memory, first + count, batches[count], draw.list)) {
      ++count;
    }
    same = Mark{pass, count};
    if (count < batches.size() || count < kept) break;
  }
  return same;
}

// The pixels of the viewport in the rectangle around the points.
float PixelsAround(std::span<const uint32_t> indices, const DrawList& list, const Pass& pass) {
  if (indices.empty()) return 0;
  Vec2 low(1);
  Vec2 high(-1);
  for (const uint32_t index : indices) {
    const Vec4 clip = pass.viewProjection * Vec4(list.Vertices()[index].world, 1);
    // Behind a perspective camera a point has no place: count the whole view.
    if (clip.w <= 0) return pass.viewport.Width() * pass.viewport.Height();
    const Vec2 point = Vec2(clip) / clip.w;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec2 share = glm::max(glm::min(high, Vec2(1)) - glm::max(low, Vec2(-1)), Vec2(0)) * 0.5f;
  return share.x * share.y * pass.viewport.Width() * pass.viewport.Height();
}

void KeepBatch(SurfaceMemory& memory, const Batch& batch, const DrawList& list, const Pass& pass) {
  if (memory.batches.size() <= memory.batchCount) memory.batches.emplace_back();
  KeptBatch& kept = memory.batches[memory.batchCount++];
  const DrawState& state = batch.state;
  kept.texture = state.texture ? state.texture->Serial() : 0;
  kept.wrap = state.texture ? state.texture->wrap : Texture::Wrap::Clamp;
  // Null for a shader that is not shared, which then matches no later batch.
  kept.shader = state.shader.shader ? state.shader.shader->weak_from_this().lock() : nullptr;
  if (state.shader.shader) {
    static const ShaderValues kNone;
    kept.own = state.shader.own ? *state.shader.own : kNone;
    kept.hasShared = state.shader.shared != nullptr;
    kept.shared = kept.hasShared ? *state.shader.shared : kNone;
  }
  kept.blur = state.blur;
  kept.dissolve = state.dissolve;
  kept.dissolveArea = state.dissolveArea;
  kept.clipCount = state.clipCount;
  kept.clips = state.clips;
  const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
  if (memory.vertices.size() < memory.vertexCount + indices.size()) {
    memory.vertices.resize(memory.vertexCount + indices.size());
  }
  for (const uint32_t index : indices) memory.vertices[memory.vertexCount++] = list.Vertices()[index];
  kept.vertexEnd = memory.vertexCount;
  kept.pixels = PixelsAround(indices, list, pass);
}

// Keeps what matched, and after it this frame's draws as far as they can be repeated.
void Remember(SurfaceMemory& memory, std::span<CameraDraw* const> draws, const std::optional<Mark>& same) {
  memory.passes.resize(same ? same->pass + 1 : 0);
  memory.batchCount = same ? FirstBatchOf(memory, same->pass) + same->batches : 0;
  memory.vertexCount = memory.batchCount == 0 ? 0 : memory.batches[memory.batchCount - 1].vertexEnd;
  for (size_t pass = same ? same->pass : 0; pass < draws.size(); ++pass) {
    const CameraDraw& draw = *draws[pass];
    const bool goesOn = same && pass == same->pass;
    if (!goesOn && !draw.effects.empty()) break;
    if (!goesOn) {
      memory.passes.push_back({.viewport = draw.pass.viewport,
                               .viewProjection = draw.pass.viewProjection,
                               .clearColor = draw.pass.clearColor});
    }
    const std::span<const Batch> batches = draw.list.Batches();
    size_t count = goesOn ? same->batches : 0;
    for (; count < batches.size() && IsRepeatable(batches[count]); ++count)
      KeepBatch(memory, batches[count], draw.list, draw.pass);
    memory.passes.back().batchEnd = memory.batchCount;
    if (count < batches.size()) break;
  }
}

void Forget(SurfaceMemory& memory) {
  memory.passes.clear();
  memory.batchCount = 0;
  memory.vertexCount = 0;
  memory.copy.reset();
  memory.copied.reset();
}

// Putting the copy back costs about as much as one opaque layer over the surface, and taking it as much again: it is
// worth its memory only for draws that cover the surface more than this many times over.
constexpr float kCoverWorthACopy = 2;

bool IsWorthACopy(const SurfaceMemory& memory, const Mark& mark, Vec2 size) {
  const size_t end = FirstBatchOf(memory, mark.pass) + mark.batches;
  float pixels = 0;
  for (size_t batch = 0; batch < end; ++batch) pixels += memory.batches[batch].pixels;
  return pixels > kCoverWorthACopy * size.x * size.y;
}

// Chooses which of the surface's passes put the copy back or take it, and remembers the frame's draws.
void PlanSurface(SurfaceMemory& memory, std::span<CameraDraw* const> draws) {
  memory.isDrawn = true;
  const Pass& first = draws.front()->pass;
  // A target keeps what earlier frames drew into it, unless its first pass clears all of it.
  const Vec2 size = first.target ? first.target->Size() : Vec2(Screen::Size());
  if (first.target && !(first.clearColor && first.viewport == Rect{{0, 0}, size})) return Forget(memory);

  const std::optional<Mark> same = MatchMemory(memory, draws);
  Remember(memory, draws, same);
  if (memory.copy && memory.copy->Size() != size) memory.copy.reset();
  const bool putsBack = memory.copy && memory.copied && same && *memory.copied <= *same;
  if (putsBack) {
    for (size_t pass = 0; pass < memory.copied->pass; ++pass) draws[pass]->pass.isInCopy = true;
    Pass& pass = draws[memory.copied->pass]->pass;
    pass.copy = memory.copy.get();
    pass.putsCopyBackBefore = memory.copied->batches;
  }
  // Batches that are the same twice over are likely to stay so.
  const bool drawsSame = same && IsWorthACopy(memory, *same, size);
  if (drawsSame && (!putsBack || *memory.copied < *same)) {
    if (!memory.copy) memory.copy = Texture::Target(static_cast<int>(size.x), static_cast<int>(size.y));
    Pass& pass = draws[same->pass]->pass;
    pass.copy = memory.copy.get();
    pass.takesCopyBefore = same->batches;
    memory.copied = same;
  } else if (!putsBack) {
    memory.copy.reset();
    memory.copied.reset();
  }
}

void PlanSurfaces(FrameBuffers& buffers, size_t drawCount) {
  for (size_t index = 0; index < drawCount; ++index) {
    const Texture* target = buffers.draws[index].pass.target;
    const uint64_t surface = target ? target->Serial() : 0;
    const auto drawsTarget = [target](const CameraDraw& draw) { return draw.pass.target == target; };
    if (std::any_of(buffers.draws.begin(), buffers.draws.begin() + static_cast<ptrdiff_t>(index), drawsTarget)) {
      continue;
    }

    buffers.onSurface.clear();
    for (size_t later = index; later < drawCount; ++later) {
      if (buffers.draws[later].pass.target == target) buffers.onSurface.push_back(&buffers.draws[later]);
    }
    auto memory = std::ranges::find(buffers.surfaces, surface, &SurfaceMemory::surface);
    if (memory == buffers.surfaces.end()) {
      memory = buffers.surfaces.emplace(buffers.surfaces.end());
      memory->surface = surface;
    }
    PlanSurface(*memory, buffers.onSurface);
  }
  // A copy is let go with the first frame that does not draw its surface.
  std::erase_if(buffers.surfaces, [](const SurfaceMemory& memory) { return !memory.isDrawn; });
  for (SurfaceMemory& memory : buffers.surfaces) memory.isDrawn = false;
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
  if (!device) {
    Uploads::Forget();
    for (const Ref<Camera>& camera : buffers.cameras) Build(*camera, buffers.list, buffers.effects, stats);
    return stats;
  }
  // What another context drew is not there to be put back.
  if (std::exchange(buffers.device, device) != device) buffers.surfaces.clear();
  device->BeginFrame(Screen::Width(), Screen::Height(), Time::Now());
  if (buffers.draws.size() < buffers.cameras.size()) buffers.draws.resize(buffers.cameras.size());
  size_t drawCount = 0;
  // Targets first, so that the screen shows this frame's pictures.
  for (const bool toTarget : {true, false}) {
    for (const Ref<Camera>& camera : buffers.cameras) {
      if ((camera->target != nullptr) != toTarget) continue;
      CameraDraw& draw = buffers.draws[drawCount++];
      Build(*camera, draw.list, draw.effects, stats);
      draw.pass = PassOf(*camera, draw.effects);
    }
  }
  PlanSurfaces(buffers, drawCount);
  for (size_t index = 0; index < drawCount; ++index) device->Draw(buffers.draws[index].pass, buffers.draws[index].list);
  return stats;
}

}  // namespace tambrel
