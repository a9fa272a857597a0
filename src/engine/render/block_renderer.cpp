#include "engine/render/block_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tambrel {
namespace {

// The six faces of a cube of side 1 about its middle: the normal, then the corners in order around the face.
struct CubeFace {
  Vec3 normal;
  std::array<Vec3, 4> corners;
  int axis;
};
constexpr float h = 0.5f;
constexpr CubeFace kCubeFaces[] = {
    {{0, 0, -1}, {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}}, 2},
    {{0, 0, 1}, {{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}}, 2},
    {{-1, 0, 0}, {{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}}, 0},
    {{1, 0, 0}, {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}}, 0},
    {{0, 1, 0}, {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}}, 1},
    {{0, -1, 0}, {{{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}}, 1},
};

Color ColorOf(const MaterialPtr& material) {
  const ShaderValues::Entry* entry = material ? material->values.Find("_Color") : nullptr;
  return entry ? Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : Color::White();
}

Texture* TextureOf(const MaterialPtr& material) {
  const ShaderValues::Entry* entry = material ? material->values.Find("_MainTex") : nullptr;
  return entry ? entry->texture.get() : nullptr;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

Vec2 Within(const Vec4& area, Vec2 uv) {
  return {area.x + (area.z - area.x) * uv.x, area.y + (area.w - area.y) * uv.y};
}

// The blocks' sides are this much apart or closer for one to cover the other, as a share of the side.
constexpr float kTouching = 0.005f;

}  // namespace

DEFINE_COMPONENT(Block, "block") { FIELDS(size); }

DEFINE_COMPONENT(BlockRenderer) {
  FIELDS(edgeWidth, lightDirection, shadow);
  OPTIONAL_FIELDS(faceArea, edgeArea);
  OPTIONAL_FIELDS(faceMaterial, edgeMaterial);
}

BlockRenderer::BlockRenderer()
    : faceMaterial(std::make_shared<Material>()), edgeMaterial(std::make_shared<Material>()) {}

void BlockRenderer::FindBlocks() {
  blocks = GetNode().GetComponentsInChildren<Block>(Search::IncludeInactive);
  faces.reserve(blocks.size() * std::size(kCubeFaces));
  placed.reserve(blocks.size());
  corners.reserve(faces.capacity() * 8);
  found = true;
}

std::optional<Bounds> BlockRenderer::WorldBounds() {
  if (!found) FindBlocks();
  std::optional<Bounds> around;
  Vec3 low(0), high(0);
  for (const Ref<Block>& block : blocks) {
    if (!block || !block->IsActiveInHierarchy()) continue;
    const Mat4& matrix = block->GetNode().WorldMatrix();
    const Vec3 middle(matrix[3]);
    // A cube turned any way lies within the sphere through its corners.
    const float reach = 0.87f * block->size * glm::length(Vec3(matrix[0]));
    const Vec3 blockLow = middle - Vec3(reach), blockHigh = middle + Vec3(reach);
    low = around ? glm::min(low, blockLow) : blockLow;
    high = around ? glm::max(high, blockHigh) : blockHigh;
    around = Bounds::Between(low, high);
  }
  return around;
}

bool BlockRenderer::Covered(size_t block, size_t axis, float side) const {
  const Placed& self = placed[block];
  const Vec3 normal = self.way[axis] * side;
  const float touching = kTouching * 2 * std::max({self.reach[0], self.reach[1], self.reach[2]});
  for (size_t other = 0; other < placed.size(); ++other) {
    if (other == block) continue;
    const Placed& next = placed[other];
    const Vec3 apart = next.middle - self.middle;
    // Across the face first, which rules out nearly every block at once.
    const float gap = glm::dot(apart, normal) - self.reach[axis] - next.reach[axis];
    if (gap > touching || gap < -2 * next.reach[axis]) continue;
    bool covers = true;
    for (size_t along = 0; along < 3 && covers; ++along) {
      // Only a block turned the same way covers a face whole.
      covers = std::abs(glm::dot(self.way[along], next.way[along])) > 0.9999f;
      if (covers && along != axis) {
        covers = std::abs(glm::dot(apart, self.way[along])) + self.reach[along] <= next.reach[along] + touching;
      }
    }
    if (covers) return true;
  }
  return false;
}

void BlockRenderer::CollectFaces(const Mat4& view) {
  faces.clear();
  placed.clear();
  for (size_t index = 0; index < blocks.size(); ++index) {
    const Ref<Block>& block = blocks[index];
    if (!block || !block->IsActiveInHierarchy()) continue;
    const Mat4 matrix = block->GetNode().WorldMatrix() * glm::scale(Mat4(1), Vec3(block->size));
    Placed& here = placed.emplace_back(Placed{index, Vec3(matrix[3]), {}});
    bool flat = false;
    for (size_t axis = 0; axis < 3; ++axis) {
      here.half[axis] = Vec3(matrix[static_cast<int>(axis)]) * 0.5f;
      here.reach[axis] = glm::length(here.half[axis]);
      flat = flat || here.reach[axis] < 1e-6f;
      if (!flat) here.way[axis] = here.half[axis] / here.reach[axis];
    }
    // A block shrunk to nothing shows nothing.
    if (flat) placed.pop_back();
  }
  // Where the camera stands, or for a camera without perspective the way it looks (w = 0).
  const Vec4 eye = glm::inverse(view) * Vec4(0, 0, 1, 0);
  const Vec3 light = glm::normalize(lightDirection);
  for (size_t here = 0; here < placed.size(); ++here) {
    const Placed& block = placed[here];
    const Mat4 matrix =
        blocks[block.index]->GetNode().WorldMatrix() * glm::scale(Mat4(1), Vec3(blocks[block.index]->size));
    for (const CubeFace& side : kCubeFaces) {
      const size_t axis = static_cast<size_t>(side.axis);
      const float outward = glm::dot(side.normal, Vec3(1));
      const Vec3 normal = block.way[axis] * outward;
      const Vec3 middle = block.middle + block.half[axis] * outward;
      const float facing =
          std::abs(eye.w) > 1e-6f ? glm::dot(normal, Vec3(eye) / eye.w - middle) : -glm::dot(normal, Vec3(eye));
      if (facing <= 0 || Covered(here, axis, outward)) continue;
      Face& face = faces.emplace_back();
      face.order = static_cast<int>(faces.size());
      for (size_t i = 0; i < 4; ++i) face.corners[i] = Vec3(matrix * Vec4(side.corners[i], 1));
      // Farther is greater in the camera's depth, for either projection.
      const Vec4 seen = view * Vec4(middle, 1);
      face.depth = seen.w != 0 ? seen.z / seen.w : seen.z;
      face.light = shadow + (1 - shadow) * std::max(0.0f, glm::dot(normal, light));
    }
  }
  // Ties keep the order of the blocks, without the buffer that a stable sort would take each frame.
  std::ranges::sort(
      faces, [](const Face& a, const Face& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
}

void BlockRenderer::AddFace(const Face& face, Color edgeColor, Color faceColor) {
  const auto shaded = [&](Color color) {
    return Color{color.r * face.light, color.g * face.light, color.b * face.light, color.a};
  };
  const float inset = std::clamp(edgeWidth, 0.0f, 0.5f);
  const std::array<Vec2, 4> uvs{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
  // The edge is the whole face, and the face is drawn over it within the edge.
  for (size_t i = 0; i < 4; ++i) corners.push_back({face.corners[i], Within(edgeArea, uvs[i]), shaded(edgeColor)});
  const Vec3 middle = (face.corners[0] + face.corners[2]) * 0.5f;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 uv = Vec2(0.5f) + (uvs[i] - Vec2(0.5f)) * (1 - 2 * inset);
    corners.push_back({Lerp(face.corners[i], middle, 2 * inset), Within(faceArea, uv), shaded(faceColor)});
  }
}

void BlockRenderer::Draw(DrawList& list) {
  if (!found) FindBlocks();
  CollectFaces(list.View());
  const Color faceColor = ColorOf(faceMaterial), edgeColor = ColorOf(edgeMaterial);
  Texture* const faceTexture = TextureOf(faceMaterial);
  Texture* const edgeTexture = TextureOf(edgeMaterial);
  list.SetTransform(Mat4(1));
  corners.clear();
  if (faceTexture == edgeTexture) {
    // One picture: every face in one go, far to near.
    for (const Face& face : faces) AddFace(face, edgeColor, faceColor);
    list.SetTexture(faceTexture);
    list.AddQuads(corners);
    return;
  }
  for (const Face& face : faces) {
    corners.clear();
    AddFace(face, edgeColor, faceColor);
    list.SetTexture(edgeTexture);
    list.AddQuads(std::span(corners).first(4));
    list.SetTexture(faceTexture);
    list.AddQuads(std::span(corners).subspan(4));
  }
}

}  // namespace tambrel
