#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_part.h"

namespace tambrel {
namespace {

// Leaves one sorting order free between two parts, for a rider.
constexpr int kOrdersPerPart = 2;

}  // namespace

DEFINE_COMPONENT(SkeletonPart) { FIELDS(skeleton, part); }

std::optional<Bounds> SkeletonPart::WorldBounds() {
  return skeleton && skeleton->IsEnabled() ? skeleton->WorldBounds() : std::nullopt;
}

void SkeletonPart::Draw(DrawList& list) { skeleton->DrawPart(list, part); }

Bounds SkeletonPart::DissolveBounds(const Bounds& drawn) { return skeleton ? skeleton->DissolveBounds(drawn) : drawn; }

void Skeleton::PinDissolveArea() {
  // The first pin holds, as the body stood then.
  if (dissolveArea || !WorldBounds()) return;
  const Vec2 size = area.Size();
  dissolveArea = Rect{Vec2(-size.x / 2, 0), Vec2(size.x / 2, size.y)};
}

Bounds Skeleton::DissolveBounds(const Bounds& drawn) {
  return dissolveArea ? Bounds::Around(*dissolveArea, GetNode().WorldMatrix()) : drawn;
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
  if (!collection) return;
  for (int i = 0; i < std::ssize(sprites); ++i) sprites[i] = rig->FindSprite(i, *spritesSkin, *collection);
}

void Skeleton::CheckSprites() {
  if (rig->slots.empty()) return;
  if (!Collection()) throw std::invalid_argument(fmt::format("the rig's collection '{}' is missing", rig->collection));
  rig->CheckSprites(*collection);
}

std::optional<Bounds> Skeleton::WorldBounds() {
  if (!rig || color.a <= 0) return std::nullopt;
  CurrentPose();
  if (quadsAreStale) PlaceQuads();
  if (quads.empty()) return std::nullopt;
  return Bounds::Around(area, GetNode().WorldMatrix());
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
