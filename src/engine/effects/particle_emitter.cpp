/*
 * Simulates and draws short-lived sprites. Animate passes the frame's step to Advance, which ages
 * and moves the living particles, drops those at age 1 and then lets Emit add new ones. Emit works
 * out how long ago each birth was, and Spawn rolls the particle's values and moves it on by that
 * time. Positions are kept in the space that Space returns, and WorldBounds and Draw share Axes,
 * so both see the same shape.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

constexpr int kMaxParticles = 2000;
constexpr float kShortestDuration = 0.01f;
constexpr float kLongestStep = 10;

// A type of its own gives particles their own source in WorldState, so their rolls do not shift
// the game's sequence.
struct ParticleRandom : RandomSource {};

RandomSource& Dice() { return WorldState<ParticleRandom>(); }

float Roll(FloatRange range) { return Dice().Range(range.least, range.most); }

// The list must not be empty; Spawn checks that before both of its calls.
template <class List>
auto PickFrom(const List& list) {
  return list[Dice().Range(0, static_cast<int>(list.size()))];
}

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

float AngleOf(Vec2 heading) { return std::atan2(heading.y, heading.x) * kRadToDeg; }

}  // namespace

DEFINE_COMPONENT(ParticleEmitter, "particles") {
  FIELDS(playOnShow, prewarm, loop, delay, duration, burst, rate);
  FIELDS(shape, area, radial, direction, spread, life, speed, size, angle, spin, palette);
  FIELDS(gravity, drag, faceMotion, stretch, worldSpace);
}

void ParticleEmitter::Play() {
  const bool wasPaused = std::exchange(paused, false);
  // A paused emitter that has stopped emitting but still has particles in the air is only
  // unfrozen, not begun again.
  if (!emitting && !(wasPaused && !particles.empty())) Begin();
}

void ParticleEmitter::Begin() {
  emitting = true;
  burstIsDue = true;
  cycleTime = -delay;
  owed = 0;
  // An empty position marks the first step: it lets the prewarm run once and gives world-space
  // births no earlier place to start from.
  lastWorldPosition.reset();
  // With a rate of 20, a longest life of 1.5, a burst of 5 and a duration of 1, this is 30 + 5 * 2
  // = 40.
  const float mostAlive = std::ceil(rate * life.most) + static_cast<float>(burst) * std::ceil(life.most / duration);
  particles.reserve(std::clamp(ToInt(mostAlive + 1), 0, kMaxParticles));
}

void ParticleEmitter::Advance(float seconds) {
  // Written this way round so that NaN is refused too.
  if (!(seconds > 0)) return;
  // Put off until now, because what is shown is often placed only afterwards.
  if (prewarm && emitting && !lastWorldPosition) Emit(delay + life.most);
  seconds = std::min(seconds, kLongestStep);
  const Vec2 pull = Pull();
  for (Particle& particle : particles) Move(particle, seconds, pull);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
  // Emitting comes last, because Spawn has already moved each newcomer through its part of this
  // step.
  if (emitting) Emit(seconds);
}

// Every particle is born at its own moment within the step, so that a stream is even at any frame rate.
void ParticleEmitter::Emit(float seconds) {
  // The floor limits how many cycles one step can hold when the duration is tiny.
  const float cycle = std::max(duration, kShortestDuration);
  // Spends the delay first: with 0.1 s of it left, a step of 0.25 s waits 0.1 and emits over the
  // other 0.15.
  const float waiting = std::clamp(-cycleTime, 0.0f, seconds);
  cycleTime += waiting;
  for (float left = seconds - waiting; left > 0 && emitting;) {
    if (std::exchange(burstIsDue, false)) {
      // Each takes its own slice of the fan, or a small burst would often come out lopsided.
      for (int i = 0; i < burst; ++i) Spawn((i + Dice().Value()) / burst, left, seconds);
    }
    // Each pass stops at the cycle's end: at 0.9 of a 1 s cycle, a step of 0.25 s covers 0.1, and
    // a looping emitter starts the next cycle with 0.15 left, which is also how long ago its burst
    // was.
    const bool cycleEnds = left >= cycle - cycleTime;
    const float span = cycleEnds ? cycle - cycleTime : left;
    left -= span;
    // With a rate of 20, 0.5 owed and a span of 0.1 s, 2.5 are owed: two are born 0.075 and 0.025
    // s before the span's end, and 0.5 carries over. A rate of 0 never gets as far as the
    // division.
    for (owed += rate * span; owed >= 1; owed -= 1) Spawn(Dice().Value(), left + (owed - 1) / rate, seconds);
    cycleTime = cycleEnds ? 0 : cycleTime + span;
    burstIsDue = cycleEnds;
    emitting = loop || !cycleEnds;
  }
  lastWorldPosition = Vec2(GetNode().WorldPosition());
}

void ParticleEmitter::Spawn(float alongFan, float secondsAgo, float stepSeconds) {
  const auto choices = Frames();
  if (choices.empty() || ParticleCount() >= kMaxParticles) return;
  const Vec2 place = BirthPlace(radial ? alongFan : Dice().Value());
  Particle particle{.position = place, .velocity = {}, .life = Roll(life), .size = Roll(size), .color = {}};
  // The fan is centred on the direction: with 90 and a spread of 360, a quarter along it gives 0
  // degrees. Radial particles head away from the centre through their birth place.
  const float heading = radial ? AngleOf(place) : direction + spread * (alongFan - 0.5f);
  particle.velocity = Heading(heading) * Roll(speed);
  particle.angle = Roll(angle);
  particle.spin = Roll(spin);
  particle.frame = PickFrom(choices);
  if (!palette.empty()) particle.color = PickFrom(palette);

  if (worldSpace) {
    const Mat4& toWorld = GetNode().WorldMatrix();
    const Vec2 here(toWorld[3]);
    // A moving node leaves an even stream: a birth 0.15 s ago in a step of 0.2 s lies three
    // quarters of the way back to the last position.
    const Vec2 origin = Lerp(here, lastWorldPosition.value_or(here), secondsAgo / stepSeconds);
    particle.position = origin + glm::mat2(toWorld) * particle.position;
    particle.velocity = glm::mat2(toWorld) * particle.velocity;
    particle.size *= WorldUnit();
  }
  Move(particle, secondsAgo, Pull());
  // In a long step or a prewarm, a particle may have lived out its time already.
  if (particle.age < 1) particles.push_back(particle);
}

Vec2 ParticleEmitter::BirthPlace(float along) const {
  const float across = Dice().Value();
  if (shape == EmitterShape::Box) return area * Vec2(along - 0.5f, across - 0.5f);
  // The square root spreads births evenly over the surface: a quarter of them fall within half the
  // radius. The 0.5 is there because `area` holds full widths.
  return area * Heading(along * 360) * (shape == EmitterShape::Ring ? 0.5f : std::sqrt(across) * 0.5f);
}

void ParticleEmitter::Move(Particle& particle, float seconds, Vec2 pull) const {
  const Vec2 before = particle.velocity;
  // Dividing, rather than subtracting a share, keeps drag from reversing the motion however long
  // the step is.
  particle.velocity = (before + pull * seconds) / (1 + drag * seconds);
  // Uses the mean of the old and new velocity, which is exact under a steady pull without drag,
  // whatever the step.
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.angle += particle.spin * seconds;
  particle.age += seconds / particle.life;
}

void ParticleEmitter::OnEnable() {
  EffectRenderer::OnEnable();
  if (playOnShow) Play();
}

void ParticleEmitter::OnDisable() {
  EffectRenderer::OnDisable();
  paused = false;
  // Stopping alone would leave the particles in the air to reappear at the next showing.
  Stop();
  Clear();
}

void ParticleEmitter::Animate() {
  if (!paused && (emitting || !particles.empty())) Advance(FrameStep());
}

void ParticleEmitter::CheckContent() {
  EffectRenderer::CheckContent();
  if (!(life.least > 0 && duration > 0)) throw std::invalid_argument("life and duration must be above 0");
  if (!(drag >= 0 && delay >= 0)) throw std::invalid_argument("drag and delay cannot be negative");
  // Rate times longest life is the steady number alive: 100 a second for 3 s makes 300.
  if (!(burst >= 0 && burst <= kMaxParticles && rate >= 0 && rate * life.most <= kMaxParticles)) {
    throw std::invalid_argument("burst and rate must keep between 0 and 2000 particles in the air");
  }
}

glm::mat2 ParticleEmitter::Axes(const Particle& particle) const {
  const float width = particle.size * SizeAt(particle.age);
  // Keeps the frame's proportions: a 64 by 32 frame drawn 2 wide is 1 high. Stretch lengthens only
  // the width, in step with the speed.
  const float height = width * particle.frame->size.y / particle.frame->size.x;
  const Vec2 along = Heading(particle.angle + (faceMotion ? AngleOf(particle.velocity) : 0));
  return {along * (width + stretch * glm::length(particle.velocity)), Vec2(-along.y, along.x) * height};
}

Mat4 ParticleEmitter::Space() const {
  if (!worldSpace) return GetNode().WorldMatrix();
  // World-space positions need no transform beyond the node's depth.
  Mat4 plane(1);
  plane[3].z = GetNode().WorldPosition().z;
  return plane;
}

std::optional<Bounds> ParticleEmitter::WorldBounds() {
  if (particles.empty()) return std::nullopt;
  Rect covered{particles.front().position, particles.front().position};
  for (const Particle& particle : particles) {
    const glm::mat2 axes = Axes(particle);
    // Reaches a full width and height to both sides, which covers the sprite for any pivot inside
    // it.
    const Vec2 reach = glm::abs(axes[0]) + glm::abs(axes[1]);
    covered = covered.Union({particle.position - reach, particle.position + reach});
  }
  return Bounds::Around(covered, Space());
}

void ParticleEmitter::Draw(DrawList& list) {
  list.SetTransform(Space());
  for (const Particle& particle : particles) {
    const SpriteFrame& frame = *particle.frame;
    const glm::mat2 axes = Axes(particle);
    const Color tint = particle.color * ColorAt(particle.age);
    const auto corner = [&](Vec2 within) {
      // Texture y runs down while the sprite's runs up, so the top left corner takes `uv.min`.
      const Vec2 uv = frame.uv.min + frame.uv.Size() * Vec2(within.x, 1 - within.y);
      return Vertex{Vec3(particle.position + axes * (within - frame.pivot), 0), uv, tint};
    };
    const Vertex corners[] = {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
    UseFrame(list, frame);
    list.AddQuads(corners);
  }
}

}  // namespace tambrel
