/*
 * Subtracts the real time taken in OnStart from the time at Stop, on a node that is kept across
 * scenes so that the count can span a scene change.
 */
#include "shell/splash/loading_time_check.h"

#include "engine/scene/single_instance.h"
#include "engine/scene/time.h"

namespace tambrel {

DEFINE_COMPONENT(LoadingTimeCheck) {}

Ref<LoadingTimeCheck> LoadingTimeCheck::Instance() { return InstanceSlot<LoadingTimeCheck>(); }

void LoadingTimeCheck::OnCreate() {
  if (ClaimInstance(*this)) GetNode().KeepAcrossScenes();
}

void LoadingTimeCheck::OnStart() { startTime = Time::RealNow(); }

float LoadingTimeCheck::Stop() {
  GetNode().Destroy();
  return Time::RealNow() - startTime;
}

}  // namespace tambrel
