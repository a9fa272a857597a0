#pragma once

#include <boost/describe.hpp>

#include "engine/animation/animated_field.h"
#include "engine/animation/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace tambrel {

BOOST_DEFINE_ENUM_CLASS(TweenRepeat, Once, Loop, PingPong)

// Moves one value of its node between `from` and `to`. It runs while it is enabled, and disables itself at its end.
class Tween : public Component {
  COMPONENT(Tween, Component);

 public:
  // Both go on from where the tween stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Back to `from`, with the delay still to come. Neither starts nor stops it.
  void ResetToBeginning();
  // From the beginning, forward.
  void Restart();

  void OnEnable() override { Show(); }
  void Animate() override;

  float duration = 1;
  float delay = 0;
  Curve curve = Curve::Smooth;
  TweenRepeat repeat = TweenRepeat::Once;
  // Buttons and popups must move while the game is paused.
  bool realTime = true;
  Callback<> onFinished;

 protected:
  // 0 is `from` and 1 is `to`; some curves go beyond.
  virtual void Apply(float amount) = 0;

 private:
  void Play(bool towardsEnd);
  void Show();

  float progress = 0;  // A ping-pong is on its way back from 1 to 2.
  float waited = 0;
  bool forward = true;
};

// The node's local position.
class TweenPosition final : public Tween {
  COMPONENT(TweenPosition, Tween);

 public:
  Vec3 from{0};
  Vec3 to{0};

 private:
  void Apply(float amount) override { GetNode().SetLocalPosition(LerpUnclamped(from, to, amount)); }
};

// The node's local scale.
class TweenScale final : public Tween {
  COMPONENT(TweenScale, Tween);

 public:
  // Eases a node from its present scale, in place of whatever its scale tween was doing. Adds one if need be.
  static Ref<TweenScale> Begin(Node& node, float duration, Vec3 to);

  Vec3 from{1};
  Vec3 to{1};

 private:
  void Apply(float amount) override { GetNode().SetLocalScale(LerpUnclamped(from, to, amount)); }
};

// The node's angle about z, in degrees.
class TweenRotation final : public Tween {
  COMPONENT(TweenRotation, Tween);

 public:
  float from = 0;
  float to = 0;

 private:
  void Apply(float amount) override { GetNode().SetLocalAngle(LerpUnclamped(from, to, amount)); }
};

// A field of another component of the node.
class FieldTween : public Tween {
  COMPONENT(FieldTween, Tween);

 public:
  void CheckContent() override;

 protected:
  explicit FieldTween(std::string_view fieldName) : fieldName(fieldName) {}

  void Write(Vec4 value);

 private:
  std::string_view fieldName;
  AnimatedField field;
};

// The alpha of a panel, widget or renderer.
class TweenAlpha final : public FieldTween {
  COMPONENT(TweenAlpha, FieldTween);

 public:
  TweenAlpha() : FieldTween("alpha") {}

  float from = 0;
  float to = 1;

 private:
  void Apply(float amount) override { Write(Vec4(Lerp(from, to, amount))); }
};

// The colour of a widget or renderer.
class TweenColor final : public FieldTween {
  COMPONENT(TweenColor, FieldTween);

 public:
  TweenColor() : FieldTween("color") {}

  Color from;
  Color to;

 private:
  void Apply(float amount) override;
};

// How much of an image is filled.
class TweenFill final : public FieldTween {
  COMPONENT(TweenFill, FieldTween);

 public:
  TweenFill() : FieldTween("fillAmount") {}

  float from = 0;
  float to = 1;

 private:
  void Apply(float amount) override { Write(Vec4(Lerp(from, to, amount))); }
};

}  // namespace tambrel
