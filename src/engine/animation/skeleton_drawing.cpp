#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_part.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

// Leaves one sorting order free between two parts, for a rider.
constexpr int kOrdersPerPart = 2;

// What each live camera sees in this frame: the six planes around its view, facing inwards, once a skeleton on one of
// its layers asks.
struct CameraViews {
  struct View {
    LayerMask layers;
    bool isFound = false;
    std::array<Vec4, 6> planes;
  };

  int64_t frame = -1;
  std::vector<Ref<Camera>> cameras;
  std::vector<View> views;
};

// Whether some camera may see something on that layer within the bounds. The cameras are listed once a frame, when
// the first skeleton asks, which is after they took their places for drawing.
bool MayBeSeen(const Bounds& bounds, Layer layer) {
  CameraViews& known = WorldState<CameraViews>();
  if (known.frame != Time::FrameCount()) {
    known.frame = Time::FrameCount();
    Camera::All(known.cameras);
    known.views.clear();
    for (const Ref<Camera>& camera : known.cameras) known.views.push_back({.layers = camera->layers});
  }
  for (size_t i = 0; i < known.views.size(); ++i) {
    CameraViews::View& view = known.views[i];
    // One destroyed since the frame began draws no more.
    if (!view.layers.Contains(layer) || !(view.isFound || known.cameras[i])) continue;
    if (!std::exchange(view.isFound, true)) {
      const Mat4 rows = glm::transpose(known.cameras[i]->ViewProjection());
      view.planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                     rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }
    if (std::ranges::none_of(view.planes, [&](const Vec4& plane) { return bounds.IsBehind(plane); })) return true;
  }
  return false;
}

}  // namespace

DEFINE_COMPONENT(SkeletonPart) { FIELDS(skeleton, part); }

std::optional<Bounds> SkeletonPart::WorldBounds() {
  return skeleton && skeleton->IsEnabled() ? skeleton->WorldBounds() : std::nullopt;
}

void SkeletonPart::Draw(DrawList& list) { skeleton->DrawPart(list, part); }

Bounds SkeletonPart::DissolveBounds(const Bounds& drawn) { return skeleton ? skeleton->DissolveBounds(drawn) : drawn; }

void Skeleton::PinDissolveArea() {
  // The first pin holds, as the body stood then.
  if (dissolveArea || !PosedBounds()) return;
  const Vec2 size = area.Size();
  dissolveArea = Rect{Vec2(-size.x / 2, 0), Vec2(size.x / 2, size.y)};
}

Bounds Skeleton::DissolveBounds(const Bounds& drawn) {
  if (dissolveArea) return Bounds::Around(*dissolveArea, GetNode().WorldMatrix());
  // A camera that finds it within its rough bounds after all runs the dissolve over the body as it stands.
  return boundsAreRough ? PosedBounds().value_or(drawn) : drawn;
}

std::vector<Ref<Renderer>> Skeleton::Parts() {
  AddMissingParts();
  std::vector<Ref<Renderer>> parts{this};
  for (const auto& component : GetNode().Components()) {
    if (auto* part = dynamic_cast<SkeletonPart*>(component.get())) parts.push_back(part);
  }
  return parts;
}

void Skeleton::AddMissingParts() {
  if (!rig || GetComponent<SkeletonPart>()) return;
  for (int index = 1; index < rig->PartCount(); ++index) {
    const Ref<SkeletonPart> part = GetNode().AddComponent<SkeletonPart>();
    part->skeleton = this;
    part->part = index;
    part->sortingOrder = sortingOrder + index * kOrdersPerPart;
  }
}

const SpriteCollectionPtr& Skeleton::Collection() {
  if (rig) FindSprites();
  return collection;
}

void Skeleton::FindSprites() {
  if (spritesSkin == &Skin()) return;
  spritesSkin = &Skin();
  if (!collection && !rig->collection.empty()) collection = SpriteCollection::Load(rig->collection);
  sprites.assign(rig->spriteNames.size(), nullptr);
  if (collection) {
    for (int i = 0; i < std::ssize(sprites); ++i) sprites[i] = rig->FindSprite(i, *spritesSkin, *collection);
  }
  reach = rig->reach.empty() ? -1 : 0;
  for (const RigReach& each : rig->reach) {
    const SpriteFrame* frame = sprites[each.sprite];
    if (!frame) continue;
    const auto [low, high] = frame->Area();
    const float corner = glm::length(glm::max(glm::abs(low), glm::abs(high)));
    reach = std::max(reach, each.origin + each.stretch * corner);
  }
}

void Skeleton::CheckSprites() {
  if (rig->slots.empty()) return;
  if (!Collection()) throw std::invalid_argument(fmt::format("the rig's collection '{}' is missing", rig->collection));
  rig->CheckSprites(*collection);
}

std::optional<Bounds> Skeleton::WorldBounds() {
  if (!rig || color.a <= 0) return std::nullopt;
  FindSprites();
  wasSeen = true;
  // Out of every view, bounds that hold for any pose do as well as its own, and it need not be posed. Their margin
  // takes in the rounding of the pose's sums.
  boundsAreRough = false;
  if (reach >= 0) {
    const float side = reach + reach / 64;
    const Bounds rough = Bounds::Around({Vec2(-side), Vec2(side)}, GetNode().WorldMatrix());
    boundsAreRough = !MayBeSeen(rough, GetNode().GetLayer());
    if (boundsAreRough) return rough;
  }
  return PosedBounds();
}

std::optional<Bounds> Skeleton::PosedBounds() {
  if (!rig || color.a <= 0) return std::nullopt;
  Place();
  if (quads.empty()) return std::nullopt;
  return Bounds::Around(area, GetNode().WorldMatrix());
}

void Skeleton::Place() {
  CurrentPose();
  if (quadsAreStale) PlaceQuads();
}

void Skeleton::PlaceQuads() {
  FindSprites();
  quadsAreStale = false;
  quads.clear();
  quads.reserve(drawnSlots.size());
  area = {Vec2(INFINITY), Vec2(-INFINITY)};
  for (const DrawnSlot& drawn : drawnSlots) {
    const Pose::Slot& shown = pose.slots[drawn.slot];
    const SpriteFrame* frame = sprites[shown.sprite];
    if (!frame || shown.color.a <= 0) continue;

    const glm::mat3 matrix = pose.matrices[drawn.bone] * drawn.offset;
    const auto corner = [&](float x, float y) {
      const Vec2 point(matrix * Vec3(x, y, 1));
      area = area.Union({point, point});
      return point;
    };
    const auto [low, high] = frame->Area();
    quads.push_back({drawn.part,
                     frame->page,
                     drawn.additive,
                     {corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y), corner(low.x, low.y)},
                     frame->uv,
                     shown.color});
  }
}

void Skeleton::DrawPart(DrawList& list, int part) {
  // A camera may find it within rough bounds.
  Place();
  for (const PlacedSprite& quad : quads) {
    if (quad.part != part) continue;
    const Color tint = quad.color * color;
    const Rect& uv = quad.uv;
    const Vertex corners[4] = {{Vec3(quad.corners[0], 0), {uv.min.x, uv.min.y}, tint},
                               {Vec3(quad.corners[1], 0), {uv.max.x, uv.min.y}, tint},
                               {Vec3(quad.corners[2], 0), {uv.max.x, uv.max.y}, tint},
                               {Vec3(quad.corners[3], 0), {uv.min.x, uv.max.y}, tint}};
    list.SetTexture(collection->Page(quad.page));
    list.SetBlend(quad.additive ? Blend::Add : Blend::Normal);
    list.AddQuads(corners);
  }
}

}  // namespace tambrel
