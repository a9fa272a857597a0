#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/render/look.h"

namespace tambrel {
namespace {

constexpr uint32_t kQuadTriangles[] = {0, 1, 2, 2, 3, 0};
constexpr size_t kQuadCorners = 4;
constexpr size_t kQuadIndices = std::size(kQuadTriangles);
constexpr Bytes4 kPlainMode{0, 128, 0, 0};
// How many batches back a shape may look for one of its state, and how many pieces of a batch it may look over.
constexpr size_t kLookBack = 16;
constexpr size_t kLookOver = 256;
// Shapes closer than this in the view (about a third of a pixel at 720 lines) count as covering the same pixels.
constexpr float kViewMargin = 1e-3f;
constexpr Rect kWholePlane{Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};

// Orthographic views among them: the same depth everywhere, so points need no division.
bool IsAffine(const Mat4& view) { return view[0][3] == 0 && view[1][3] == 0 && view[2][3] == 0 && view[3][3] == 1; }

uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255.0f + 0.5f); }

Bytes4 ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bytes4 ToneOf(const Look& look) {
  constexpr float kStep = kToneUnit / 255.0f;
  const float turns = look.hue / 360.0f;
  return {ToByte(look.white), ToByte(turns - std::floor(turns)),
          ToByte(look.saturation * (1.0f - Clamp01(look.grey)) * kStep), ToByte(look.brightness * kStep)};
}

Bytes4 ModeOf(Blend blend) {
  Bytes4 mode = kPlainMode;
  mode[0] = blend == Blend::Add ? 255 : 0;
  return mode;
}

// Each corner is summed in the same order, so that quads which share an edge meet without a crack.
std::array<Vec3, 4> QuadCorners(const Mat4& transform, const Rect& area) {
  const Vec3 left = Vec3(transform[3]) + Vec3(transform[0]) * area.min.x;
  const Vec3 right = Vec3(transform[3]) + Vec3(transform[0]) * area.max.x;
  const Vec3 bottom = Vec3(transform[1]) * area.min.y;
  const Vec3 top = Vec3(transform[1]) * area.max.y;
  return {left + bottom, left + top, right + top, right + bottom};
}

// In the order of QuadCorners.
std::array<Vec2, 4> QuadUvs(const Rect& uv) {
  return {Vec2(uv.min.x, uv.max.y), uv.min, Vec2(uv.max.x, uv.min.y), uv.max};
}

void JoinQuad(uint32_t firstCorner, uint32_t* indices) {
  for (size_t i = 0; i < kQuadIndices; ++i) indices[i] = firstCorner + kQuadTriangles[i];
}

template <class T>
void GrowTo(std::vector<T>& buffer, size_t size) {
  if (buffer.size() < size) buffer.resize(std::max(size, buffer.size() * 2));
}

// Asks for the memory of the first `count` items, to be written soon.
template <class T>
void FetchForWriting(const T* items, size_t count) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(items);
  for (size_t offset = 0; offset < count * sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset, 1);
}

}  // namespace

void DrawList::Clear() {
  // A camera's list fills about as much memory each frame, and that memory has gone cold in between. Asked for all at
  // once, its lines come in together instead of one after another as the shapes reach them.
  FetchForWriting(vertices.data(), vertexCount);
  FetchForWriting(added.data(), indexCount);
  FetchForWriting(pieces.data(), pieces.size());
  FetchForWriting(batches.data(), batches.size());
  FetchForWriting(batchAreas.data(), batchAreas.size());
  FetchForWriting(batchFirstPieces.data(), batchFirstPieces.size());
  lastBatchHasState = false;
  shapesInOrder = false;
  vertexCount = 0;
  indexCount = 0;
  pieces.clear();
  batches.clear();
  batchAreas.clear();
  batchFirstPieces.clear();
}

void DrawList::Finish() {
  uint32_t first = 0;
  for (Batch& batch : batches) {
    batch.firstIndex = first;
    first += batch.indexCount;
  }
  // Most frames' shapes each join the last batch or start one, and then they are in the order of the batches already.
  shapesInOrder = std::ranges::is_sorted(pieces, {}, &Piece::batch);
  if (shapesInOrder) return;
  GrowTo(indices, indexCount);
  FetchForWriting(indices.data(), indexCount);
  // Each batch's first index serves as its cursor, and is put back after.
  for (const Piece& piece : pieces) {
    Batch& batch = batches[piece.batch];
    std::copy_n(&added[piece.firstIndex], piece.indexCount, &indices[batch.firstIndex]);
    batch.firstIndex += piece.indexCount;
  }
  for (Batch& batch : batches) batch.firstIndex -= batch.indexCount;
}

void DrawList::SetView(const Mat4& viewProjection) {
  view = viewProjection;
  viewIsAffine = IsAffine(view);
  viewLinear = glm::mat3(view);
  viewReach = glm::mat3(glm::abs(viewLinear[0]), glm::abs(viewLinear[1]), glm::abs(viewLinear[2]));
}

void DrawList::BeginRenderer(const Mat4& localToWorld) {
  transform = localToWorld;
  ResetState();
}

void DrawList::ResetState() {
  lastBatchHasState = false;
  state.texture = nullptr;
  state.shader = {};
  state.blur = 0;
  state.dissolve = 0;
  state.clipCount = 0;
  tint = Color::White();
  tone = kNeutralTone;
  skew = Vec2(0);
  uvTransform = {1, 1, 0, 0};
  mode = kPlainMode;
}

void DrawList::ApplyLook(const Look& look, const Bounds& bounds) {
  tint = look.color.WithAlpha(look.color.a * look.alpha);
  tone = ToneOf(look);
  uvTransform = look.uvTransform;
  skew = {look.skewX, look.skewY};
  SetTransform(transform);
  lastBatchHasState = false;
  state.blur = std::max(look.blur, 0.0f);
  state.dissolve = Clamp01(look.dissolve);
  state.dissolveArea = {Vec2(bounds.Min()), Vec2(bounds.Max())};
  if (const std::optional<ClipArea> clip = look.Clip()) AddClip(*clip);
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  const Vec4 right = localToWorld[0];
  const Vec4 up = localToWorld[1];
  transform = {right + up * skew.y, up + right * skew.x, localToWorld[2], localToWorld[3]};
}

void DrawList::SetEdge(float edge, float softness) {
  mode[1] = ToByte(edge);
  mode[2] = ToByte(softness);
}

void DrawList::AddClip(const ClipArea& clip) {
  if (state.clipCount < DrawState::kMaxClips) {
    lastBatchHasState = false;
    state.clips[state.clipCount++] = clip;
  }
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color color) {
  const Room room = MakeRoom(kQuadCorners, kQuadIndices);
  const Bytes4 bytes = ToBytes(color * tint);
  const std::array<Vec3, 4> corners = QuadCorners(transform, area);
  const std::array<Vec2, 4> uvs = QuadUvs(uv);
  const Vec2 uvScale(uvTransform);
  const Vec2 uvOffset(uvTransform.z, uvTransform.w);
  Extent extent;
  for (size_t i = 0; i < kQuadCorners; ++i) {
    room.vertices[i] = {corners[i], uvs[i] * uvScale + uvOffset, bytes, tone, mode};
    extent.Add(corners[i], bytes);
  }
  JoinQuad(room.firstVertex, room.indices);
  Place(room, kQuadCorners, kQuadIndices, extent);
}

PlainQuad DrawList::MakePlainQuad(const Mat4& localToWorld, Texture* texture, Blend blend, const Rect& area,
                                  const Rect& uv, Color color) {
  return {.corners = QuadCorners(localToWorld, area),
          .uv = uv,
          .texture = texture,
          .color = ToBytes(color * Color::White()),
          .mode = ModeOf(blend)};
}

void DrawList::AddPlainQuad(const PlainQuad& quad) {
  ResetState();
  state.texture = quad.texture;
  mode = quad.mode;
  const Room room = MakeRoom(kQuadCorners, kQuadIndices);
  const std::array<Vec2, 4> uvs = QuadUvs(quad.uv);
  Extent extent;
  for (size_t i = 0; i < kQuadCorners; ++i) {
    room.vertices[i] = {quad.corners[i], uvs[i], quad.color, tone, mode};
    extent.Add(quad.corners[i], quad.color);
  }
  JoinQuad(room.firstVertex, room.indices);
  Place(room, kQuadCorners, kQuadIndices, extent);
}

void DrawList::AddQuads(std::span<const Vertex> corners) {
  const size_t quads = corners.size() / kQuadCorners;
  if (quads == 0) return;
  const Room room = MakeRoom(quads * kQuadCorners, quads * kQuadIndices);
  const Extent extent = Pack(corners.first(quads * kQuadCorners), room.vertices);
  for (uint32_t i = 0; i < quads; ++i) JoinQuad(room.firstVertex + i * kQuadCorners, room.indices + i * kQuadIndices);
  Place(room, quads * kQuadCorners, quads * kQuadIndices, extent);
}

void DrawList::AddTriangles(std::span<const Vertex> points, std::span<const uint16_t> triangles) {
  if (triangles.empty()) return;
  if (triangles.size() % 3 != 0 || std::ranges::max(triangles) >= points.size()) {
    throw std::invalid_argument("the triangles do not fit their points");
  }
  const Room room = MakeRoom(points.size(), triangles.size());
  const Extent extent = Pack(points, room.vertices);
  std::ranges::transform(triangles, room.indices, [&](uint16_t point) { return room.firstVertex + point; });
  Place(room, points.size(), triangles.size(), extent);
}

DrawList::Room DrawList::MakeRoom(size_t newVertices, size_t newIndices) {
  GrowTo(vertices, vertexCount + newVertices);
  GrowTo(added, indexCount + newIndices);
  const Room room{&vertices[vertexCount], &added[indexCount], static_cast<uint32_t>(vertexCount)};
  vertexCount += newVertices;
  indexCount += newIndices;
  return room;
}

void DrawList::Place(const Room& room, size_t newVertices, size_t newIndices, const Extent& extent) {
  const Rect area = ViewArea(extent, {room.vertices, newVertices});
  // Drawn with an earlier batch, the shape goes under those that follow it, so none of them may touch it.
  size_t chosen = batches.size();
  if (lastBatchHasState) chosen = batches.size() - 1;
  for (size_t back = 0; chosen == batches.size() && back < std::min(batches.size(), kLookBack); ++back) {
    const size_t candidate = batches.size() - 1 - back;
    if (batches[candidate].state == state) {
      chosen = candidate;
      break;
    }
    if (batchAreas[candidate].Overlaps(area) && Touches(candidate, area)) break;
  }
  // A batch just made is not taken to be of the state until a shape finds it so: a state that holds a NaN is equal to
  // nothing, itself included.
  lastBatchHasState = chosen + 1 == batches.size();
  if (chosen == batches.size()) {
    batches.push_back({.state = state});
    batchAreas.push_back(area);
    batchFirstPieces.push_back(static_cast<uint32_t>(pieces.size()));
  } else {
    batchAreas[chosen] = batchAreas[chosen].Union(area);
  }
  Batch& batch = batches[chosen];
  batch.indexCount += newIndices;
  batch.toned |= tone != kNeutralTone;
  batch.solid &= mode[0] == 0 && extent.opaque;
  pieces.push_back({static_cast<uint32_t>(chosen), static_cast<uint32_t>(indexCount - newIndices),
                    static_cast<uint32_t>(newIndices), area});
}

// The pieces of a batch may lie apart with room between them. Too many to look over count as touching.
bool DrawList::Touches(size_t batch, const Rect& area) const {
  const size_t first = batchFirstPieces[batch];
  if (pieces.size() - first > kLookOver) return true;
  return std::any_of(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end(),
                     [&](const Piece& piece) { return piece.batch == batch && piece.area.Overlaps(area); });
}

// Where the points fall in the view, widened by the margin. A point on or behind the eye could fall anywhere.
Rect DrawList::ViewArea(const Extent& extent, std::span<const PackedVertex> points) const {
  if (viewIsAffine) {
    // The box around the points, seen through a view that keeps lines parallel, is the box around its image.
    const Vec3 center = (extent.low + extent.high) * 0.5f;
    const Vec3 extents = (extent.high - extent.low) * 0.5f;
    const Vec2 place = Vec2(viewLinear * center) + Vec2(view[3]);
    const Vec2 reach = Vec2(viewReach * extents);
    if (!std::isfinite(place.x + reach.x) || !std::isfinite(place.y + reach.y)) return kWholePlane;
    return {place - reach - kViewMargin, place + reach + kViewMargin};
  }
  Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const PackedVertex& point : points) {
    const Vec4 projected = view * Vec4(point.world, 1.0f);
    if (!(projected.w > 0)) return kWholePlane;
    const Vec2 place = Vec2(projected) / projected.w;
    if (!std::isfinite(place.x) || !std::isfinite(place.y)) return kWholePlane;
    area.min = glm::min(area.min, place);
    area.max = glm::max(area.max, place);
  }
  return {area.min - kViewMargin, area.max + kViewMargin};
}

DrawList::Extent DrawList::Pack(std::span<const Vertex> points, PackedVertex* packed) const {
  // Held apart from the list, which the vertices written could otherwise be taken to change.
  const Mat4 local = transform;
  const Color shade = tint;
  const Vec2 uvScale(uvTransform);
  const Vec2 uvOffset(uvTransform.z, uvTransform.w);
  const Bytes4 pointTone = tone;
  const Bytes4 pointMode = mode;
  // The corners of a quad mostly share their colour.
  Color last = points.empty() ? Color{} : points.front().color;
  Bytes4 bytes = ToBytes(last * shade);
  Extent extent;
  for (const Vertex& point : points) {
    if (point.color != last) bytes = ToBytes((last = point.color) * shade);
    const Vec3 world = TransformPoint(local, point.position);
    *packed++ = {world, point.uv * uvScale + uvOffset, bytes, pointTone, pointMode};
    extent.Add(world, bytes);
  }
  return extent;
}

}  // namespace tambrel
