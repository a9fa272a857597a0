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
  quads.reserve(rig->slots.size());
  area = {Vec2(INFINITY), Vec2(-INFINITY)};
  int part = 0;
  for (const int index : rig->drawOrder) {
    if (index == Rig::kSplit) {
      ++part;
      continue;
    }
    const RigSlot& slot = rig->slots[index];
    const Pose::Slot& shown = pose.slots[index];
    const SpriteFrame* frame = sprites[shown.sprite];
    if (!frame || shown.color.a <= 0) continue;

    const glm::mat3 matrix = pose.matrices[slot.bone] * slot.offset.Matrix();
    const auto corner = [&](float x, float y, float u, float v) {
      const Vec2 point(matrix * Vec3(x, y, 1));
      area = area.Union({point, point});
      return Vertex{Vec3(point, 0), {u, v}, shown.color};
    };
    const auto [low, high] = frame->Area();
    const Rect& uv = frame->uv;
    quads.push_back({part,
                     frame->page,
                     slot.additive,
                     {corner(low.x, high.y, uv.min.x, uv.min.y), corner(high.x, high.y, uv.max.x, uv.min.y),
                      corner(high.x, low.y, uv.max.x, uv.max.y), corner(low.x, low.y, uv.min.x, uv.max.y)}});
  }
}

void Skeleton::DrawPart(DrawList& list, int part) {
  for (PlacedSprite quad : quads) {
    if (quad.part != part) continue;
    for (Vertex& corner : quad.corners) corner.color = corner.color * color;
    list.SetTexture(collection->Page(quad.page));
    list.SetBlend(quad.additive ? Blend::Add : Blend::Normal);
    list.AddQuads(quad.corners);
  }
}

}  // namespace tambrel
