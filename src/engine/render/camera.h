#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace tambrel {

BOOST_DEFINE_ENUM_CLASS(Projection, Orthographic, Perspective)

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.
};

// Draws what lies before its node, looking along the node's z axis. The node's scale does not count.
// Viewport points run from (0, 0) at the lower left to (1, 1); screen points are pixels of the screen or the target.
// The z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
  COMPONENT(Camera, Component);

 public:
  // The live cameras, lowest depth first; among equals, in the order they were first enabled.
  static std::vector<Ref<Camera>> All();
  // The same into a list that is used again.
  static void All(std::vector<Ref<Camera>>& cameras);

  void OnEnable() override;

  // The part of the screen or the target that it draws to.
  Rect PixelRect() const;
  float Aspect() const;
  Mat4 ViewProjection() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // Starts on the near plane.
  Ray ScreenToRay(Vec2 point) const;

  // A camera of greater depth draws over one of lesser. Those with a target all draw before those without.
  float depth = 0;
  LayerMask layers = LayerMask::All();
  Projection projection = Projection::Orthographic;
  float orthographicSize = 1;  // Half the height of the view.
  float fieldOfView = 60;      // From the bottom to the top, in degrees.
  float nearClip = -1000;      // In perspective it counts as at least a little above 0.
  float farClip = 1000;
  // Whether the background replaces what earlier cameras drew.
  bool clears = false;
  Color background = Color::Clear();
  // Left, bottom, width and height, as shares of the screen or the target.
  Vec4 viewport{0, 0, 1, 1};
  // Made by Texture::Target; null is the screen.
  TexturePtr target;
  // With a target: draws only in the frames in which a camera of the screen shows that target, as a preview on a
  // card that lies face down needs no drawing.
  bool drawsOnlyWhenShown = false;
  // Of the screen: while set, the screen's cameras of lesser depth are drawn once more and then stand still, their
  // picture put back in each frame in place of drawing them, as behind a cover that lets little of them through.
  bool stillsBehind = false;
  // In every frame that is drawn, after LateUpdate and before any camera draws.
  Signal<> onPreRender;

 private:
  float NearPlane() const;
  Vec2 HalfViewAt(float distance) const;

  bool listed = false;
};

}  // namespace tambrel
