#include "ui/development/test_components.h"

#include <chrono>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "ui/clipping/particle_clipper.h"

namespace tambrel {

namespace {

constexpr float kSectorDegreesPerSec = 90;
constexpr float kSectorWidth = 300;
constexpr int kTimedRemainders = 10'000'000;

float WrappedOnce(float degrees) {
  if (degrees > 180) return degrees - 360;
  return degrees < -180 ? degrees + 360 : degrees;
}

// By the system's clock, as the game's stand still within a frame.
float SecondsTakenBy(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

DEFINE_COMPONENT(TestGhostKingLaserBeam) { FIELDS(distance, alphaDistance, particleRemderers); }

void TestGhostKingLaserBeam::Update() {
  const Vec3 origin = GetNode().WorldPosition();
  for (const Ref<Renderer>& renderer : particleRemderers) {
    if (!renderer) continue;
    renderer->shaderValues.SetFloat("_Distance", distance);
    renderer->shaderValues.SetFloat("_AlphaDistance", alphaDistance);
    renderer->shaderValues.SetFloat("_WorldPosX", origin.x);
    renderer->shaderValues.SetFloat("_WorldPosY", origin.y);
  }
}

DEFINE_COMPONENT(TestParticleClipping) { FIELDS(particleClipper); }

void TestParticleClipping::Update() {
  const float turned = startAngle + kSectorDegreesPerSec * Time::Delta();
  particleClipper->startAngle = startAngle = WrappedOnce(turned);
  particleClipper->endAngle = endAngle = WrappedOnce(turned + kSectorWidth);
  particleClipper->Refresh();
}

DEFINE_COMPONENT(TestRotator) { FIELDS(rotateX, rotateY, rotateZ); }

void TestRotator::Update() {
  const Quat turn = EulerToQuat(Vec3(rotateX, rotateY, rotateZ) * Time::Delta());
  GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
}

DEFINE_COMPONENT(TestScriptPerformance) { FIELDS(originalValue, standardValue); }

float TestScriptPerformance::GetRemainder(float a, float b) { return a - std::trunc(a / b) * b; }

void TestScriptPerformance::Update() {
  // Volatile, or the compiler would work it out once.
  const volatile float value = originalValue;
  time0 = SecondsTakenBy([&] {
    for (int i = 0; i < kTimedRemainders; ++i) tmp0 = std::fmod(value, standardValue);
  });
  time1 = SecondsTakenBy([&] { tmp1 = GetRemainder(value, standardValue); });
}

}  // namespace tambrel
