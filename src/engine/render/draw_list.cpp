#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/look.h"

namespace tambrel {
namespace {

constexpr uint32_t kQuadTriangles[] = {0, 1, 2, 2, 3, 0};
constexpr size_t kQuadCorners = 4;
constexpr size_t kQuadIndices = std::size(kQuadTriangles);
constexpr Bytes4 kPlainMode{0, 128, 0, 0};

uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255.0f + 0.5f); }

Bytes4 ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bytes4 ToneOf(const Look& look) {
  constexpr float kStep = kToneUnit / 255.0f;
  const float turns = look.hue / 360.0f;
  return {ToByte(look.white), ToByte(turns - std::floor(turns)),
          ToByte(look.saturation * (1.0f - Clamp01(look.grey)) * kStep), ToByte(look.brightness * kStep)};
}

void JoinQuad(uint32_t firstCorner, uint32_t* indices) {
  for (size_t i = 0; i < kQuadIndices; ++i) indices[i] = firstCorner + kQuadTriangles[i];
}

template <class T>
void GrowTo(std::vector<T>& buffer, size_t size) {
  if (buffer.size() < size) buffer.resize(std::max(size, buffer.size() * 2));
}

}  // namespace

void DrawList::Clear() {
  vertexCount = 0;
  indexCount = 0;
  batches.clear();
}

void DrawList::BeginRenderer(const Mat4& localToWorld) {
  transform = localToWorld;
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
  if (state.clipCount < DrawState::kMaxClips) state.clips[state.clipCount++] = clip;
}

void DrawList::AddQuad(const Rect& area, const Rect& uv, Color color) {
  const Room room = MakeRoom(kQuadCorners, kQuadIndices);
  const Bytes4 bytes = ToBytes(color * tint);
  // Each corner is summed in the same order, so that quads which share an edge meet without a crack.
  const Vec3 left = Vec3(transform[3]) + Vec3(transform[0]) * area.min.x;
  const Vec3 right = Vec3(transform[3]) + Vec3(transform[0]) * area.max.x;
  const Vec3 bottom = Vec3(transform[1]) * area.min.y;
  const Vec3 top = Vec3(transform[1]) * area.max.y;
  room.vertices[0] = Pack(left + bottom, {uv.min.x, uv.max.y}, bytes);
  room.vertices[1] = Pack(left + top, uv.min, bytes);
  room.vertices[2] = Pack(right + top, {uv.max.x, uv.min.y}, bytes);
  room.vertices[3] = Pack(right + bottom, uv.max, bytes);
  JoinQuad(room.firstVertex, room.indices);
}

void DrawList::AddQuads(std::span<const Vertex> corners) {
  const size_t quads = corners.size() / kQuadCorners;
  if (quads == 0) return;
  const Room room = MakeRoom(quads * kQuadCorners, quads * kQuadIndices);
  Pack(corners.first(quads * kQuadCorners), room.vertices);
  for (uint32_t i = 0; i < quads; ++i) JoinQuad(room.firstVertex + i * kQuadCorners, room.indices + i * kQuadIndices);
}

void DrawList::AddTriangles(std::span<const Vertex> points, std::span<const uint16_t> triangles) {
  if (triangles.empty()) return;
  if (triangles.size() % 3 != 0 || std::ranges::max(triangles) >= points.size()) {
    throw std::invalid_argument("the triangles do not fit their points");
  }
  const Room room = MakeRoom(points.size(), triangles.size());
  Pack(points, room.vertices);
  std::ranges::transform(triangles, room.indices, [&](uint16_t point) { return room.firstVertex + point; });
}

DrawList::Room DrawList::MakeRoom(size_t newVertices, size_t newIndices) {
  if (batches.empty() || batches.back().state != state) {
    batches.push_back({.state = state, .firstIndex = static_cast<uint32_t>(indexCount)});
  }
  Batch& batch = batches.back();
  batch.indexCount += newIndices;
  batch.toned |= tone != kNeutralTone;

  GrowTo(vertices, vertexCount + newVertices);
  GrowTo(indices, indexCount + newIndices);
  const Room room{&vertices[vertexCount], &indices[indexCount], static_cast<uint32_t>(vertexCount)};
  vertexCount += newVertices;
  indexCount += newIndices;
  return room;
}

PackedVertex DrawList::Pack(Vec3 world, Vec2 uv, Bytes4 color) const {
  return {world, uv * Vec2(uvTransform) + Vec2(uvTransform.z, uvTransform.w), color, tone, mode};
}

void DrawList::Pack(std::span<const Vertex> points, PackedVertex* packed) const {
  for (const Vertex& point : points) {
    *packed++ = Pack(TransformPoint(transform, point.position), point.uv, ToBytes(point.color * tint));
  }
}

}  // namespace tambrel
