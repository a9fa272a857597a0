#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/clip_area.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tambrel {

using Bytes4 = std::array<uint8_t, 4>;

// White flash, hue turn, saturation and brightness. The last two count in steps of 1 / kToneUnit.
inline constexpr uint8_t kToneUnit = 64;
inline constexpr Bytes4 kNeutralTone{0, 0, kToneUnit, kToneUnit};

// A vertex as the device reads it. What changes from sprite to sprite travels here, so that it breaks no batch.
struct PackedVertex {
  Vec3 world;
  Vec2 uv;
  Bytes4 color;
  Bytes4 tone;
  Bytes4 mode;  // Additive, then a distance field's edge and softness.
};

// What all the triangles of a batch have in common.
struct DrawState {
  static constexpr int kMaxClips = 4;

  Texture* texture = nullptr;
  ShaderUse shader;
  float blur = 0;
  float dissolve = 0;
  Rect dissolveArea;  // In world space; counts only while dissolving.
  int clipCount = 0;
  std::array<ClipArea, kMaxClips> clips;

  bool operator==(const DrawState& other) const {
    return texture == other.texture && blur == other.blur && dissolve == other.dissolve &&
           clipCount == other.clipCount && (dissolve == 0 || dissolveArea == other.dissolveArea) &&
           std::equal(clips.begin(), clips.begin() + clipCount, other.clips.begin()) && shader == other.shader;
  }
};

// One draw call.
struct Batch {
  DrawState state;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool toned = false;  // Some vertex has a tone, which takes a costlier shader.
  bool solid = true;   // Every vertex is opaque and blends normally: over an opaque texture, blending changes nothing.
};

}  // namespace tambrel
