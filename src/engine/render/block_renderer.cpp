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
};
constexpr float h = 0.5f;
constexpr CubeFace kCubeFaces[] = {
    {{0, 0, -1}, {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}}},
    {{0, 0, 1}, {{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}}},
    {{-1, 0, 0}, {{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}}},
    {{1, 0, 0}, {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}}},
    {{0, 1, 0}, {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}}},
    {{0, -1, 0}, {{{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}}},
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

}  // namespace

DEFINE_COMPONENT(Block, "block") { FIELDS(size); }

DEFINE_COMPONENT(BlockRenderer) {
  FIELDS(edgeWidth, lightDirection, shadow);
  OPTIONAL_FIELDS(faceMaterial, edgeMaterial);
}

BlockRenderer::BlockRenderer()
    : faceMaterial(std::make_shared<Material>()), edgeMaterial(std::make_shared<Material>()) {}

void BlockRenderer::FindBlocks() {
  blocks = GetNode().GetComponentsInChildren<Block>(Search::IncludeInactive);
  faces.reserve(blocks.size() * std::size(kCubeFaces));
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

void BlockRenderer::CollectFaces(const Mat4& view) {
  faces.clear();
  const Vec3 light = glm::normalize(lightDirection);
  for (const Ref<Block>& block : blocks) {
    if (!block || !block->IsActiveInHierarchy()) continue;
    const Mat4 matrix = block->GetNode().WorldMatrix() * glm::scale(Mat4(1), Vec3(block->size));
    for (const CubeFace& side : kCubeFaces) {
      Face& face = faces.emplace_back();
      Vec3 middle(0);
      for (size_t i = 0; i < 4; ++i) {
        face.corners[i] = Vec3(matrix * Vec4(side.corners[i], 1));
        middle += face.corners[i] * 0.25f;
      }
      // Farther is greater in the camera's depth, for either projection.
      const Vec4 seen = view * Vec4(middle, 1);
      face.depth = seen.w != 0 ? seen.z / seen.w : seen.z;
      const Vec3 normal = glm::normalize(Vec3(matrix * Vec4(side.normal, 0)));
      face.light = shadow + (1 - shadow) * std::max(0.0f, glm::dot(normal, light));
    }
  }
  std::ranges::stable_sort(faces, [](const Face& a, const Face& b) { return a.depth > b.depth; });
}

void BlockRenderer::Draw(DrawList& list) {
  if (!found) FindBlocks();
  CollectFaces(list.View());
  const Color faceColor = ColorOf(faceMaterial), edgeColor = ColorOf(edgeMaterial);
  Texture* const faceTexture = TextureOf(faceMaterial);
  Texture* const edgeTexture = TextureOf(edgeMaterial);
  const float inset = std::clamp(edgeWidth, 0.0f, 0.5f);
  const std::array<Vec2, 4> uvs{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
  list.SetTransform(Mat4(1));
  // The edge is the whole face, and the face is drawn over it within the edge.
  for (const Face& face : faces) {
    const auto shaded = [&](Color color) {
      return Color{color.r * face.light, color.g * face.light, color.b * face.light, color.a};
    };
    corners.clear();
    for (size_t i = 0; i < 4; ++i) corners.push_back({face.corners[i], uvs[i], shaded(edgeColor)});
    list.SetTexture(edgeTexture);
    list.AddQuads(corners);
    corners.clear();
    const Vec3 middle = (face.corners[0] + face.corners[2]) * 0.5f;
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 uv = Vec2(0.5f) + (uvs[i] - Vec2(0.5f)) * (1 - 2 * inset);
      corners.push_back({Lerp(face.corners[i], middle, 2 * inset), uv, shaded(faceColor)});
    }
    list.SetTexture(faceTexture);
    list.AddQuads(corners);
  }
}

}  // namespace tambrel
