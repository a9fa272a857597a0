#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace tambrel {

// A cube that a BlockRenderer above it draws. Its node's pose places, turns and scales it; `size` is its side.
class Block final : public Component {
  COMPONENT(Block, Component);

 public:
  float size = 1;
};

// Draws the active blocks below its node as cubes of six faces, each face framed by an edge. With no depth buffer the
// faces of all its blocks are drawn together from the farthest to the nearest, as the camera that draws them sees
// them, so that it looks right under a perspective camera from any side. The faces take the colour "_Color" and
// texture "_MainTex" of `faceMaterial`, the edges those of `edgeMaterial`; each face is shaded by how it turns to the
// light. A face turned away from the camera is not drawn, nor one that a touching block of at least its size covers.
// When both materials show one picture, `faceArea` and `edgeArea` say which part of it each takes, and the whole cube
// is one batch. Blocks found when it is first drawn are kept; call FindBlocks after adding or removing some.
class BlockRenderer final : public Renderer {
  COMPONENT(BlockRenderer, Renderer);

 public:
  BlockRenderer();

  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;
  void FindBlocks();

  MaterialPtr faceMaterial;
  MaterialPtr edgeMaterial;
  // The edge's width, as a share of a block's side.
  float edgeWidth = 0.12f;
  // Towards the light, in the world.
  Vec3 lightDirection{-0.35f, 0.8f, -0.5f};
  // The shade of a face turned away from the light; one turned to it is whole.
  float shadow = 0.55f;
  // The parts of their pictures that the face and the edge show, as left, top, right, bottom in texture coordinates.
  Vec4 faceArea{0, 0, 1, 1};
  Vec4 edgeArea{0, 0, 1, 1};

 private:
  struct Face {
    std::array<Vec3, 4> corners;
    float depth;
    float light;
    int order;
  };

  void CollectFaces(const Mat4& view);
  // Whether another active block touches this one across the face of `normal` and covers it whole.
  bool Covered(size_t block, size_t axis, float side) const;
  void AddFace(const Face& face, Color edgeColor, Color faceColor);

  std::vector<Ref<Block>> blocks;
  // The blocks drawn this frame, in the world: middle, the three half sides along its own axes, as the axes' ways and
  // lengths.
  struct Placed {
    size_t index;
    Vec3 middle;
    std::array<Vec3, 3> half;
    std::array<Vec3, 3> way;
    std::array<float, 3> reach;
  };
  std::vector<Placed> placed;
  bool found = false;
  // Used again each frame, so that a steady cube allocates nothing.
  std::vector<Face> faces;
  std::vector<Vertex> corners;
};

}  // namespace tambrel
