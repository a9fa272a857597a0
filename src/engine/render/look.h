#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/clip_area.h"

namespace tambrel {

class ShaderValues;

// The shader values that every renderer understands, with no content shader.
struct Look {
  // Where the name stands among them, or -1.
  static int IndexOf(std::string_view name);

  // Takes over the values that are set.
  void Read(const ShaderValues& values);
  // The clip lines and the reflection's fade, if any is on.
  std::optional<ClipArea> Clip() const;

  Color color;                   // _Color
  float alpha = 1;               // _Alpha
  float white = 0;               // _WhiteRate
  float grey = 0;                // _BlackAndWhite
  float hue = 0;                 // _HueShift, in degrees
  float saturation = 1;          // _Sat
  float brightness = 1;          // _Brightness
  float blur = 0;                // _Blur: the radius, in texture pixels; beyond 4 a sprite's neighbours may show
  float dissolve = 0;            // _DissolveAmount: at 1 nothing is left
  float clipsX = 0;              // _IsUseClipPosX
  float clipX = 0;               // _ClipPosX: what lies left of this world x shows
  float clipsY = 0;              // _IsUseClipPosY
  float clipY = 0;               // _ClipPosY: what lies above this world y shows
  float reflects = 0;            // _IsUseReflect
  float reflectionTop = 0;       // _ReflectWorldPosYTop: whole from this world y up
  float reflectionBottom = 0;    // _ReflectWorldPosYBottom: gone from this world y down
  float skewX = 0;               // _HorizontalSkew: x gained for each unit of y
  float skewY = 0;               // _VerticalSkew: y gained for each unit of x
  Vec4 uvTransform{1, 1, 0, 0};  // _MainTex_ST: scale, then offset
};

}  // namespace tambrel
