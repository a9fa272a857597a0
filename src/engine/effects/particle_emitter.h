#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <vector>

#include "engine/effects/effect_renderer.h"

namespace tambrel {

// Where particles are born: anywhere in a box or an ellipse, or on the ellipse's edge.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Box, Disc, Ring)

// Throws out short-lived sprites. It starts afresh whenever it is shown, and leaves the game's random sequence alone.
// The settings are explained in docs/content/animation.md.
class ParticleEmitter final : public EffectRenderer {
  COMPONENT(ParticleEmitter, EffectRenderer);

 public:
  // Goes on after a pause, or begins again when it has stopped emitting.
  void Play();
  // Freezes the particles where they are.
  void Pause() { paused = true; }
  // Emits no more; what is in the air lives out its time.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  // Moves on by hand, even while paused.
  void Advance(float seconds);

  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void CheckContent() override;
  std::optional<Bounds> WorldBounds() override;
  void Draw(DrawList& list) override;

  bool loop = false;

 private:
  // In the node's space, or in the world's x-y plane.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;  // From 0 to 1.
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
    const SpriteFrame* frame = nullptr;
  };

  void Begin();
  void Emit(float seconds);
  void Spawn(float alongFan, float secondsAgo, float stepSeconds);
  Vec2 BirthPlace(float along) const;
  void Move(Particle& particle, float seconds, Vec2 pull) const;
  Vec2 Pull() const { return worldSpace ? gravity * WorldUnit() : gravity; }
  // The sprite's x axis, as long as it is drawn wide, and its y axis.
  glm::mat2 Axes(const Particle& particle) const;
  Mat4 Space() const;

  bool playOnShow = true;
  bool prewarm = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;
  float rate = 0;

  EmitterShape shape = EmitterShape::Disc;
  Vec2 area{0};
  bool radial = false;
  float direction = 90;
  float spread = 360;
  FloatRange life = 1;
  FloatRange speed = 0;
  FloatRange size = 1;
  FloatRange angle = 0;
  FloatRange spin = 0;
  std::vector<Color> palette;

  Vec2 gravity{0};
  float drag = 0;
  bool faceMotion = false;
  float stretch = 0;
  bool worldSpace = false;

  std::vector<Particle> particles;
  bool emitting = false;
  bool paused = false;
  bool burstIsDue = false;
  float cycleTime = 0;  // Below 0 during the delay.
  float owed = 0;       // The fraction of a particle that the rate has yet to emit.
  std::optional<Vec2> lastWorldPosition;
};

}  // namespace tambrel
