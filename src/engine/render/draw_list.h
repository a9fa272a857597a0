#pragma once

#include <algorithm>
#include <array>
#include <boost/describe/enum.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/batch.h"
#include "engine/render/bounds.h"
#include "engine/render/clip_area.h"
#include "engine/render/texture.h"

namespace tambrel {

struct Look;

BOOST_DEFINE_ENUM_CLASS(Blend, Normal, Add)

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// The texture coordinates of a whole picture: `min` is its top left corner.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// One quad of one texture from a renderer with no shader, shader value or clip, ready to be added for any camera.
struct PlainQuad {
  std::array<Vec3, 4> corners;  // In the world.
  Rect uv;
  Texture* texture = nullptr;
  Bytes4 color{};
  Bytes4 mode{};
};

// Takes the shapes of one camera's renderers, back to front, and joins them into as few batches as it can.
// A renderer finds it set to its node's space, plain white, normal blending and no clip. Its shader values are applied
// for it. Only a change of texture, clip or shader starts a new batch, and a shape may join an earlier batch of its
// state when it covers none of the pixels of the batches drawn between, which keeps every pixel as it was.
class DrawList {
 public:
  // The space of the positions that follow; the identity for world space.
  void SetTransform(const Mat4& localToWorld);
  // Null is plain white. The texture must live until the frame is drawn.
  void SetTexture(Texture* texture) {
    if (texture != state.texture) StateChanged().texture = texture;
  }
  Texture* CurrentTexture() const { return state.texture; }
  void SetBlend(Blend blend) { mode[0] = blend == Blend::Add ? 255 : 0; }
  // For a distance field: the value (0 to 1) at which the shape ends, and over how much of that range it fades out.
  // The edge is always smoothed over one pixel.
  void SetEdge(float edge, float softness = 0);
  // Clips what follows, on top of earlier clips. Any beyond DrawState::kMaxClips are ignored: add the nearest first.
  void AddClip(const ClipArea& clip);

  // `uv.min` lands on the top left corner of the area.
  void AddQuad(const Rect& area, const Rect& uv, Color color);
  // Four corners for each quad, in order around it.
  void AddQuads(std::span<const Vertex> corners);
  void AddTriangles(std::span<const Vertex> points, std::span<const uint16_t> triangles);

  // What BeginRenderer, SetTexture, SetBlend and AddQuad would add, to be added later by AddPlainQuad.
  static PlainQuad MakePlainQuad(const Mat4& localToWorld, Texture* texture, Blend blend, const Rect& area,
                                 const Rect& uv, Color color);
  // Stands for a whole renderer, from BeginRenderer on.
  void AddPlainQuad(const PlainQuad& quad);

  // For the frame and the device.
  void Clear();
  // The camera's, by which shapes are found to cover the same pixels or not. The identity until set.
  void SetView(const Mat4& viewProjection);
  const Mat4& View() const { return view; }
  // Puts the indices in the order of the batches. Call it after the last shape, before reading indices or batches.
  void Finish();
  void BeginRenderer(const Mat4& localToWorld);
  void ApplyLook(const Look& look, const Bounds& bounds);
  void UseShader(const ShaderUse& shader) { StateChanged().shader = shader; }
  std::span<const PackedVertex> Vertices() const { return {vertices.data(), vertexCount}; }
  std::span<const uint32_t> Indices() const { return {(shapesInOrder ? added : indices).data(), indexCount}; }
  std::span<const Batch> Batches() const { return batches; }

 private:
  // Room for one shape in the batch of the current state.
  struct Room {
    PackedVertex* vertices;
    uint32_t* indices;
    uint32_t firstVertex;
  };

  // Around the points of one shape in the world, and whether all of them are opaque.
  struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
    bool opaque = true;

    void Add(Vec3 world, Bytes4 color) {
      low = glm::min(low, world);
      high = glm::max(high, world);
      opaque &= color[3] == 255;
    }
  };

  // The indices of one shape, as they were added, and where it lies in the view.
  struct Piece {
    uint32_t batch;
    uint32_t firstIndex;
    uint32_t indexCount;
    Rect area;
  };

  void ResetState();
  // The state, to be changed.
  DrawState& StateChanged() {
    lastBatchHasState = false;
    return state;
  }
  Room MakeRoom(size_t newVertices, size_t newIndices);
  // Gives the shape last made room for to a batch.
  void Place(const Room& room, size_t newVertices, size_t newIndices, const Extent& extent);
  bool Touches(size_t batch, const Rect& area) const;
  Rect ViewArea(const Extent& extent, std::span<const PackedVertex> points) const;
  Extent Pack(std::span<const Vertex> points, PackedVertex* packed) const;

  Mat4 transform;
  DrawState state;
  // The last batch was found to be of the state, which has not been changed since: the next shape joins it.
  bool lastBatchHasState = false;
  Color tint;
  Bytes4 tone = kNeutralTone;
  Vec2 skew;
  Vec4 uvTransform;  // Scale, then offset.
  Bytes4 mode{};
  Mat4 view{1};
  // Worked out from the view as it is set, for every shape to use.
  bool viewIsAffine = true;
  glm::mat3 viewLinear{1};
  glm::mat3 viewReach{1};  // The linear part's magnitudes, by which a box's half sides grow in the view.

  // These only grow, so that a steady frame allocates nothing.
  std::vector<PackedVertex> vertices;
  std::vector<uint32_t> indices;  // In the order of the batches, once finished, unless the shapes already are.
  std::vector<uint32_t> added;    // In the order of the shapes.
  bool shapesInOrder = false;     // Each shape joined its batch at the end: `added` is in the order of the batches.
  size_t vertexCount = 0;
  size_t indexCount = 0;
  std::vector<Piece> pieces;
  std::vector<Batch> batches;
  std::vector<Rect> batchAreas;  // In the view, from -1 to 1: around all the batch's pieces.
  std::vector<uint32_t> batchFirstPieces;
};

// Quads of one state gathered into one shape, which costs the list far less than a shape for each. It adds them when it
// is full and when it ends; whoever changes the list's state between two quads adds them first.
class QuadRun {
 public:
  explicit QuadRun(DrawList& list) : list(list) {}
  QuadRun(const QuadRun&) = delete;
  QuadRun& operator=(const QuadRun&) = delete;
  ~QuadRun() { Flush(); }

  // In order around the quad.
  void Add(const std::array<Vertex, 4>& quad) {
    if (count == kMostCorners) Flush();
    std::ranges::uninitialized_copy(quad, std::span(Corners() + count, quad.size()));
    count += quad.size();
  }
  void Flush() {
    if (count > 0) list.AddQuads({Corners(), count});
    count = 0;
  }

 private:
  static constexpr size_t kMostCorners = 4 * 32;

  Vertex* Corners() { return std::launder(reinterpret_cast<Vertex*>(corners)); }

  DrawList& list;
  // Left unset until a quad is added: most runs hold a few quads, and setting every corner would write all of it.
  alignas(Vertex) std::byte corners[kMostCorners * sizeof(Vertex)];
  size_t count = 0;
};

}  // namespace tambrel
