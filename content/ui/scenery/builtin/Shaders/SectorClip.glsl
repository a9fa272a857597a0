// Shows only a sector around a centre. Angles are degrees from the sector's own x axis; equal ones are the whole circle.
#pragma idle _IsUseClipping=0
uniform float _IsUseClipping;
uniform float _CenterX;
uniform float _CenterY;
uniform float _RotationZ;
uniform float _StartAngle;
uniform float _EndAngle;
uniform float _IsClockwise;
uniform float _MinClipRadius;
uniform float _ClipGradation;

vec4 Shade(vec2 uv) {
  vec2 offset = v_world.xy - vec2(_CenterX, _CenterY);
  float turn = _IsClockwise > 0.5 ? -1.0 : 1.0;
  float width = mod((_EndAngle - _StartAngle) * turn, 360.0);
  float angle = mod((degrees(atan(offset.y, offset.x)) - _RotationZ - _StartAngle) * turn, 360.0);
  float inside = clamp(min(angle, width - angle) / max(_ClipGradation, 0.001), 0.0, 1.0);
  return Texel(uv) * (width == 0.0 || length(offset) < _MinClipRadius ? 1.0 : inside);
}
